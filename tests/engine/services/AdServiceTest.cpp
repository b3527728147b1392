/*
 * Drives the local ad service step by step through frames and seconds of a virtual loop and checks
 * which callbacks have arrived after each step. The callbacks append short texts to one list
 * shared by the fixture, and Take empties it, so an assertion sees exactly the events since the
 * previous Take. A unit goes through load, show and close, and the service has to be initialized
 * before a load can succeed.
 */
#include "engine/services/LocalAdService.h"
#include "engine/services/ServiceTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;
using ServiceTests::VirtualLoop;

namespace
{

class AdServiceTest : public ::testing::Test
{
protected:
    AdServiceTest() : loop(0.1) {}

    // The unit id chosen here comes back in AdInfo, so a rewarded unit logs "loaded rewarded". The
    // handlers capture the fixture pointer, so a unit must not outlive the fixture; the tests keep
    // units in locals.
    std::unique_ptr<IAdUnit> MakeUnit(AdFormat format)
    {
        auto unit = service.CreateAdUnit(format, format == AdFormat::Rewarded ? "rewarded" : "interstitial");
        AdUnitEventHandlers handlers;
        handlers.Loaded = [this](const AdInfo& info) { events.push_back("loaded " + info.AdUnitId); };
        handlers.LoadFailed = [this](const AdError&) { events.push_back("load failed"); };
        handlers.DisplayFailed = [this](const AdInfo&, const AdError&)
        { events.push_back("display failed"); };
        handlers.Rewarded = [this](const AdInfo&, const AdReward&) { events.push_back("rewarded"); };
        handlers.Closed = [this](const AdInfo&) { events.push_back("closed"); };
        unit->SetEventHandlers(std::move(handlers));
        return unit;
    }

    void InitializeService(const std::string& appKey)
    {
        // The outcome arrives through a callback, and the one frame run below is enough to deliver
        // it before this helper returns.
        service.Initialize(
            appKey, [this] { events.push_back("initialized"); },
            [this](const AdError&) { events.push_back("initialization failed"); });
        loop.Frame();
    }

    std::vector<std::string> Take() { return std::exchange(events, {}); }

    VirtualLoop loop;
    // A load takes 0.5 seconds and a placeholder lasts 3. The steps in the tests depend on both:
    // after 0.3 seconds a unit is not ready, after 0.6 it is; a show is still running at 2.5
    // seconds and over at 3.5.
    LocalAdService service{LocalAdService::Settings{0.5, 3}};
    std::vector<std::string> events;
};

TEST_F(AdServiceTest, InitializationNeedsAnAppKey)
{
    InitializeService("");
    EXPECT_EQ(Take(), std::vector<std::string>{"initialization failed"});
    EXPECT_FALSE(service.IsInitialized());
    // The failed attempt is not final: the same service object can be initialized again.
    InitializeService("key");
    EXPECT_EQ(Take(), std::vector<std::string>{"initialized"});
}

TEST_F(AdServiceTest, UnitsLoadOnlyOnceTheServiceIsUp)
{
    auto unit = MakeUnit(AdFormat::Rewarded);
    unit->LoadAd();
    loop.Seconds(1);
    EXPECT_EQ(Take(), std::vector<std::string>{"load failed"});

    InitializeService("key");
    Take();
    unit->LoadAd();
    unit->LoadAd(); // one request at a time
    loop.Seconds(0.3);
    EXPECT_FALSE(unit->IsAdReady());
    loop.Seconds(0.3);
    // One "loaded" entry for two LoadAd calls shows that the second call neither started another
    // request nor reported a failure.
    EXPECT_EQ(Take(), std::vector<std::string>{"loaded rewarded"});
    EXPECT_TRUE(unit->IsAdReady());
}

TEST_F(AdServiceTest, PlaceholderRewardsOnlyWhenWatchedToTheEnd)
{
    InitializeService("key");
    struct Case
    {
        AdFormat Format;
        bool WatchedToEnd;
        std::vector<std::string> Events;
    };
    // The reward depends on both the format and the watching, and comes before the close. An
    // interstitial watched to the end still only closes.
    const Case cases[] = {
        {AdFormat::Rewarded, true, {"rewarded", "closed"}},
        {AdFormat::Rewarded, false, {"closed"}},
        {AdFormat::Interstitial, true, {"closed"}},
    };
    for (const auto& c : cases)
    {
        auto unit = MakeUnit(c.Format);
        unit->LoadAd();
        loop.Seconds(1);
        Take();

        std::vector<AdPlaceholder> shown;
        std::function<void(bool)> close;
        // ShowAd calls the presenter directly, so shown is checked without running a frame. The
        // lambda refers to locals of this pass, which is why each pass sets its own presenter
        // before showing.
        service.SetPresenter(
            [&](const AdPlaceholder& ad, std::function<void(bool)> closed)
            {
                shown.push_back(ad);
                close = std::move(closed);
            });
        unit->ShowAd();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].Format, c.Format);
        EXPECT_DOUBLE_EQ(shown[0].Seconds, 3);
        EXPECT_FALSE(unit->IsAdReady()) << "an ad on screen cannot be shown again";
        close(c.WatchedToEnd);
        close(true); // the window may report twice; only the first counts
        EXPECT_TRUE(Take().empty()) << "events follow on the next frame";
        loop.Frame();
        EXPECT_EQ(Take(), c.Events);
        EXPECT_FALSE(unit->IsAdReady());
    }
}

TEST_F(AdServiceTest, HeadlessPlaceholderRunsItsTimeAndNotReadyFailsTheShow)
{
    InitializeService("key");
    Take();
    auto unit = MakeUnit(AdFormat::Rewarded);
    // Nothing has been loaded yet, so the show is reported as failed on the next frame.
    unit->ShowAd();
    loop.Frame();
    EXPECT_EQ(Take(), std::vector<std::string>{"display failed"});

    unit->LoadAd();
    loop.Seconds(1);
    Take();
    unit->ShowAd();
    loop.Seconds(2.5);
    EXPECT_TRUE(Take().empty());
    loop.Seconds(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"rewarded", "closed"}));
}

} // namespace
