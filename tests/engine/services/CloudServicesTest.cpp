/*
 * Signs in to the local cloud services through a coroutine and checks that the player id is kept
 * in the data folder. A new service object on the same folder stands for another run of the
 * application. Initialization must come before sign-in, and a failure arrives as an exception that
 * the helpers turn into text.
 */
#include "engine/async/Task.h"
#include "engine/core/Log.h"
#include "engine/services/LocalCloudServices.h"
#include "engine/services/ServiceTestSupport.h"
#include "engine/storage/DataFolder.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Engine;
using ServiceTests::VirtualLoop;

namespace
{

// Done is set on failure as well, otherwise the waiting loop would not see the end of a failed
// sign-in. The arguments are references and must outlive the coroutine.
Task<void> SignIn(ICloudServices& cloud, bool initialize, std::string& error, bool& done)
{
    try
    {
        if (initialize)
            co_await cloud.InitializeAsync();
        co_await cloud.SignInAnonymouslyAsync();
    }
    catch (const std::exception& e)
    {
        error = e.what();
    }
    done = true;
}

class CloudServicesTest : public ::testing::Test
{
protected:
    std::string SignInOnce(ICloudServices& cloud, bool initialize = true)
    {
        std::string error;
        bool done = false;
        loop.Sched.Start(SignIn(cloud, initialize, error, done));
        EXPECT_TRUE(loop.RunUntil([&] { return done; }));
        return error;
    }

    TestSupport::TempDir dir;
    DataFolder folder{dir.Path()};
    VirtualLoop loop;
};

TEST_F(CloudServicesTest, TheAnonymousPlayerStaysTheSameAcrossRuns)
{
    LocalCloudServices first(folder);
    EXPECT_FALSE(SignInOnce(first, false).empty()) << "signing in needs the core";
    EXPECT_FALSE(first.IsSignedIn());
    // The refused attempt leaves the object usable: once initialized, it signs in normally.
    EXPECT_EQ(SignInOnce(first), "");
    ASSERT_TRUE(first.IsSignedIn());
    EXPECT_EQ(first.PlayerId().size(), 36u);

    LocalCloudServices second(folder);
    EXPECT_EQ(SignInOnce(second), "");
    EXPECT_EQ(second.PlayerId(), first.PlayerId());
}

TEST_F(CloudServicesTest, ADamagedIdBecomesANewPlayer)
{
    ASSERT_TRUE(folder.AtomicReplace(LocalCloudServices::PlayerIdFile, std::string_view("../../etc/passwd")));
    LogCapture log;
    LocalCloudServices cloud(folder);
    EXPECT_EQ(SignInOnce(cloud), "");
    // The damaged text has 16 characters, so a length of 36 already shows that it was replaced and
    // not passed on as the player id.
    EXPECT_EQ(cloud.PlayerId().size(), 36u);
    EXPECT_NE(cloud.PlayerId(), "../../etc/passwd");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "damaged"));
}

} // namespace
