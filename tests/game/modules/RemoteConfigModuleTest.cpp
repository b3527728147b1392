/*
 * Checks how the remote config module decides that an app update is available. Version parsing and
 * ordering are tested alone first; then the module runs on fake cloud and config services that
 * supply chosen responses, delays and errors. The last test uses the local services with a real
 * folder, so that values cached by one run are found by the next. In each case the module
 * initialises, fetches, and compares the published `app_version` with the version it was given.
 */
#include "ModulesTestSupport.h"

#include "engine/core/Log.h"
#include "engine/services/FakeCloudServices.h"
#include "engine/services/FakeRemoteConfigService.h"
#include "engine/services/LocalCloudServices.h"
#include "engine/services/LocalRemoteConfigService.h"
#include "engine/storage/DataFolder.h"
#include "game/foundation/modules/RemoteConfigModule.h"
#include "support/TestSupport.h"

#include <fstream>
#include <optional>

using namespace Cindervault::Utils::Modules;
using Engine::RemoteConfigOrigin;
using Engine::RemoteConfigResponse;

namespace
{

class RemoteConfigModuleTest : public ModulesTests::ModulesTest
{
protected:
    RemoteConfigModuleTest()
    {
        container.BindInstance<Engine::ICloudServices>(cloud);
        container.BindInstance<Engine::IRemoteConfigService>(remote);
    }

    std::unique_ptr<RemoteConfigModule> Start(const std::string& ownVersion)
    {
        // The app's own version is passed in here, so one test can start several modules with
        // different versions on the same fakes.
        auto module = container.Instantiate<RemoteConfigModule>(ownVersion);
        module->Initialize();
        // Two frames suffice when no fake holds the initialisation back; the module is returned
        // whether or not it got through.
        loop.Frames(2);
        return module;
    }

    Engine::FakeCloudServices cloud;
    Engine::FakeRemoteConfigService remote;
};

TEST(VersionNumber, ComparesPartByPart)
{
    struct Case
    {
        const char* Own;
        const char* Remote;
        bool Newer;
    };
    // Parts compare as numbers from the left, so 1.2.10 is older than 1.3.0 and 2.0.0 older than
    // 10.0.0, which text order would reverse. Missing parts count as zero: 1.2 equals 1.2.0 but is
    // older than 1.2.1.
    const Case cases[] = {
        {"1.2.3", "1.2.4", true},  {"1.2.3", "1.2.3", false},  {"1.2.4", "1.2.3", false},
        {"1.2.10", "1.3.0", true}, {"1.3.0", "1.2.10", false}, {"1.2", "1.2.0", false},
        {"1.2", "1.2.1", true},    {"0.9", "1", true},         {"2.0.0", "10.0.0", true},
    };
    for (const auto& c : cases)
    {
        auto own = VersionNumber::Parse(c.Own);
        auto remote = VersionNumber::Parse(c.Remote);
        // Both must have parsed before they are dereferenced below.
        ASSERT_TRUE(own && remote) << c.Own << " " << c.Remote;
        EXPECT_EQ(*own < *remote, c.Newer) << c.Own << " vs " << c.Remote;
    }
    // Empty parts, signs, letters, a trailing space and a number too large for 64 bits are all
    // refused.
    for (const char* bad :
         {"", "1..2", ".1", "1.", "1.2a", "-1.2", "+1", "1.2.3 ", "v1.2", "99999999999999999999"})
        EXPECT_FALSE(VersionNumber::Parse(bad)) << bad;
}

TEST_F(RemoteConfigModuleTest, UpdateIsAvailableOnlyForANewerPublishedVersion)
{
    struct Case
    {
        const char* Own;
        std::optional<std::string> Published;
        RemoteConfigOrigin Origin;
        bool Update;
        const char* Log;
    };
    // Remote and cached values can announce an update, but default values cannot, even with a
    // higher number. An unreadable version on either side means no update and a log line that
    // quotes it.
    const Case cases[] = {
        {"1.2.3", "1.2.4", RemoteConfigOrigin::Remote, true,
         "New settings loaded this session; update values accordingly."},
        {"1.2.3", "1.2.3", RemoteConfigOrigin::Remote, false, "New settings loaded this session"},
        {"1.2.10", "1.3.0", RemoteConfigOrigin::Remote, true, "New settings loaded this session"},
        {"1.2.3", "1.2.4", RemoteConfigOrigin::Cached, true,
         "No settings loaded this session; using cached values from a previous session."},
        {"1.2.3", "1.2.4", RemoteConfigOrigin::Default, false,
         "No settings loaded this session and no local cache file exists; using default values."},
        {"1.2.3", std::nullopt, RemoteConfigOrigin::Remote, false, "New settings loaded this session"},
        {"1.2.3", "1.3.x", RemoteConfigOrigin::Remote, false, "The published version \"1.3.x\""},
        {"1.2.beta", "9.9.9", RemoteConfigOrigin::Remote, false, "The app's own version \"1.2.beta\""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.Own) + " -> " + c.Published.value_or("(absent)"));
        // Without a published version the key is left out altogether, which differs from
        // publishing an unreadable one.
        std::map<std::string, std::string, std::less<>> values;
        if (c.Published)
            values["app_version"] = *c.Published;
        remote.NextResponse = RemoteConfigResponse(c.Origin, values);
        Engine::LogCapture log;
        auto module = Start(c.Own);
        // Initialisation depends on the fetch alone, so it succeeds even when a version cannot be
        // read.
        EXPECT_TRUE(module->IsInitialized());
        EXPECT_EQ(module->IsAppUpdateAvailable(), c.Update);
        EXPECT_TRUE(log.Contains(c.Log));
        EXPECT_EQ(remote.EnvironmentId, RemoteConfigModule::ProductionEnvironmentId);
    }
}

TEST_F(RemoteConfigModuleTest, SignsInOnceAndStaysUninitialisedAfterAnError)
{
    remote.NextResponse = RemoteConfigResponse(RemoteConfigOrigin::Remote, {{"app_version", "2.0.0"}});
    // Keeps the first module waiting inside its initialisation, so its answers before the fetch
    // can be checked.
    cloud.HoldInitialize = true;
    auto module = Start("1.0.0");
    EXPECT_FALSE(module->IsInitialized());
    EXPECT_FALSE(module->IsAppUpdateAvailable()) << "nothing fetched yet";
    cloud.ReleaseInitialize();
    loop.Frame();
    EXPECT_TRUE(module->IsInitialized());
    EXPECT_EQ(cloud.SignInCalls, 1);
    EXPECT_TRUE(module->IsAppUpdateAvailable());

    // A second module on the same cloud finds the sign-in already done and must not repeat it.
    auto again = Start("1.0.0");
    EXPECT_EQ(cloud.SignInCalls, 1) << "already signed in";

    struct Case
    {
        const char* Name;
        std::function<void()> Break;
    };
    const Case cases[] = {
        {"core", [&] { cloud.InitializeError = "core down"; }},
        {"sign-in",
         [&]
         {
             // The loop marks the cloud as signed in, so this case has to undo that for a sign-in
             // to be attempted at all.
             cloud.SignedIn = false;
             cloud.SignInError = "sign-in refused";
         }},
        {"fetch", [&] { remote.FetchError = "fetch broken"; }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Name);
        // Resets the errors, holds and counters of the same object the container is bound to, so
        // new modules see the fresh state.
        cloud = {};
        cloud.SignedIn = true;
        remote.FetchError.clear();
        c.Break();
        Engine::LogCapture log;
        auto broken = Start("1.0.0");
        EXPECT_FALSE(broken->IsInitialized());
        // The fake still offers 2.0.0 against 1.0.0, so true here would mean that a failed start
        // had used the response.
        EXPECT_FALSE(broken->IsAppUpdateAvailable());
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
    }
}

TEST_F(RemoteConfigModuleTest, RealServiceGivesTheThreeOriginsAcrossRuns)
{
    TestSupport::TempDir dir;
    const auto source = (dir.Path() / "remote.json").string();
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // first run reads it.
    std::ofstream(source) << R"({"app_version": "1.3.0"})";

    struct Run
    {
        const char* Name;
        std::string Folder;
        bool SourceThere;
        const char* Log;
        bool Update;
    };
    // The order matters: the second run finds the cache the first one left in `data`, while
    // `other` has none and falls back to the defaults.
    const Run runs[] = {
        {"first run online", "data", true, "New settings loaded this session", true},
        {"second run offline", "data", false, "using cached values from a previous session", true},
        {"new install offline", "other", false, "using default values", false},
    };
    for (const auto& run : runs)
    {
        SCOPED_TRACE(run.Name);
        // A missing source file plays the part of being offline. The third run removes it again,
        // which does no harm, as removing an absent file is not an error.
        if (!run.SourceThere)
            std::filesystem::remove(source);
        Engine::DataFolder folder(dir.Path() / run.Folder);
        Engine::LocalCloudServices localCloud(folder);
        Engine::LocalRemoteConfigService localRemote(folder, {source, 2});
        // Services, container and module are built anew for each run, so only the folder on disk
        // carries anything over.
        Engine::Container runContainer;
        runContainer.BindInstance<Engine::ICloudServices>(localCloud);
        runContainer.BindInstance<Engine::IRemoteConfigService>(localRemote);
        auto module = runContainer.Instantiate<RemoteConfigModule>("1.2.10");
        Engine::LogCapture log;
        module->Initialize();
        // The local service may need more than the two frames `Start` allows, so the loop runs
        // until the module reports itself ready.
        ASSERT_TRUE(loop.RunUntil([&] { return module->IsInitialized(); }));
        EXPECT_TRUE(log.Contains(run.Log));
        EXPECT_EQ(module->IsAppUpdateAvailable(), run.Update);
    }
}

} // namespace
