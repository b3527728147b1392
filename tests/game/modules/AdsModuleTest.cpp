/*
 * Drives AdsModule against a fake ad service, so a test decides when initialization ends, when a
 * load succeeds or fails and what a shown ad does. The fixture binds the fake before building the
 * module; InitializeModule then starts it, completes the start by hand and picks up the two fake
 * units. From there tests raise unit events, signal connectivity or advance the loop, and read
 * back load counts, show counts and the answers callers received.
 */
#include "ModulesTestSupport.h"

#include "engine/core/Log.h"
#include "engine/services/FakeAdService.h"
#include "game/foundation/modules/AdBlockBase.h"
#include "game/foundation/modules/AdsModule.h"
#include "game/foundation/modules/RewardedAd.h"

using namespace Cindervault;
using namespace Cindervault::Utils::Modules;
using Engine::AdFormat;
using Engine::FakeAdUnit;

namespace
{

// Keeps answers in order, so comparing with a one-element vector proves both the value and that
// the callback ran exactly once.
struct Caller
{
    std::vector<bool> Heard;
    std::function<void(bool)> Callback()
    {
        // The lambda holds a pointer to this Caller, which must therefore outlive any event that
        // can still trigger the callback.
        return [this](bool result) { Heard.push_back(result); };
    }
};

class AdsModuleTest : public ModulesTests::ModulesTest
{
protected:
    AdsModuleTest()
    {
        container.BindInstance<Engine::IAdService>(ads);
        MakeChecker();
        AdsModuleParameters parameters;
        // Three retries two seconds apart: the retry test advances the loop by the same two
        // seconds and expects exactly three extra loads.
        parameters.AdRetryCount = 3;
        parameters.AdRetryInterval = 2;
        parameters.AppKey = "app-key";
        parameters.InterstitialAdId = "inter-unit";
        parameters.RewardedAdId = "rewarded-unit";
        module = container.Instantiate<AdsModule>(parameters);
    }

    // The ASSERT macros return from the enclosing function, so they need a void method and could
    // not stand in the constructor.
    void InitializeModule()
    {
        module->Initialize();
        ASSERT_TRUE(ads.CompleteInitialization(true));
        rewarded = ads.Unit(AdFormat::Rewarded);
        interstitial = ads.Unit(AdFormat::Interstitial);
        ASSERT_TRUE(rewarded && interstitial);
    }

    // Fires the connectivity signal as the checker would.
    void Connectivity(bool connected) { bus.Fire(GameEvents::InternetConnectionChangedSignal(connected)); }

    // Declared before module, so the module is destroyed first and does not outlive its service.
    Engine::FakeAdService ads;
    std::unique_ptr<AdsModule> module;
    // Not owned here, and null until InitializeModule has run.
    FakeAdUnit* rewarded = nullptr;
    FakeAdUnit* interstitial = nullptr;
};

TEST_F(AdsModuleTest, InitialisationRetriesOnTheNextConnectivityChange)
{
    Engine::LogCapture log;
    module->Initialize();
    // A repeated call while the first start is still pending must not reach the service again,
    // hence a single recorded key.
    module->Initialize();
    EXPECT_EQ(ads.InitializeAppKeys, std::vector<std::string>{"app-key"})
        << "one start while the service answers";
    ads.CompleteInitialization(false, "no network");
    EXPECT_FALSE(module->IsInitialized());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "no network"));
    EXPECT_TRUE(module->Pool(AdPoolType::RewardedAd).empty());

    Connectivity(false);
    EXPECT_EQ(ads.InitializeAppKeys.size(), 2u) << "a change to either state tries again";
    ads.CompleteInitialization(true);
    EXPECT_TRUE(module->IsInitialized());
    // After a successful start, a further change leaves the count at two.
    Connectivity(true);
    EXPECT_EQ(ads.InitializeAppKeys.size(), 2u) << "no longer listening";

    // Units are created interstitial first, while the pool lists the rewarded one first, so the
    // same index means different units in the two lists.
    ASSERT_EQ(ads.Units.size(), 2u);
    EXPECT_EQ(ads.Units[0]->AdUnitId(), "inter-unit");
    EXPECT_EQ(ads.Units[1]->AdUnitId(), "rewarded-unit");
    auto pool = module->Pool(AdPoolType::RewardedAd);
    ASSERT_EQ(pool.size(), 2u);
    EXPECT_EQ(pool[0]->AdId(), "rewarded-unit") << "the rewarded unit is preferred";
    EXPECT_EQ(pool[1]->RetryCount(), 3);
    // One load each: a successful start requests the first ad without being asked.
    EXPECT_EQ(ads.Units[0]->LoadCalls, 1);
    EXPECT_EQ(ads.Units[1]->LoadCalls, 1);
}

TEST_F(AdsModuleTest, ShowsTheFirstReadyUnitAndAnswersFromItsEvents)
{
    // A row with no Watch also has no Shown, and its answer must arrive during ShowAd itself.
    struct Case
    {
        const char* Name;
        bool RewardedReady;
        bool InterstitialReady;
        AdPoolType Pool;
        // What the shown ad does; null when nothing should be shown.
        std::function<void(FakeAdUnit&)> Watch;
        const char* Shown;
        std::vector<bool> Heard;
    };
    // The reward comes before the close. A close alone answers false for the rewarded unit, yet
    // true for the interstitial, which has no reward to earn.
    auto rewardThenClose = [](FakeAdUnit& unit)
    {
        unit.RaiseRewarded();
        unit.RaiseClosed();
    };
    auto close = [](FakeAdUnit& unit) { unit.RaiseClosed(); };
    auto displayFails = [](FakeAdUnit& unit) { unit.RaiseDisplayFailed(); };
    const Case cases[] = {
        {"both ready, reward earned",
         true,
         true,
         AdPoolType::RewardedAd,
         rewardThenClose,
         "rewarded",
         {true}},
        {"both ready, closed early", true, true, AdPoolType::RewardedAd, close, "rewarded", {false}},
        {"only the interstitial", false, true, AdPoolType::RewardedAd, close, "interstitial", {true}},
        {"display fails", true, false, AdPoolType::RewardedAd, displayFails, "rewarded", {false}},
        {"none ready", false, false, AdPoolType::RewardedAd, nullptr, nullptr, {false}},
        {"transition pool", true, true, AdPoolType::TransitionAd, nullptr, nullptr, {false}},
        {"no pool", true, true, AdPoolType::None, nullptr, nullptr, {false}},
    };
    InitializeModule();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Name);
        // The loaded event informs the module, while Ready is what the service reports when asked;
        // a unit needs both to be shown.
        if (c.RewardedReady)
            rewarded->RaiseLoaded();
        if (c.InterstitialReady)
            interstitial->RaiseLoaded();
        rewarded->Ready = c.RewardedReady;
        interstitial->Ready = c.InterstitialReady;
        // The units are shared by all rows and their counters keep growing, so each row compares
        // against its own starting values.
        const int rewardedShows = rewarded->ShowCalls, interstitialShows = interstitial->ShowCalls;
        const int rewardedLoads = rewarded->LoadCalls;

        Caller caller;
        module->ShowAd(c.Pool, caller.Callback());
        const bool rewardedShown = rewarded->ShowCalls > rewardedShows;
        const bool interstitialShown = interstitial->ShowCalls > interstitialShows;
        // The null test comes first because building a std::string from a null pointer is
        // undefined.
        EXPECT_EQ(rewardedShown, c.Shown && std::string(c.Shown) == "rewarded");
        EXPECT_EQ(interstitialShown, c.Shown && std::string(c.Shown) == "interstitial");
        if (c.Watch)
        {
            EXPECT_TRUE(caller.Heard.empty()) << "the answer waits for the ad";
            c.Watch(rewardedShown ? *rewarded : *interstitial);
            if (rewardedShown)
            {
                EXPECT_GT(rewarded->LoadCalls, rewardedLoads) << "the unit loads its next ad";
            }
        }
        // Checked before the settling closes below, so those cannot add to the recorded answer.
        EXPECT_EQ(caller.Heard, c.Heard);
        // Settles both units back to "not ready, nothing loading" for the next case.
        rewarded->RaiseClosed();
        interstitial->RaiseClosed();
    }
}

TEST_F(AdsModuleTest, ACallerIsNeverLeftWaiting)
{
    InitializeModule();
    rewarded->RaiseLoaded();

    Caller early;
    Caller watching;
    // Only the rewarded unit is loaded, so the next request has no interstitial to fall back on
    // and is refused at once.
    module->ShowAd(AdPoolType::RewardedAd, watching.Callback()); // shown; its caller waits for the close
    module->ShowAd(AdPoolType::RewardedAd, early.Callback());
    EXPECT_EQ(early.Heard, std::vector<bool>{false}) << "the only ready unit is already on screen";
    rewarded->RaiseClosed();
    EXPECT_EQ(watching.Heard, std::vector<bool>{false}) << "closed without the reward";

    // The unit believes it is ready but the service has nothing to show.
    rewarded->RaiseLoaded();
    rewarded->Ready = false;
    Engine::LogCapture log;
    Caller refused;
    module->ShowAd(AdPoolType::RewardedAd, refused.Callback());
    EXPECT_EQ(refused.Heard, std::vector<bool>{false});
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "_rewardedAd.IsAdReady - False"));
    // The one show belongs to the first caller; the refused request added none.
    EXPECT_EQ(rewarded->ShowCalls, 1);
}

TEST_F(AdsModuleTest, RewardedAdOrFailShowsThroughTheModuleOrFailsWithoutOne)
{
    InitializeModule();
    rewarded->RaiseLoaded();
    Caller shown;
    ShowRewardedAdOrFail(module.get(), shown.Callback());
    ASSERT_EQ(rewarded->ShowCalls, 1);
    rewarded->RaiseRewarded();
    rewarded->RaiseClosed();
    EXPECT_EQ(shown.Heard, std::vector<bool>{true});

    // The previous ad has closed and no new load was reported, so nothing can be shown.
    Caller nothingReady;
    ShowRewardedAdOrFail(module.get(), nothingReady.Callback());
    EXPECT_EQ(nothingReady.Heard, std::vector<bool>{false});

    Caller noModule;
    ShowRewardedAdOrFail(nullptr, noModule.Callback());
    EXPECT_EQ(noModule.Heard, std::vector<bool>{false}) << "a build without advertisements answers at once";
    ShowRewardedAdOrFail(nullptr, {}); // no one to answer: nothing to call
}

TEST_F(AdsModuleTest, FailedLoadsRetryWithinTheirBudget)
{
    InitializeModule();
    // Retries need a connection, so the test goes online before taking its baseline of loads.
    Connectivity(true);
    const auto* block = module->Pool(AdPoolType::RewardedAd)[0];
    const int loads = rewarded->LoadCalls;

    // The failure starts the sequence: one load at once, a second after two seconds, a third after
    // two more, then none in the following ten.
    rewarded->RaiseLoadFailed();
    EXPECT_TRUE(block->IsRetryLoadProcessing());
    EXPECT_EQ(rewarded->LoadCalls, loads + 1) << "the first retry goes at once";
    rewarded->RaiseLoadFailed(); // retries' failures only log
    loop.Seconds(2);
    EXPECT_EQ(rewarded->LoadCalls, loads + 2);
    rewarded->RaiseLoadFailed();
    loop.Seconds(2);
    EXPECT_EQ(rewarded->LoadCalls, loads + 3);
    rewarded->RaiseLoadFailed();
    loop.Seconds(10);
    EXPECT_EQ(rewarded->LoadCalls, loads + 3) << "the budget of three is spent";
    EXPECT_EQ(block->CurRetryCount(), 3);

    rewarded->RaiseLoadFailed();
    EXPECT_EQ(rewarded->LoadCalls, loads + 3) << "no second sequence until a load succeeds";
    // Connectivity drops first, so that the next signal is a regained connection and not a repeat
    // of the current state.
    Connectivity(false);
    Connectivity(true);
    EXPECT_EQ(rewarded->LoadCalls, loads + 4) << "regained connectivity loads again";
    // A successful load takes the count from three back to zero and ends the sequence.
    rewarded->RaiseLoaded();
    EXPECT_EQ(block->CurRetryCount(), 0);
    EXPECT_FALSE(block->IsRetryLoadProcessing());
}

TEST_F(AdsModuleTest, OfflineFailuresWaitForTheConnection)
{
    InitializeModule(); // the checker has seen no connection
    // Index 1 is the interstitial, since the pool puts the rewarded unit first.
    const auto* block = module->Pool(AdPoolType::RewardedAd)[1];
    EXPECT_FALSE(block->HasInternetConnection());
    const int loads = interstitial->LoadCalls;
    interstitial->RaiseLoadFailed();
    // Ten seconds spans five retry intervals, ample time for a wrong retry to show up.
    loop.Seconds(10);
    EXPECT_EQ(interstitial->LoadCalls, loads) << "no retries while offline";

    GoOnline();
    EXPECT_TRUE(block->HasInternetConnection());
    EXPECT_EQ(interstitial->LoadCalls, loads + 1);
    interstitial->RaiseLoaded();
    Caller caller;
    // The rewarded unit never reported a load, so the request falls through to the interstitial,
    // whose plain close counts as success.
    module->ShowAd(AdPoolType::RewardedAd, caller.Callback());
    interstitial->RaiseClosed();
    EXPECT_EQ(caller.Heard, std::vector<bool>{true});
}

} // namespace
