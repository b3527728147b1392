/*
 * Fetches configuration documents from a file or a local HTTP server and checks where the returned
 * values came from. The service tries its source first, then the cache left by an earlier
 * successful fetch, then the defaults set in code. Tests create a new service on the same folder
 * for each attempt, so a cached answer must come from disk and not from the memory of an earlier
 * object. A refused document must leave that cache as it was.
 */
#include "engine/async/Task.h"
#include "engine/core/Log.h"
#include "engine/services/LocalRemoteConfigService.h"
#include "engine/services/ServiceTestSupport.h"
#include "engine/storage/DataFolder.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

using namespace Engine;
using ServiceTests::LocalHttpServer;
using ServiceTests::VirtualLoop;

namespace
{

// FetchConfigsAsync returns normally even when the source fails; the outcome is found in the
// response passed to the handler, so no exception is caught here.
Task<void> FetchInto(IRemoteConfigService& service, bool& done)
{
    co_await service.FetchConfigsAsync({}, {});
    done = true;
}

class RemoteConfigTest : public ::testing::Test
{
protected:
    // The response arrives through the handler, and done only tells that the coroutine has ended.
    // If the handler did not run, the expectation fails and an empty response is returned, so the
    // caller can go on without reading an empty optional.
    RemoteConfigResponse Fetch(LocalRemoteConfigService& service)
    {
        std::optional<RemoteConfigResponse> response;
        service.SetFetchCompletedHandler([&](const RemoteConfigResponse& r) { response = r; });
        bool done = false;
        loop.Sched.Start(FetchInto(service, done));
        EXPECT_TRUE(loop.RunUntil([&] { return done; }));
        EXPECT_TRUE(response.has_value()) << "the handler runs before the fetch completes";
        return response.value_or(RemoteConfigResponse());
    }

    // The cache file name stays at its default, so services made here share one cache in the
    // folder.
    LocalRemoteConfigService Service(const std::string& source, size_t maxBytes = 1 << 20)
    {
        LocalRemoteConfigSettings settings;
        settings.Source = source;
        settings.TimeoutSeconds = 2;
        settings.MaxBytes = maxBytes;
        return LocalRemoteConfigService(folder, settings);
    }

    // The temporary stream is closed at the end of the statement, so the text is completely on
    // disk before a fetch reads it.
    void WriteSource(const std::string& text) { std::ofstream(sourceFile, std::ios::binary) << text; }

    // The order of the members matters: folder and sourceFile are built from dir. The source lies
    // outside the data folder, so removing it does not touch the cache.
    TestSupport::TempDir dir;
    DataFolder folder{dir.Path() / "data"};
    std::string sourceFile = (dir.Path() / "remote.json").string();
    VirtualLoop loop;
};

TEST_F(RemoteConfigTest, FetchedThenCachedThenDefaults)
{
    WriteSource(R"({"app_version": "1.3.0", "shop_enabled": true, "ratio": 0.5})");
    auto service = Service(sourceFile);
    service.SetDefaults({{"app_version", "0.0.1"}, {"only_default", "d"}});

    auto fetched = Fetch(service);
    EXPECT_EQ(fetched.RequestOrigin(), RemoteConfigOrigin::Remote);
    EXPECT_EQ(fetched.GetString("app_version"), "1.3.0");
    // Booleans and numbers of the document can be read as text too: true becomes "true" and 0.5
    // becomes "0.5".
    EXPECT_EQ(fetched.GetString("shop_enabled"), "true");
    EXPECT_EQ(fetched.GetString("ratio"), "0.5");
    EXPECT_EQ(fetched.GetString("only_default"), "d") << "defaults fill what the document lacks";
    EXPECT_TRUE(folder.FileExists(LocalRemoteConfigSettings().CacheFile));

    // The next run cannot reach its source: the first run's values come back from the cache.
    std::filesystem::remove(sourceFile);
    auto nextRun = Service(sourceFile);
    auto cached = Fetch(nextRun);
    EXPECT_EQ(cached.RequestOrigin(), RemoteConfigOrigin::Cached);
    EXPECT_EQ(cached.GetString("app_version"), "1.3.0");

    // A first run that reaches nothing has only the defaults.
    DataFolder freshFolder(dir.Path() / "fresh");
    // A separate folder is needed here, because the first one already holds a cache that would be
    // preferred to the defaults.
    LocalRemoteConfigService firstRun(freshFolder, LocalRemoteConfigSettings{});
    firstRun.SetDefaults({{"app_version", "0.0.1"}});
    auto defaults = Fetch(firstRun);
    EXPECT_EQ(defaults.RequestOrigin(), RemoteConfigOrigin::Default);
    EXPECT_EQ(defaults.GetString("app_version"), "0.0.1");
    EXPECT_FALSE(defaults.HasKey("shop_enabled"));
}

TEST_F(RemoteConfigTest, BadDocumentsAreRefusedWholeAndLeaveTheCacheAlone)
{
    WriteSource(R"({"app_version": "2.0.0"})");
    auto good = Service(sourceFile);
    ASSERT_EQ(Fetch(good).RequestOrigin(), RemoteConfigOrigin::Remote);

    // Valid JSON whose root is not an object is refused just like cut-off or missing text. The
    // passes share one cache, so a bad document that overwrote it would also break the passes
    // after it.
    for (const char* text : {"[1, 2, 3]", "\"1.0\"", "{\"app_version\": ", "", "null"})
    {
        SCOPED_TRACE(text);
        WriteSource(text);
        LogCapture log;
        auto service = Service(sourceFile);
        auto response = Fetch(service);
        EXPECT_EQ(response.RequestOrigin(), RemoteConfigOrigin::Cached);
        EXPECT_EQ(response.GetString("app_version"), "2.0.0");
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "Remote configuration could not be fetched"));
    }
}

TEST_F(RemoteConfigTest, DamagedCacheCountsAsNoCache)
{
    // With no source and an unreadable cache only the defaults are left, and the damage is logged
    // instead of failing the fetch.
    ASSERT_TRUE(folder.AtomicReplace(LocalRemoteConfigSettings().CacheFile, std::string_view("{\"app_ver")));
    LogCapture log;
    auto service = Service(sourceFile); // the source file does not exist
    auto response = Fetch(service);
    EXPECT_EQ(response.RequestOrigin(), RemoteConfigOrigin::Default);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "cache"));
}

TEST_F(RemoteConfigTest, FetchesOverHttpAndFallsBackWhenTheServerFails)
{
    LocalHttpServer server;
    server.SetStatus(200, R"({"app_version": "1.2.4"})");
    auto service = Service(server.Url("/config.json"));
    auto fetched = Fetch(service);
    EXPECT_EQ(fetched.RequestOrigin(), RemoteConfigOrigin::Remote);
    EXPECT_EQ(fetched.GetString("app_version"), "1.2.4");

    struct Case
    {
        const char* Name;
        std::function<void()> Break;
        size_t MaxBytes;
    };
    // The order matters: the server is not started again after Stop, so that case comes last. The
    // failing replies carry "9.9.9", which would show up if one were accepted. The too large body
    // is valid JSON sent with status 200, but its 33 + 200 + 2 = 235 bytes exceed the limit of 64,
    // so only its size can cause the refusal.
    const Case cases[] = {
        {"not found", [&] { server.SetStatus(404, R"({"app_version": "9.9.9"})"); }, 1 << 20},
        {"too large",
         [&]
         { server.SetStatus(200, R"({"app_version": "9.9.9", "pad": ")" + std::string(200, 'x') + "\"}"); },
         64},
        {"server down", [&] { server.Stop(); }, 1 << 20},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Name);
        c.Break();
        auto broken = Service(server.Url("/config.json"), c.MaxBytes);
        auto response = Fetch(broken);
        // The cached "1.2.4" comes from the successful fetch at the top and has to survive all
        // three failures.
        EXPECT_EQ(response.RequestOrigin(), RemoteConfigOrigin::Cached);
        EXPECT_EQ(response.GetString("app_version"), "1.2.4");
    }
}

} // namespace
