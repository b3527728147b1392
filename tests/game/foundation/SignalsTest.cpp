/*
 * Pins which signals the two installers declare on the signal bus, in what order, and which of
 * them need a subscriber. The first tests compare the declaration lists directly; the fixture then
 * installs both into a container and fires signals through the resolved bus, reading the captured
 * log to see how an unheard one is treated. Further tests follow payloads from the firing to the
 * handlers. The general installer has to run before the tutorial one, which depends on the bus
 * being bound.
 */
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/signals/SignalBus.h"
#include "game/composition/installers/SignalInstaller.h"
#include "game/composition/installers/TutorialInstaller.h"
#include "game/foundation/signals/GameSignals.h"
#include "game/foundation/signals/TutorialSignals.h"
#include "game/player/save/TutorialType.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Cindervault::GameEvents;
using namespace Cindervault::GlobalEnums;
using Cindervault::Installers::SignalDeclaration;
using Cindervault::Installers::SignalInstaller;
using Cindervault::Installers::TutorialInstaller;

namespace
{

// Holds a declaration with its own copy of the name, so that expected and actual lists have the
// same form and compare field by field.
struct ExpectedDeclaration
{
    std::string Name;
    bool Optional;
};

// Brings the installers' declarations into the comparable form in the order they are listed;
// nothing is sorted, since the position is part of what is checked.
std::vector<ExpectedDeclaration> Read(std::span<const SignalDeclaration> declarations)
{
    std::vector<ExpectedDeclaration> result;
    for (const auto& d : declarations)
        result.push_back({std::string(d.Name), d.OptionalSubscriber});
    return result;
}

// Subscribers rely on this order (and the warnings on the rule), so the list is pinned as a whole.
TEST(SignalInstallerTest, DeclaresTheGameSignalsInOrderWithTheirSubscriberRule)
{
    const bool opt = true;
    const bool req = false;
    // Three entries require a subscriber, the drag begin, drag end and zone change at positions 11
    // to 13. Adding, removing or moving a declaration in the installer means changing this list as
    // well.
    const std::vector<ExpectedDeclaration> expected = {
        {"LevelLoadedSignal", opt},
        {"PlayerDeathSignal", opt},
        {"RoomStartedLoadingSignal", opt},
        {"RoomLoadedSignal", opt},
        {"RoomChangedSignal", opt},
        {"RoomPassedSignal", opt},
        {"LevelChangedSignal", opt},
        {"LanguageChangedSignal", opt},
        {"InternetConnectionChangedSignal", opt},
        {"PurchaseModuleInitializedSignal", opt},
        {"CardBeginDragSignal", req},
        {"CardEndDragSignal", req},
        {"CardChangedZoneSignal", req},
        {"ShowCardPriceSignal", opt},
        {"CardForceRemovedSignal", opt},
        {"DropZoneMaxCardsChangedSignal", opt},
        {"CardMemoryAppliedSignal", opt},
        {"WindowShowSignal", opt},
        {"WindowHideSignal", opt},
        {"PanelShowSignal", opt},
        {"PanelHideSignal", opt},
        {"HidePanelButtonPressedSignal", opt},
        {"AttributeChangedSignal", opt},
        {"MaxAttributeChangedSignal", opt},
        {"NextMoveAttributeChangedSignal", opt},
        {"ResourceChangedSignal", opt},
        {"PlayerEquipmentChangedSignal", opt},
        {"PlayerStatChangedSignal", opt},
        {"PlayerLevelChangedSignal", opt},
        {"PlayerPerkChangedSignal", opt},
        {"ComboCountChangedSignal", opt},
        {"ComboValueChangedSignal", opt},
        {"ComboTimeChangedSignal", opt},
        {"DebuffChangedSignal", opt},
        {"DebuffExpiredSignal", opt},
        {"DebuffAddedSignal", opt},
        {"UltimateProgressUpdateSignal", opt},
        {"MonsterAppearSignal", opt},
        {"MonsterDeathSignal", opt},
        {"QuestStartedSignal", opt},
        {"QuestInProgressSignal", opt},
        {"QuestCompletedSignal", opt},
        {"QuestClaimedSignal", opt},
        {"PlayerTurnEndedSignal", opt},
        {"MonsterTurnEndedSignal", opt},
    };
    const auto actual = Read(SignalInstaller::Declarations());
    // A different length has to end the test here, because the loop below indexes both lists by
    // the same position.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
    {
        // Positions are counted from 1 in the message, and a signal inserted early shows up as a
        // mismatch at each place after it where the names differ.
        EXPECT_EQ(actual[i].Name, expected[i].Name) << "position " << i + 1;
        EXPECT_EQ(actual[i].Optional, expected[i].Optional) << expected[i].Name;
    }
}

TEST(SignalInstallerTest, TutorialInstallerDeclaresOnlyTheStartConditionAsRequired)
{
    const auto actual = Read(TutorialInstaller::Declarations());
    // The fixed indexes below are valid only with three entries, so a wrong count stops the test
    // first.
    ASSERT_EQ(actual.size(), 3u);
    EXPECT_EQ(actual[0].Name, "TutorialStartConditionSignal");
    EXPECT_FALSE(actual[0].Optional);
    EXPECT_EQ(actual[1].Name, "TutorialCompletedSignal");
    EXPECT_TRUE(actual[1].Optional);
    EXPECT_EQ(actual[2].Name, "TutorialFlowPointReachedSignal");
    EXPECT_TRUE(actual[2].Optional);
}

// Provides a bus with both sets of declarations and no subscribers, built afresh for each test, so
// a subscription made in one test cannot silence a warning in another.
class InstalledBusTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The order matters: the tutorial installer throws if the container has no signal bus yet,
        // and this first call provides it.
        SignalInstaller::InstallBindings(_container);
        TutorialInstaller::InstallBindings(_container);
        _bus = &_container.Resolve<Engine::SignalBus>();
    }

    // Fires the signal and tells whether a warning naming it was logged. It also expects no
    // errors, because an undeclared signal is reported as an error; without that check a forgotten
    // declaration would look like a quiet optional signal.
    template <typename T> bool WarnsWhenUnheard(const T& signal)
    {
        // A new capture for each call keeps a warning from an earlier signal out of the answer.
        Engine::LogCapture log;
        _bus->Fire(signal);
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u) << T::Name << " is not declared";
        return log.Contains(Engine::LogLevel::Warning, T::Name);
    }

    Engine::Container _container;
    // Borrowed from the container, which owns the bus; it must not be used after the container is
    // gone.
    Engine::SignalBus* _bus = nullptr;
};

// A required signal fired with nobody listening is a wiring fault and says so; optional ones stay quiet.
TEST_F(InstalledBusTest, OnlyRequiredSignalsWarnWhenNobodyListens)
{
    // Null and arbitrary payloads are enough here, since no handler is subscribed that would read
    // them.
    EXPECT_TRUE(WarnsWhenUnheard(CardBeginDragSignal(nullptr)));
    EXPECT_TRUE(WarnsWhenUnheard(CardEndDragSignal(true)));
    EXPECT_TRUE(WarnsWhenUnheard(CardChangedZoneSignal(nullptr, DropZoneType::None, DropZoneType::Backpack)));
    EXPECT_TRUE(WarnsWhenUnheard(TutorialStartConditionSignal()));

    EXPECT_FALSE(WarnsWhenUnheard(CardMemoryAppliedSignal()));
    EXPECT_FALSE(WarnsWhenUnheard(PanelHideSignal(PanelType::UltimatePanel)));
    EXPECT_FALSE(WarnsWhenUnheard(LevelLoadedSignal()));
    EXPECT_FALSE(WarnsWhenUnheard(MonsterTurnEndedSignal()));
    EXPECT_FALSE(
        WarnsWhenUnheard(TutorialCompletedSignal(Cindervault::Tutorial::TutorialType::FirstBattleTutorial)));
    EXPECT_FALSE(WarnsWhenUnheard(
        TutorialFlowPointReachedSignal(static_cast<Cindervault::Tutorial::TutorialFlowPoint>(4))));
}

TEST_F(InstalledBusTest, SubscribersReceiveThePayloadInSubscriptionOrder)
{
    // Both handlers write to one list, so a single comparison shows that each ran once, in the
    // order of subscription, and with the right payload: the first records the amount, the second
    // the animation flag. The list is local while the bus belongs to the fixture, so nothing may
    // be fired once the test body has ended.
    std::vector<std::string> calls;
    _bus->Subscribe<ResourceChangedSignal>([&](const ResourceChangedSignal& s)
                                           { calls.push_back("first " + s.Amount); });
    _bus->Subscribe<ResourceChangedSignal>(
        [&](const ResourceChangedSignal& s)
        { calls.push_back(std::string("second ") + (s.IsAnimated ? "animated" : "still")); });
    _bus->Fire(ResourceChangedSignal(ResourceType::Gold, "-1.5K", true));
    EXPECT_EQ(calls, (std::vector<std::string>{"first -1.5K", "second animated"}));
}

// One handler of the marker interface can serve several kinds and still tell them apart.
// The tutorial signal carries the profile's own tutorial enum, declared ahead of its definition.
TEST_F(InstalledBusTest, TutorialCompletionCarriesTheStoredTutorialType)
{
    // Starts at a value other than the one fired, so that a handler that never runs leaves a
    // visible difference.
    Cindervault::Tutorial::TutorialType completed = Cindervault::Tutorial::TutorialType::Undefined;
    _bus->Subscribe<TutorialCompletedSignal>([&](const TutorialCompletedSignal& s)
                                             { completed = s.TutorialType; });
    _bus->Fire(TutorialCompletedSignal(Cindervault::Tutorial::TutorialType::BossLongTutorial));
    EXPECT_EQ(completed, Cindervault::Tutorial::TutorialType::BossLongTutorial);
}

TEST_F(InstalledBusTest, OneMarkerHandlerServesSeveralSignalKinds)
{
    std::vector<int> rooms;
    // Takes the base interface and finds the concrete kind with a dynamic cast, which yields null
    // for the wrong kind. Changed rooms are stored negated, so one list shows both the kind and
    // the id: 3 was loaded, -7 was changed.
    auto handler = [&](const IGameSignal& signal)
    {
        if (auto* loaded = dynamic_cast<const RoomLoadedSignal*>(&signal))
            rooms.push_back(loaded->RoomId);
        else if (auto* changed = dynamic_cast<const RoomChangedSignal*>(&signal))
            rooms.push_back(-changed->RoomId);
    };
    // A subscription is made per concrete kind even though the handler accepts the base type. The
    // handler captures the list by reference, so both subscriptions fill the same one.
    _bus->Subscribe<RoomLoadedSignal>(handler);
    _bus->Subscribe<RoomChangedSignal>(handler);
    _bus->Fire(RoomLoadedSignal(3));
    _bus->Fire(RoomChangedSignal(7));
    EXPECT_EQ(rooms, (std::vector<int>{3, -7}));
}

TEST(TutorialInstallerTest, NeedsTheSignalBusFirst)
{
    // A bare container stands in for a wrong order of installation. The tutorial installer has to
    // fail at once with an error that names the binding it needs, instead of leaving its signals
    // undeclared.
    Engine::Container container;
    try
    {
        TutorialInstaller::InstallBindings(container);
        FAIL() << "installed without a signal bus";
    }
    catch (const Engine::MissingBindingError& error)
    {
        EXPECT_NE(std::string(error.what()).find("SignalBus"), std::string::npos) << error.what();
    }
}

} // namespace
