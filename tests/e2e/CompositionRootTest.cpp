/*
 * Starts the whole game on the null renderer and checks what its dependency container holds. A
 * table pairs the name of a service with a function that resolves it, and one loop runs through
 * the table to see that the service is bound and shared. After that come the services the
 * container initialised itself, which have to match a fixed list in order. The test then lets the
 * start-up flow finish and expects that no error was logged on the way. The order matters: the log
 * capture is set up before the game, and the initialised list is compared before the wait for
 * start-up.
 */
#include "GameStart.h"

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "game/battle/ComboManager.h"
#include "game/battle/CritMissManager.h"
#include "game/battle/IBattleTexts.h"
#include "game/battle/IHitTextEffects.h"
#include "game/battle/IUltimateUi.h"
#include "game/battle/PlayerUltimateManager.h"
#include "game/battle/cards/ILootDrop.h"
#include "game/battle/effects/AnimationTargetsManager.h"
#include "game/battle/effects/EffectsManager.h"
#include "game/battle/monsters/IBossDialogueReplyHandler.h"
#include "game/battle/roomcards/INpcDialogueReplyHandler.h"
#include "game/composition/GameBootstrap.h"
#include "game/dungeon/DropManager.h"
#include "game/foundation/modules/AdsModule.h"
#include "game/foundation/modules/AnalyticsModule.h"
#include "game/foundation/modules/AudioModule.h"
#include "game/foundation/modules/InternetConnectionChecker.h"
#include "game/foundation/modules/PurchaseModule.h"
#include "game/foundation/modules/RemoteConfigModule.h"
#include "game/hud/IUltimateStarter.h"
#include "game/player/cards/PlayerCards.h"
#include "game/player/debuffs/IDebuffEffects.h"
#include "game/player/debuffs/PlayerDebuffManager.h"
#include "game/player/perks/PlayerPerksManager.h"
#include "game/player/perks/PlayerStatsManager.h"
#include "game/player/profile/PlayerProfile.h"
#include "game/player/quests/QuestManager.h"
#include "game/player/saveload/SaveLoadManager.h"
#include "game/player/saveload/SaveLoadSystem.h"
#include "game/player/vitals/PlayerAttributeManager.h"
#include "game/ui/OverlayManager.h"
#include "game/ui/UIManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Engine;
using TestSupport::Harness;

namespace
{

namespace CV = Cindervault;
namespace Player = Cindervault::GameLogic::Player;
namespace Modules = Cindervault::Utils::Modules;

// One service under check. Hiding the type behind a function lets unrelated classes and interfaces
// share one vector and one loop.
struct Row
{
    std::string Name;
    // The returned address is compared with null and with a second result, so its type is not
    // needed.
    std::function<const void*(Container&)> Resolve;
};

// Builds the row from the type alone, so the name in a failure message cannot drift from the
// service it resolves. TryResolve is used because an unbound type should come back as null and be
// reported by the loop.
template <typename T> Row RowOf()
{
    return {TypeName<T>(), [](Container& c) -> const void* { return c.TryResolve<T>(); }};
}

TEST(CompositionRootTest, EveryBoundServiceResolvesAndInitializesInBindingOrder)
{
    // Declared before the harness, so it already listens while the game is built and still exists
    // when the game is destroyed.
    LogCapture log;
    CV::GameBootstrap::Settings boot;
    boot.ProbeAddress = "";
    Harness::Settings settings;
    settings.Renderer = RendererKind::Null;
    Harness game(CV::GameBootstrap::Builder(boot), settings);
    // Fatal, because everything below works on the container of a started game.
    ASSERT_TRUE(game.Started());
    Container& container = game.App().GetContainer();

    // The game installer's services that exist today, in binding order.
    const std::vector<Row> rows = {
        RowOf<CV::SaveLoadLogic::SaveLoadSystem>(),
        RowOf<CV::SaveLoadLogic::SaveLoadManager>(),
        RowOf<CV::GameLogic::Effects::AnimationTargetsManager>(),
        RowOf<CV::UI::UIManager>(),
        RowOf<Player::PlayerProfile>(),
        RowOf<Player::PlayerCards>(),
        RowOf<Player::PlayerAttributeManager>(),
        RowOf<Player::PlayerStatsManager>(),
        RowOf<Player::PlayerPerksManager>(),
        RowOf<Player::PlayerDebuffManager>(),
        RowOf<CV::GameLogic::Battle::ComboManager>(),
        RowOf<Player::PlayerUltimateManager>(),
        RowOf<CV::GameLogic::Effects::EffectsManager>(),
        RowOf<CV::Dungeon::DropManager>(),
        RowOf<CV::GameLogic::CritMissManager>(),
        RowOf<CV::UI::OverlayManager>(),
        RowOf<Player::QuestManager>(),
        RowOf<CV::Utils::InternetConnectionChecker>(),
        RowOf<Modules::AudioModule>(),
        RowOf<Modules::AnalyticsModule>(),
        RowOf<Modules::PurchaseModule>(),
        RowOf<Modules::AdsModule>(),
        RowOf<Modules::RemoteConfigModule>(),
        // Interfaces a lower folder declares, bound to a higher folder's class or a placeholder.
        RowOf<Player::IUltimateUi>(),
        RowOf<CV::GameLogic::IBattleTexts>(),
        RowOf<CV::UI::IUltimateStarter>(),
        RowOf<Player::IDebuffEffects>(),
        RowOf<CV::GameLogic::IHitTextEffects>(),
        RowOf<CV::GameLogic::Cards::ILootDrop>(),
        RowOf<CV::GameLogic::IBossDialogueReplyHandler>(),
        RowOf<CV::GameLogic::Cards::INpcDialogueReplyHandler>(),
    };
    // The checks in the loop are not fatal, so one broken binding does not hide the state of the
    // rows after it.
    for (const Row& row : rows)
    {
        const void* first = row.Resolve(container);
        EXPECT_NE(first, nullptr) << row.Name << " is not bound";
        // A shared service gives the same address twice, while one built per request would give
        // two. For an unbound service both results are null, so this check passes and the one
        // above reports the problem.
        EXPECT_EQ(row.Resolve(container), first) << row.Name << " is not one shared instance";
    }

    // Initialised by the container at scene start, in binding order; the others by the start-up flow.
    const std::vector<std::string> initialized = {
        TypeName<CV::SaveLoadLogic::SaveLoadManager>(),
        TypeName<Player::PlayerUltimateManager>(),
        TypeName<CV::Dungeon::DropManager>(),
        TypeName<Modules::AnalyticsModule>(),
        TypeName<Modules::PurchaseModule>(),
        TypeName<Modules::AdsModule>(),
        TypeName<Modules::RemoteConfigModule>(),
    };
    // The vectors are compared whole, so a service that is missing, added or moved fails the test.
    // A change to which services the container initialises, or to their binding order, needs the
    // same change in the list above.
    EXPECT_EQ(container.InitializedServices(), initialized);

    // The ultimate starts its charge handler at scene start; the HUD's button reaches that manager.
    auto& ultimate = container.Resolve<Player::PlayerUltimateManager>();
    // Resolved through the HUD's interface instead of the manager's class, so the binding between
    // the two is exercised as well. With the charge still at zero the ultimate cannot start.
    EXPECT_FALSE(container.Resolve<CV::UI::IUltimateStarter>().CanStartUltimate());
    EXPECT_FLOAT_EQ(ultimate.CurUltimateProgress(), 0.0f);
    // Start-up goes on after the container has initialised its services, so the completion flag
    // and the error count are read after this wait.
    ASSERT_TRUE(TestSupport::WaitForStartUpEnd(game));
    EXPECT_TRUE(container.Resolve<CV::GameBootstrap>().IsStartUpComplete());
    // The count runs from before the game was built, so an error logged during composition fails
    // here too.
    EXPECT_EQ(log.Count(LogLevel::Error), 0u) << "the combo and the crit bookkeeping start cleanly";
}

} // namespace
