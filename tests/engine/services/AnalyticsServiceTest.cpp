/*
 * Runs the local analytics service against a temporary folder and reads back the events file it
 * leaves there. An event reaches that file only after the default instance is opened and analytics
 * storage consent is in force, so the tests vary these two conditions. Consent is stored in the
 * same folder and read during the dependency check, which lets a second service on that folder
 * stand for the next run of the application. Written events are checked after a Flush or after the
 * service is destroyed.
 */
#include "engine/async/Task.h"
#include "engine/core/Log.h"
#include "engine/services/LocalAnalyticsService.h"
#include "engine/services/ServiceTestSupport.h"
#include "engine/storage/DataFolder.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

using namespace Engine;
using ServiceTests::VirtualLoop;

namespace
{

// The coroutine keeps references to its arguments, so the service and the status must live until
// it has finished. An empty status means that it is still running.
Task<void> Check(IAnalyticsService& service, std::optional<AnalyticsDependencyStatus>& status)
{
    status = co_await service.CheckAndFixDependenciesAsync();
}

class AnalyticsServiceTest : public ::testing::Test
{
protected:
    // The dependency check has to complete before the instance is opened. A failing ASSERT here
    // leaves only this helper, and the calling test goes on.
    void Open(LocalAnalyticsService& service)
    {
        std::optional<AnalyticsDependencyStatus> status;
        loop.Sched.Start(Check(service, status));
        ASSERT_TRUE(loop.RunUntil([&] { return status.has_value(); }));
        ASSERT_EQ(status, AnalyticsDependencyStatus::Available);
        service.OpenDefaultInstance();
    }

    // A missing file gives an empty list, while a line that is not valid JSON makes parse throw
    // and so fails the test. An event split over two lines would be caught this way.
    std::vector<nlohmann::json> Lines()
    {
        std::vector<nlohmann::json> lines;
        std::ifstream file(dir.Path() / LocalAnalyticsService::DefaultEventsFile);
        for (std::string line; std::getline(file, line);)
            lines.push_back(nlohmann::json::parse(line));
        return lines;
    }

    TestSupport::TempDir dir;
    DataFolder folder{dir.Path()};
    VirtualLoop loop;
};

TEST_F(AnalyticsServiceTest, RecordsOnlyWithAnalyticsStorageConsent)
{
    struct Case
    {
        const char* Name;
        std::optional<AnalyticsConsent> Consent;
        bool Recorded;
    };
    // The first flag is the analytics storage consent. The second case grants the other three and
    // the last grants only the first, so neither passes if the service looks at the wrong flag.
    const Case cases[] = {
        {"never asked", std::nullopt, false},
        {"everything but analytics storage", AnalyticsConsent{false, true, true, true}, false},
        {"analytics storage", AnalyticsConsent{true, false, false, false}, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Name);
        TestSupport::TempDir caseDir;
        DataFolder caseFolder(caseDir.Path());
        {
            LocalAnalyticsService service(caseFolder);
            Open(service);
            if (c.Consent)
                service.SetConsent(*c.Consent);
            service.LogEvent("level_1_started");
            service.Flush();
        }
        // The service is already destroyed here, so an event written late by its destructor would
        // be noticed too. Without consent the file must not even be created.
        EXPECT_EQ(caseFolder.FileExists(LocalAnalyticsService::DefaultEventsFile), c.Recorded);
    }
}

TEST_F(AnalyticsServiceTest, WritesOneJsonLinePerEventInOrder)
{
    LocalAnalyticsService service(folder);
    service.LogEvent("before_open"); // the application instance is not there yet
    Open(service);
    service.SetConsent({true, true, true, true});
    service.LogEvent("WelcomeBackWindow, button: ExitWindow_opened");
    service.LogEvent("with \"quotes\"\nand a newline", {{"root", "a,b"}, {"n", "1"}});
    for (int i = 0; i < 200; ++i)
        service.LogEvent("event_" + std::to_string(i));
    service.Flush();

    auto lines = Lines();
    // Two named events plus 200 numbered ones make 202; "before_open" is dropped, not kept for
    // later. Numbered event i is therefore at index i + 2, for example "event_0" on lines[2].
    ASSERT_EQ(lines.size(), 202u);
    EXPECT_EQ(lines[0]["name"], "WelcomeBackWindow, button: ExitWindow_opened");
    EXPECT_EQ(lines[1]["name"], "with \"quotes\"\nand a newline");
    EXPECT_EQ(lines[1]["parameters"]["root"], "a,b");
    EXPECT_TRUE(lines[0]["time_ms"].is_number_integer());
    for (int i = 0; i < 200; ++i)
        ASSERT_EQ(lines[static_cast<size_t>(i) + 2]["name"], "event_" + std::to_string(i));
}

TEST_F(AnalyticsServiceTest, ConsentIsRememberedAcrossRunsAndDamageMeansNone)
{
    {
        LocalAnalyticsService first(folder);
        Open(first);
        first.SetConsent({true, true, false, false});
    }
    {
        LocalAnalyticsService second(folder);
        Open(second);
        EXPECT_EQ(second.Consent(), (AnalyticsConsent{true, true, false, false}));
        // There is no Flush after this event: destroying the service at the end of the block has
        // to write it.
        second.LogEvent("remembered");
    }
    EXPECT_EQ(Lines().size(), 1u);

    // JSON cut off in the middle stands for a damaged consent file. The service must then fall
    // back to no consent, although the stored answer had allowed recording.
    ASSERT_TRUE(
        folder.AtomicReplace(LocalAnalyticsService::ConsentFile, std::string_view("{\"analytics_stor")));
    LogCapture log;
    LocalAnalyticsService damaged(folder);
    Open(damaged);
    EXPECT_EQ(damaged.Consent(), AnalyticsConsent{});
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "damaged"));
    damaged.LogEvent("dropped");
    damaged.Flush();
    // Still one line: "dropped" was not recorded, and the earlier event was kept.
    EXPECT_EQ(Lines().size(), 1u);
}

TEST_F(AnalyticsServiceTest, AConsentGivenDuringTheStartupReadWins)
{
    {
        LocalAnalyticsService first(folder);
        first.SetConsent({true, true, true, true});
    }
    LocalAnalyticsService second(folder);
    std::optional<AnalyticsDependencyStatus> status;
    loop.Sched.Start(Check(second, status));
    // The new answer comes after the check has started and before the loop runs it to completion.
    // The stored consent is all true, so a read that overwrote the newer answer would show up
    // below.
    second.SetConsent({false, false, false, false});
    ASSERT_TRUE(loop.RunUntil([&] { return status.has_value(); }));
    EXPECT_EQ(second.Consent(), AnalyticsConsent{});
    // The second service is still alive when the third one reads the folder, so its answer has to
    // be on disk by now.
    second.Flush();
    LocalAnalyticsService third(folder);
    Open(third);
    EXPECT_EQ(third.Consent(), AnalyticsConsent{}) << "the later answer is the one stored";
}

} // namespace
