#pragma once

#include "engine/audio/MusicSource.h"
#include "engine/audio/SoundSourcePool.h"
#include "engine/di/Container.h"
#include "engine/di/IDisposable.h"
#include "game/battle/ComboManager.h"
#include "game/battle/CritMissManager.h"
#include "game/battle/PlayerUltimateManager.h"
#include "game/battle/cards/CardsPoolManager.h"
#include "game/battle/effects/AnimationTargetsManager.h"
#include "game/battle/effects/EffectsManager.h"
#include "game/battle/zones/DragAndDropManager.h"
#include "game/dungeon/DropManager.h"
#include "game/dungeon/MapManager.h"
#include "game/dungeon/RoomsManager.h"
#include "game/foundation/injection/SceneInjector.h"
#include "game/foundation/modules/AdsModule.h"
#include "game/foundation/modules/AdsModuleParameters.h"
#include "game/foundation/modules/AnalyticsModule.h"
#include "game/foundation/modules/AudioLibrary.h"
#include "game/foundation/modules/AudioModule.h"
#include "game/foundation/modules/InternetConnectionChecker.h"
#include "game/foundation/modules/PurchaseModule.h"
#include "game/foundation/modules/PurchaseModuleParameters.h"
#include "game/foundation/modules/RemoteConfigModule.h"
#include "game/foundation/pools/ObjectsPoolHelper.h"
#include "game/player/cards/PlayerCards.h"
#include "game/player/debuffs/PlayerDebuffManager.h"
#include "game/player/perks/PlayerPerksManager.h"
#include "game/player/perks/PlayerStatsManager.h"
#include "game/player/profile/PlayerProfile.h"
#include "game/player/profile/PurchaseRewardGranter.h"
#include "game/player/quests/QuestManager.h"
#include "game/player/saveload/FirstOpenResolver.h"
#include "game/player/saveload/SaveLoadManager.h"
#include "game/player/saveload/SaveLoadSystem.h"
#include "game/player/vitals/PlayerAttributeManager.h"
#include "game/ui/OverlayManager.h"
#include "game/ui/UIManager.h"

#include <memory>
#include <string>

namespace Cindervault::Installers
{

// Binds every manager and service module of the game scene as one shared instance.
class GameInstaller
{
public:
    // The scene components and assets the bindings refer to, set by the scene. A reference left empty
    // leaves its binding out, so a partial scene (a test's) still assembles.
    struct SceneReferences
    {
        UI::UIManager* _uiManager = nullptr;
        std::shared_ptr<GameLogic::Player::PlayerAttributeManager> _playerAttributeManager;
        std::shared_ptr<GameLogic::Player::PlayerDebuffManager> _playerDebuffManager;
        GameLogic::Battle::ComboManager* _comboManager = nullptr;
        UI::OverlayManager* _overlayManager = nullptr;
        Dungeon::RoomsManager* _roomsManager = nullptr;
        GameLogic::Effects::EffectsManager* _effectsManager = nullptr;
        GameLogic::DragAndDropManager* _dragAndDropManager = nullptr;
        GameLogic::Cards::CardsPoolManager* _cardsPoolManager = nullptr;
        Dungeon::DropManager* _dropManager = nullptr;
        std::shared_ptr<const Utils::Modules::PurchaseModuleParameters> _purchaseModuleParameters;
        std::shared_ptr<const Utils::Modules::AdsModuleParameters> _adModuleParameters;
        std::shared_ptr<const Utils::Modules::AudioLibrary> _audioLibrary;
        Engine::MusicSource* _musicSource = nullptr;
        Engine::SoundSourcePool* _audioSourcePool = nullptr;
        // Settings the constructors take: the page the connectivity probe asks (empty: no probing) and this
        // build's version, which the remote configuration compares with the published one.
        std::string _probeAddress;
        std::string _appVersion = "0.0.0";
    };

    // Without a scene (tools, and tests of the pools) only the shared instantiate command is set up: the
    // services need what a scene brings, the platform's services and its data folder among them.
    static void InstallBindings(Engine::Container& container) { InstallInstantiateCommand(container); }

    static void InstallBindings(Engine::Container& container, const SceneReferences& references)
    {
        using namespace GameLogic::Player;
        using namespace SaveLoadLogic;
        using namespace Utils;
        using namespace Utils::Modules;

        InstallInstantiateCommand(container);
        // Single instances, in this order (initialisation follows binding order); the numbered places
        // without a line are those of subsystems still to join.
        // 1, 2
        container.Bind<SaveLoadSystem>();
        container.Bind<SaveLoadManager>().WithInterfaces();
        container.Bind<FirstOpenResolver>();
        // 3
        container.Bind<GameLogic::Effects::AnimationTargetsManager>();
        // 4
        if (references._uiManager)
            container.BindInstance(*references._uiManager);
        // 5, 6: the save manager reaches the two live records through their holders.
        container.Bind<PlayerProfile>().As<IProfileSaveDataHolder>().As<IAudioSettings>();
        container.Bind<PlayerCards>().As<IPlayerCardsSaveDataHolder>();
        // 7
        if (references._playerAttributeManager)
            container.BindInstance(references._playerAttributeManager);
        // 8, 9
        container.Bind<PlayerStatsManager>();
        container.Bind<PlayerPerksManager>();
        // 10
        if (references._playerDebuffManager)
            container.BindInstance(references._playerDebuffManager).As<IPlayerDebuffManager>();
        // 11: the start-up initialises it at its own step; the rooms' content reaches it as its passage.
        if (references._roomsManager)
            container.BindInstance(*references._roomsManager).As<GameLogic::IRoomPassage>();
        // 12: the start-up initialises it at its own step, so it is bound without its interfaces.
        container.Bind<Dungeon::MapManager>();
        // 13: bound before any zone exists, so it hears the drag signals before every zone.
        if (references._dragAndDropManager)
            container.BindInstance(*references._dragAndDropManager).As<IDragAndDropManager>();
        // 14
        if (references._cardsPoolManager)
            container.BindInstance(*references._cardsPoolManager);
        // 15
        if (references._comboManager)
            container.BindInstance(*references._comboManager);
        // 16: with its interfaces, so that it is initialised here and disposed at scene end.
        container.Bind<PlayerUltimateManager>().WithInterfaces();
        // 17
        if (references._effectsManager)
            container.BindInstance(*references._effectsManager);
        // 18: the monsters, chests and bosses drop their loot through it.
        if (references._dropManager)
            container.BindInstance(*references._dropManager)
                .As<GameLogic::Cards::ILootDrop>()
                .As<Dungeon::ILootDropState>()
                .WithInterfaces();
        // 19
        container.Bind<GameLogic::CritMissManager>();
        // 20
        if (references._overlayManager)
            container.BindInstance(*references._overlayManager).As<IFloatingMessageService>();
        // 21
        container.Bind<QuestManager>();
        // 22: its constructor starts the connectivity probe, so it is made once, by its first user.
        container.Bind<InternetConnectionChecker>(references._probeAddress);
        // 23: the audio library is bound nowhere else; the factory keeps it alive for the module.
        if (references._audioLibrary && references._musicSource && references._audioSourcePool)
            container.BindFactory<AudioModule>(
                [library = references._audioLibrary, music = references._musicSource,
                 pool = references._audioSourcePool](Engine::Container&)
                { return std::make_shared<AudioModule>(*library, *music, *pool); });
        // 24 to 27; the purchase module grants the orders no buyer waits for through the profile.
        container.Bind<AnalyticsModule>().WithInterfaces();
        container.Bind<PurchaseRewardGranter>().As<IPurchaseRewardGranter>();
        container.Bind<PurchaseModule>(ValueOrDefault(references._purchaseModuleParameters)).WithInterfaces();
        container.Bind<AdsModule>(ValueOrDefault(references._adModuleParameters)).WithInterfaces();
        container.Bind<RemoteConfigModule>(references._appVersion).WithInterfaces();
    }

private:
    // Before every binding, so that each pooled object created from here on has its dependencies filled.
    static void InstallInstantiateCommand(Engine::Container& container)
    {
        Utils::ObjectsPoolHelper::SetInstantiateCommand(SceneInjector::MakeInstantiateCommand(container));
        container.BindInstance(std::make_shared<InstantiateCommandRelease>()).WithInterfaces();
    }

    template <typename T> static T ValueOrDefault(const std::shared_ptr<const T>& value)
    {
        return value ? *value : T{};
    }

    // The shared command refers to the scene's container; once the scene ends a pool must find no command
    // rather than one that reaches a container that is gone. Bound first, so it is disposed last.
    class InstantiateCommandRelease final : public Engine::IDisposable
    {
    public:
        void Dispose() override { Utils::ObjectsPoolHelper::SetInstantiateCommand({}); }
    };
};

} // namespace Cindervault::Installers
