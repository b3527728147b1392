/*
 * Checks how AnalyticsModule turns game events into named service events, and when it sends or
 * drops them. Most tests use a fake service whose dependency check stays open until the test
 * completes it, which makes the moment of readiness explicit. The last test swaps in the local
 * service and follows an event through the loop, the consent setting and a flush into a file on
 * disk.
 */
#include "ModulesTestSupport.h"

#include "engine/core/Log.h"
#include "engine/services/FakeAnalyticsService.h"
#include "engine/services/LocalAnalyticsService.h"
#include "engine/storage/DataFolder.h"
#include "game/foundation/modules/AnalyticsModule.h"
#include "support/TestSupport.h"

#include <fstream>

using namespace Cindervault::Utils::Modules;
using Engine::AnalyticsDependencyStatus;

namespace
{

class AnalyticsModuleTest : public ModulesTests::ModulesTest
{
protected:
    AnalyticsModuleTest()
    {
        container.BindInstance<Engine::IAnalyticsService>(analytics);
        module = container.Instantiate<AnalyticsModule>();
    }

    // Returns names in sending order, so one comparison covers content, order and the absence of
    // extra events.
    std::vector<std::string> Sent() const
    {
        std::vector<std::string> names;
        for (const auto& event : analytics.Events)
            names.push_back(event.Name);
        return names;
    }

    // Declared before module and so destroyed after it.
    Engine::FakeAnalyticsService analytics;
    std::unique_ptr<AnalyticsModule> module;
};

TEST_F(AnalyticsModuleTest, EventNamesFollowTheirPatterns)
{
    module->Initialize();
    // Initialize only starts the check; the module counts as initialized once this answer arrives.
    analytics.CompleteCheck(AnalyticsDependencyStatus::Available);
    ASSERT_TRUE(module->IsInitialized());

    struct Case
    {
        AnalyticsEvent Event;
        const char* Parameter;
        const char* Name;
    };
    // Parameters are inserted unchanged. WindowOpened appends its own suffix even if the name
    // already ends in Window, and the braces in root_{1} survive as plain text.
    const Case cases[] = {
        {AnalyticsEvent::TutorialStarted, "PrologueStartTutorial", "tutorial_PrologueStartTutorial_started"},
        {AnalyticsEvent::TutorialComplete, "ShopTutorial", "tutorial_ShopTutorial_completed"},
        {AnalyticsEvent::WindowOpened, "PrivacyPolicyWindow", "PrivacyPolicyWindowWindow_opened"},
        {AnalyticsEvent::WindowOpened, "WelcomeBackWindow, button: Exit",
         "WelcomeBackWindow, button: ExitWindow_opened"},
        {AnalyticsEvent::MonsterKill, "Boss", "Boss_killed"},
        {AnalyticsEvent::BossRootReached, "root_{1}", "boss_root_root_{1}_reached"},
        {AnalyticsEvent::LevelStarted, "3", "level_3_started"},
        {AnalyticsEvent::LevelPassed, "3", "level_3_passed"},
        {AnalyticsEvent::SocialButtonPressed, "discord", "btn_discord_pressed"},
    };
    std::vector<std::string> expected;
    for (const auto& c : cases)
    {
        module->LogEvent(c.Event, c.Parameter);
        expected.push_back(c.Name);
    }
    Engine::LogCapture log;
    // Sent after the nine rows, so the list must still hold exactly nine names; the only trace of
    // this event is a warning.
    module->LogEvent(AnalyticsEvent::GameRestarted, "x");
    EXPECT_EQ(Sent(), expected) << "GameRestarted has no pattern and is not sent";
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "GameRestarted"));
}

TEST_F(AnalyticsModuleTest, EventsBeforeTheServiceIsReadyAreLost)
{
    module->Initialize();
    // This overload takes a finished name and applies no pattern. The event is dropped, not
    // queued: completing the check later does not bring it back.
    module->LogEvent("too_early");
    analytics.CompleteCheck(AnalyticsDependencyStatus::Available);
    module->LogEvent("on_time");
    EXPECT_EQ(Sent(), std::vector<std::string>{"on_time"});
    EXPECT_EQ(analytics.CheckCalls, 1);
    module->Initialize();
    EXPECT_EQ(analytics.CheckCalls, 1) << "initialised once";
}

// Covers two points of failure: the dependency check itself, and opening the service after the
// check has passed. Either way later events go nowhere and the reason is logged as an error.
TEST_F(AnalyticsModuleTest, AnUnavailableServiceDropsEverything)
{
    struct Case
    {
        AnalyticsDependencyStatus Status;
        const char* OpenError;
        const char* Log;
    };
    const Case cases[] = {
        {AnalyticsDependencyStatus::UnavailableMissing, "",
         "Could not resolve all analytics dependencies: UnavailableMissing"},
        {AnalyticsDependencyStatus::Available, "no app", "Analytics creation error: no app"},
    };
    for (const auto& c : cases)
    {
        Engine::FakeAnalyticsService service;
        service.OpenError = c.OpenError;
        // Each row gets its own container and service, so neither a finished check nor a recorded
        // event carries over.
        Engine::Container local;
        local.BindInstance<Engine::IAnalyticsService>(service);
        auto broken = local.Instantiate<AnalyticsModule>();
        // Capturing starts before Initialize so that it includes errors logged while the check
        // completes.
        Engine::LogCapture log;
        broken->Initialize();
        service.CompleteCheck(c.Status);
        broken->LogEvent("dropped");
        EXPECT_TRUE(service.Events.empty());
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, c.Log)) << c.Log;
    }
}

TEST_F(AnalyticsModuleTest, LocalServiceWritesTheGamesEventsOnceConsentIsGiven)
{
    // Declared first and therefore destroyed last, after the service that writes into this
    // directory.
    TestSupport::TempDir dir;
    Engine::DataFolder folder(dir.Path());
    Engine::LocalAnalyticsService local(folder);
    Engine::Container localContainer;
    localContainer.BindInstance<Engine::IAnalyticsService>(local);
    auto localModule = localContainer.Instantiate<AnalyticsModule>();
    localModule->Initialize();
    // Nobody completes the check by hand here, so the loop has to run until the service has
    // answered.
    ASSERT_TRUE(loop.RunUntil([&] { return localModule->IsInitialized(); }));

    // Without consent the event is discarded, not held back: granting consent on the next line
    // does not make it appear in the file.
    localModule->LogEvent(AnalyticsEvent::MonsterKill, "Boss");
    local.SetConsent({true, true, true, true});
    localModule->LogEvent(AnalyticsEvent::WindowOpened, "PrivacyPolicyWindow");
    // The file is read straight afterwards, so pending events must be written out first.
    local.Flush();

    std::ifstream file(dir.Path() / Engine::LocalAnalyticsService::DefaultEventsFile);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    ASSERT_EQ(lines.size(), 1u) << "the kill came before consent";
    // Looks for the name field alone, leaving the test independent of whatever else the line
    // contains.
    EXPECT_NE(lines[0].find("\"name\":\"PrivacyPolicyWindowWindow_opened\""), std::string::npos) << lines[0];
}

} // namespace
