#include "game/composition/InterfaceBindings.h"

#include "engine/di/Container.h"
#include "game/battle/AttackCardInspector.h"
#include "game/battle/PlayerUltimateManager.h"
#include "game/battle/monsters/MonsterBattleContext.h"
#include "game/battle/monsters/MonsterUi.h"
#include "game/composition/LootSceneSettings.h"
#include "game/composition/adapters/BattleTextsAdapter.h"
#include "game/composition/adapters/ComboPanelHostAdapter.h"
#include "game/composition/adapters/DeathDialogueServicesAdapter.h"
#include "game/composition/adapters/DebuffEffectsAdapter.h"
#include "game/composition/adapters/HitTextEffectsAdapter.h"
#include "game/composition/adapters/LootDropInventoryAdapter.h"
#include "game/composition/adapters/MonsterEffectsAdapter.h"
#include "game/composition/adapters/QuestCardReaderAdapter.h"
#include "game/composition/adapters/TopPanelHideButtonAdapter.h"
#include "game/composition/adapters/TutorialProgressAdapter.h"
#include "game/composition/adapters/UltimateStarterAdapter.h"
#include "game/composition/adapters/UltimateTableAdapter.h"
#include "game/composition/adapters/UltimateUiAdapter.h"
#include "game/composition/placeholders/RoomPassagePlaceholder.h"
#include "game/composition/placeholders/TutorialProgressPlaceholder.h"
#include "game/composition/placeholders/UltimateTablePlaceholder.h"
#include "game/dungeon/DialogueReplyHandlerBoss.h"
#include "game/dungeon/DialogueReplyHandlerNpcMerchant.h"
#include "game/dungeon/DungeonServices.h"
#include "game/hud/DebuffPanelProvider.h"

#include <memory>

namespace Cindervault::Composition
{

void InterfaceBindings::InstallBindings(Engine::Container& container)
{
    using namespace GameLogic;
    using namespace GameLogic::Player;

    // The player's debuffs and the battle reach the interface.
    container.BindFactory<IDebuffPanelProvider, UI::DebuffPanelProvider>(
        [](Engine::Container& c)
        { return std::make_shared<UI::DebuffPanelProvider>(c.Resolve<UI::UIManager>()); });
    container.BindFactory<IUltimateUi, UltimateUiAdapter>(
        [](Engine::Container& c) { return std::make_shared<UltimateUiAdapter>(c.Resolve<UI::UIManager>()); });
    container.BindFactory<IBattleTexts, BattleTextsAdapter>(
        [](Engine::Container& c)
        { return std::make_shared<BattleTextsAdapter>(c.Resolve<Storages::LocalizationConfigStorage>()); });
    container.BindFactory<Battle::IComboPanelHost, ComboPanelHostAdapter>(
        [](Engine::Container& c)
        { return std::make_shared<ComboPanelHostAdapter>(c.Resolve<UI::UIManager>()); });
    // Floating texts of the debuffs and of crits, misses and dodges, through the effects manager.
    if (container.HasBinding<Effects::EffectsManager>())
    {
        container.BindFactory<IDebuffEffects, DebuffEffectsAdapter>(
            [](Engine::Container& c)
            { return std::make_shared<DebuffEffectsAdapter>(c.Resolve<Effects::EffectsManager>()); });
        container.BindFactory<IHitTextEffects, HitTextEffectsAdapter>(
            [](Engine::Container& c)
            { return std::make_shared<HitTextEffectsAdapter>(c.Resolve<Effects::EffectsManager>()); });
    }

    // The HUD reaches the battle.
    container.BindFactory<UI::IUltimateStarter, UltimateStarterAdapter>(
        [](Engine::Container& c)
        { return std::make_shared<UltimateStarterAdapter>(c.Resolve<PlayerUltimateManager>()); });

    // The battle reaches the dungeon, which does not exist yet, and its own battle cards. The tutorial
    // manager answers the battle's onboarding question itself (TutorialInstaller).
    // The ultimate reads the room's table; without a table in the scene nothing lies on it.
    // The hero's death dialogue reads it too; without a table no death dialogue opens.
    if (container.HasBinding<DropZoneTableController>())
    {
        container.BindFactory<IUltimateTable, UltimateTableAdapter>(
            [](Engine::Container& c)
            { return std::make_shared<UltimateTableAdapter>(c.Resolve<DropZoneTableController>()); });
        container.BindFactory<IDeathDialogueServices, DeathDialogueServicesAdapter>(
            [](Engine::Container& c) { return std::make_shared<DeathDialogueServicesAdapter>(c); });
    }
    else
        container.Bind<IUltimateTable, UltimateTablePlaceholder>();
    container.Bind<IAttackCardInspector, GameLogic::AttackCardInspector>();

    // The monster cards reach the windows, the hero's services and the effects; the dungeon brings the
    // loot drop, the rooms and the boss's replies, the tutorial engine whether a tutorial runs.
    container.BindFactory<IMonsterUi, MonsterUi>(
        [](Engine::Container& c) { return std::make_shared<MonsterUi>(c.Resolve<UI::UIManager>()); });
    container.BindFactory<IMonsterBattleContext, MonsterBattleContext>(
        [](Engine::Container& c) { return std::make_shared<MonsterBattleContext>(c); });
    if (container.HasBinding<Effects::EffectsManager>())
        container.BindFactory<IMonsterEffects, MonsterEffectsAdapter>(
            [](Engine::Container& c)
            { return std::make_shared<MonsterEffectsAdapter>(c.Resolve<Effects::EffectsManager>()); });
    if (container.HasBinding<Tutorial::TutorialManager>())
        container.BindFactory<ITutorialProgress, TutorialProgressAdapter>(
            [](Engine::Container& c)
            { return std::make_shared<TutorialProgressAdapter>(c.Resolve<Tutorial::TutorialManager>()); });
    else
        container.Bind<ITutorialProgress, TutorialProgressPlaceholder>();
    // The quests read the cards of the card and monster signals.
    container.Bind<IQuestCardReader, QuestCardReaderAdapter>();
    // The room's content (monsters, chests, the room windows) passes its room and shows its arrows through
    // the rooms manager (GameInstaller's place 11); a scene without the rooms gets none.
    if (!container.HasBinding<IRoomPassage>())
        container.Bind<IRoomPassage, RoomPassagePlaceholder>();
    // The panel-open buttons beside the arrows show the top player panel's hide button.
    container.BindFactory<Dungeon::ITopPanelHideButton, TopPanelHideButtonAdapter>(
        [](Engine::Container& c)
        { return std::make_shared<TopPanelHideButtonAdapter>(c.Resolve<UI::UIManager>()); });
    // A loot card finds the inventory strip's tab that takes it.
    container.BindFactory<Dungeon::ILootDropInventory, LootDropInventoryAdapter>(
        [](Engine::Container& c) { return std::make_shared<LootDropInventoryAdapter>(c); });
    // The loot drop and the dialogue reply handlers reach the hero's services (the drop itself and the
    // handlers are bound by GameInstaller and GameBootstrap).
    container
        .BindFactory<Dungeon::ILootDropContext, Dungeon::DungeonServices>(
            [](Engine::Container& c) { return std::make_shared<Dungeon::DungeonServices>(c); })
        .As<Dungeon::IDialogueReplyServices>();
    // The boss's and the characters' replies, with the action keys of the scene's settings.
    container.BindFactory<IBossDialogueReplyHandler, Dungeon::DialogueReplyHandlerBoss>(
        [](Engine::Container& c)
        {
            const auto* settings = c.TryResolve<LootSceneSettings>();
            return std::make_shared<Dungeon::DialogueReplyHandlerBoss>(
                settings ? settings->Boss : Dungeon::DialogueReplyHandlerBoss::SceneValues{});
        });
    container.BindFactory<Cards::INpcDialogueReplyHandler, Dungeon::DialogueReplyHandlerNpcMerchant>(
        [](Engine::Container& c)
        {
            const auto* settings = c.TryResolve<LootSceneSettings>();
            return std::make_shared<Dungeon::DialogueReplyHandlerNpcMerchant>(
                settings ? settings->Merchant : Dungeon::DialogueReplyHandlerNpcMerchant::SceneValues{});
        });
}

} // namespace Cindervault::Composition
