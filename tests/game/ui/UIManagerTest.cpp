/*
 * Drives the UI manager through whole show and hide requests and checks which windows and panels
 * end up on screen, which window is active, and how the layer is ordered. The fixture builds a
 * canvas, a layer holding the manager and its blocker, and records the manager's signals as text.
 * A test registers templates in the catalog, starts a request as a coroutine, advances simulated
 * time and then reads the manager's pools and state. Templates have to be registered before the
 * request that needs them, and a request that completes has not necessarily shown anything.
 */
#include "TestElements.h"
#include "UiTestSupport.h"

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "game/foundation/signals/UISignals.h"
#include "game/ui/UIManager.h"
#include "game/ui/UiTemplates.h"

#include <gmock/gmock.h>

namespace UiTests
{
namespace
{

namespace Events = Cindervault::GameEvents;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class UIManagerTest : public UiFixture
{
protected:
    // The handlers are attached before the manager is created, so no signal it fires can be
    // missing from Signals.
    UIManagerTest()
    {
        Bus.DeclareSignal<Events::WindowShowSignal>();
        Bus.DeclareSignal<Events::WindowHideSignal>();
        Bus.DeclareSignal<Events::PanelShowSignal>();
        Bus.DeclareSignal<Events::PanelHideSignal>();
        Bus.Subscribe<Events::WindowShowSignal>([this](const Events::WindowShowSignal& s)
                                                { Signals.push_back("show " + Name(s.WindowType)); });
        Bus.Subscribe<Events::WindowHideSignal>([this](const Events::WindowHideSignal& s)
                                                { Signals.push_back("hide " + Name(s.WindowType)); });
        Bus.Subscribe<Events::PanelShowSignal>([this](const Events::PanelShowSignal& s)
                                               { Signals.push_back("show " + Name(s.PanelType)); });
        Bus.Subscribe<Events::PanelHideSignal>([this](const Events::PanelHideSignal& s)
                                               { Signals.push_back("hide " + Name(s.PanelType)); });

        Engine::GameObject& root = Scene.CreateObject("UiRoot");
        root.AddComponent<Engine::Canvas>();
        Layer = &root.CreateChild("UIManager");
        Layer->Transform().Stretch();
        Manager = &Layer->AddComponent<UI::UIManager>();
        Blocker = &UI::UiTemplates::BuildBlocker(*Layer);
        Manager->SetBlocker(Blocker);
        Manager->Inject(Container);
    }

    template <typename E> static std::string Name(E value)
    {
        return Cindervault::GlobalEnums::ToString(value);
    }

    // Searches the manager's pool, so null means the window type was never created, while a hidden
    // window is still returned. Tests use this to tell a dropped request from a window that was
    // shown and then closed.
    TestWindow* Window(WindowType type) const
    {
        for (const auto& window : Manager->WindowsPool())
            if (window->WindowType == type)
                return dynamic_cast<TestWindow*>(window.Get());
        return nullptr;
    }
    // Returns the base type because the pool can hold OtherTestPanel as well as TestPanel; a test
    // that needs the concrete members casts the result.
    UI::UIPanel* Panel(PanelType type) const
    {
        for (const auto& panel : Manager->PanelsPool())
            if (panel->PanelType == type)
                return panel.Get();
        return nullptr;
    }
    // False both for a window that is hidden and for one that was never created. Where the
    // difference matters, compare Window with null instead.
    bool Shown(WindowType type) const { return Window(type) && Window(type)->IsShown(); }
    bool Shown(PanelType type) const { return Panel(type) && Panel(type)->IsShown(); }

    // Asserts only that the request completed, which a dropped or failed show does too, so callers
    // check Shown or ActiveWindow themselves. One second is enough for the longest fade used here,
    // 0.5 s. A failed ASSERT leaves this helper but not the test that called it.
    void ShowNow(WindowType type, bool ignoreActive = false)
    {
        auto done = Start(Manager->ShowWindow(type, nullptr, ignoreActive));
        RunFor(1);
        ASSERT_TRUE(*done);
    }
    void ShowNow(PanelType type, UI::UIWindowArgsPtr args = nullptr)
    {
        auto done = Start(Manager->ShowPanel(type, std::move(args)));
        RunFor(1);
        ASSERT_TRUE(*done);
    }

    // Window and panel signals share one list in the order they fired, so a comparison with
    // ElementsAre also catches extra signals and wrong order.
    std::vector<std::string> Signals;
    Engine::GameObject* Layer = nullptr;
    Engine::GameObject* Blocker = nullptr;
    UI::UIManager* Manager = nullptr;
};

TEST_F(UIManagerTest, WindowRequestsAreDroppedWhileAnotherWindowIsActiveEvenDuringItsInAnimation)
{
    RegisterWindow(Catalog, WindowType::DiaryWindow, {.Fade = 0.5f});
    RegisterWindow(Catalog, WindowType::MapWindow, {.Fade = 0.5f});

    auto first = Start(Manager->ShowWindow(WindowType::DiaryWindow));
    // Two frames let the show begin but stay well short of the 0.5 s fade, so the next request
    // arrives while the diary is created but still animating.
    Frames(2);
    ASSERT_FALSE(*first) << "the in-animation is still playing";

    auto duringAnimation = Start(Manager->ShowWindow(WindowType::MapWindow));
    // Read without advancing time: the dropped request has to finish inside Start, not on a later
    // frame.
    EXPECT_TRUE(*duringAnimation) << "a dropped request completes at once";
    RunFor(1);
    ASSERT_TRUE(*first);
    auto afterwards = Start(Manager->ShowWindow(WindowType::MapWindow));
    EXPECT_TRUE(*afterwards);

    EXPECT_EQ(Window(WindowType::MapWindow), nullptr) << "a dropped request creates nothing";
    EXPECT_EQ(Manager->ActiveWindow(), Window(WindowType::DiaryWindow));
    // Neither dropped request adds an entry, so the diary's own show is the single signal.
    EXPECT_THAT(Signals, ElementsAre("show DiaryWindow"));
}

TEST_F(UIManagerTest, RequestsMadeWhileTheFirstTemplateStillLoadsAreNotDropped)
{
    RegisterWindow(Catalog, WindowType::DiaryWindow);
    RegisterWindow(Catalog, WindowType::InfoPopup);
    // Each template takes 0.25 s to arrive, so both requests are made before any window exists.
    // Neither finds an active window and both go through, unlike a request made while a window
    // already exists and is merely fading in.
    Manager->SetTemplateLoader(
        [this](const std::string& key) -> Engine::Task<Cindervault::Utils::ObjectTemplate>
        {
            co_await Engine::Delay(0.25);
            // The lookup result is dereferenced directly, so every key requested through this
            // loader must have been registered beforehand.
            co_return *Catalog.GetTemplate<Engine::GameObject&(Engine::GameObject&)>(key);
        });

    auto first = Start(Manager->ShowWindow(WindowType::DiaryWindow));
    auto second = Start(Manager->ShowWindow(WindowType::InfoPopup));
    RunFor(1);

    EXPECT_TRUE(*first && *second);
    EXPECT_TRUE(Shown(WindowType::DiaryWindow));
    EXPECT_TRUE(Shown(WindowType::InfoPopup));
}

TEST_F(UIManagerTest, AWindowShownOverTheActiveOneStaysBehindItUntilItHidesThenBecomesActive)
{
    RegisterWindow(Catalog, WindowType::SettingsWindow);
    RegisterWindow(Catalog, WindowType::ConfirmationWindow);
    RegisterWindow(Catalog, WindowType::DiaryWindow);
    ShowNow(WindowType::SettingsWindow);
    ShowNow(WindowType::ConfirmationWindow, true);
    // The confirmation window is on screen, but a show that ignores the active window does not
    // take the active place from the settings.
    EXPECT_EQ(Manager->ActiveWindow(), Window(WindowType::SettingsWindow));

    auto hide = Start(Manager->HideWindow(WindowType::SettingsWindow));
    RunFor(0.25);
    ASSERT_TRUE(*hide);

    EXPECT_TRUE(Shown(WindowType::ConfirmationWindow));
    EXPECT_EQ(Manager->ActiveWindow(), Window(WindowType::ConfirmationWindow))
        << "the first created window still shown, whatever its own show ignored";
    ShowNow(WindowType::DiaryWindow);
    // This request does not ignore the active window, so it is the promoted confirmation window
    // that causes the drop.
    EXPECT_EQ(Window(WindowType::DiaryWindow), nullptr) << "dropped: a window is active";
}

// The diary, the shop and the settings open ignoring the active window; a window opened over one of them
// and closed again must leave it active, or any later request would open over it.
TEST_F(UIManagerTest, AWindowOpenedIgnoringTheActiveOneIsActiveOnceTheWindowOverItHides)
{
    const WindowType ignoringShows[] = {WindowType::DiaryWindow, WindowType::ShopWindow,
                                        WindowType::SettingsWindow};
    RegisterWindow(Catalog, WindowType::InfoPopup);
    RegisterWindow(Catalog, WindowType::MapWindow);
    // The three rounds share one manager, so each must end with nothing active. A window left
    // active by one round would cause the ordinary InfoPopup request of the next to be dropped.
    for (WindowType below : ignoringShows)
    {
        SCOPED_TRACE(Name(below));
        RegisterWindow(Catalog, below);
        ShowNow(below, true);
        // Accepted although a window is already on screen: one opened with ignoreActive does not
        // block a later ordinary request at this point. It starts to block only after the popup
        // hides and it is promoted to active, which the map request below then confirms.
        ShowNow(WindowType::InfoPopup);
        ASSERT_EQ(Manager->ActiveWindow(), Window(WindowType::InfoPopup));

        auto hide = Start(Manager->HideWindow(WindowType::InfoPopup));
        RunFor(0.25);
        ASSERT_TRUE(*hide);
        EXPECT_EQ(Manager->ActiveWindow(), Window(below));
        EXPECT_TRUE(Manager->IsUiWindowShowed());
        // ShowNow passes here because a dropped request still completes; the check on Shown is
        // what proves the drop.
        ShowNow(WindowType::MapWindow);
        EXPECT_FALSE(Shown(WindowType::MapWindow));

        auto hideBelow = Start(Manager->HideWindow(below));
        RunFor(0.25);
        ASSERT_TRUE(*hideBelow);
        EXPECT_EQ(Manager->ActiveWindow(), nullptr);
    }
}

TEST_F(UIManagerTest, AWindowThatClosedItselfNoLongerBlocks)
{
    RegisterWindow(Catalog, WindowType::LanguageSelectWindow);
    RegisterWindow(Catalog, WindowType::CreditsWindow);
    RegisterWindow(Catalog, WindowType::DiaryWindow);
    ShowNow(WindowType::LanguageSelectWindow);
    ASSERT_TRUE(Manager->IsUiWindowShowed());

    // Hides through the window's own method, so the manager receives no hide request and must
    // still stop counting the window as shown.
    auto ownHide = Start(Window(WindowType::LanguageSelectWindow)->Hide());
    RunFor(0.25);
    ASSERT_TRUE(*ownHide);
    EXPECT_FALSE(Manager->IsUiWindowShowed());

    ShowNow(WindowType::DiaryWindow);
    ShowNow(WindowType::CreditsWindow, true);
    auto hide = Start(Manager->HideWindow(WindowType::DiaryWindow));
    RunFor(0.25);
    ASSERT_TRUE(*hide);
    // The windows were created in the order language, diary, credits. The first two are hidden by
    // now, so the search for the first one still shown has to skip both and settle on credits.
    EXPECT_EQ(Manager->ActiveWindow(), Window(WindowType::CreditsWindow))
        << "the closed language window is passed over";

    // The same self-closing case, this time for a window that became active by promotion rather
    // than by its own show.
    auto creditsOwnHide = Start(Window(WindowType::CreditsWindow)->Hide());
    RunFor(0.25);
    ASSERT_TRUE(*creditsOwnHide);
    EXPECT_EQ(Manager->ActiveWindow(), nullptr);
    EXPECT_FALSE(Manager->IsUiWindowShowed());
}

// One way for a window's show to go wrong. Behaviour is what the test window does when asked to
// show, and Logged says whether an error naming that window is expected.
struct BrokenShowCase
{
    const char* Name;
    ShowBehaviour Behaviour;
    bool Logged;
};

class UIManagerBrokenShowTest : public UIManagerTest, public ::testing::WithParamInterface<BrokenShowCase>
{
};

TEST_P(UIManagerBrokenShowTest, ABrokenShowNeverJamsTheManager)
{
    Engine::LogCapture log;
    RegisterWindow(Catalog, WindowType::AltarWindow, {.Behaviour = GetParam().Behaviour});
    RegisterWindow(Catalog, WindowType::DiaryWindow);

    // The completion check inside ShowNow matters here: even when the window throws, the request
    // must finish normally for whoever awaits it.
    ShowNow(WindowType::AltarWindow);

    EXPECT_FALSE(Blocker->ActiveSelf());
    // The count of running shows has to come back to zero on the failing path as well as on the
    // normal one.
    EXPECT_EQ(Manager->ShowsInProgress(), 0u);
    EXPECT_FALSE(Manager->IsAnyWindowActive());
    EXPECT_EQ(Manager->ActiveWindow(), nullptr);
    EXPECT_THAT(Signals, IsEmpty()) << "nothing was shown";
    // Compared with the expected flag rather than just required, so a refusal that starts logging
    // an error fails the test as surely as an exception that goes unlogged.
    EXPECT_EQ(log.Contains(Engine::LogLevel::Error, "AltarWindow"), GetParam().Logged);
    // An ordinary request, which would be dropped if the broken altar window still counted as
    // active.
    ShowNow(WindowType::DiaryWindow);
    EXPECT_TRUE(Shown(WindowType::DiaryWindow));
}

// A throw is expected in the log, while a refusal is an ordinary outcome and stays silent. Name
// becomes part of the test name, where GoogleTest allows only letters, digits and underscores, and
// it must be unique among the cases.
INSTANTIATE_TEST_SUITE_P(Cases, UIManagerBrokenShowTest,
                         ::testing::Values(BrokenShowCase{"Throws", ShowBehaviour::Throws, true},
                                           BrokenShowCase{"RefusesItsArguments", ShowBehaviour::Refuses,
                                                          false}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(UIManagerTest, AWindowWithoutATemplateIsLoggedAndLeavesNoBlocker)
{
    Engine::LogCapture log;
    // No template is registered for the shop, yet the request must still complete, and the error
    // has to name the window type.
    ShowNow(WindowType::ShopWindow);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "ShopWindow"));
    EXPECT_FALSE(Blocker->ActiveSelf());
    EXPECT_FALSE(Manager->IsUiWindowShowed());
}

TEST_F(UIManagerTest, PrioritiesOrderTheLayerAndTheBlockerCoversEverythingOnlyWhileAShowRuns)
{
    RegisterPanel(Catalog, PanelType::TopPlayerPanel);
    RegisterPanel(Catalog, PanelType::BattleCardsPanel);
    RegisterPanel(Catalog, PanelType::ComboPanel, {.Priority = UIOrderPriority::PriorityVeryLow});
    RegisterWindow(Catalog, WindowType::DiaryWindow,
                   {.Priority = UIOrderPriority::PriorityHigh, .Fade = 0.5f});
    ShowNow(PanelType::TopPlayerPanel);
    ShowNow(PanelType::BattleCardsPanel);

    auto show = Start(Manager->ShowWindow(WindowType::DiaryWindow));
    Frames(2);
    EXPECT_TRUE(Blocker->ActiveSelf());
    // The last sibling is drawn on top, so at ChildCount - 1 the blocker covers every other child
    // of the layer. Once the show is done it is inactive and back at index 0, behind everything.
    EXPECT_EQ(Blocker->GetSiblingIndex(), static_cast<int>(Layer->ChildCount()) - 1);
    RunFor(1);
    ASSERT_TRUE(*show);
    EXPECT_FALSE(Blocker->ActiveSelf());
    EXPECT_EQ(Blocker->GetSiblingIndex(), 0);

    ShowNow(PanelType::ComboPanel);
    const int combo = Panel(PanelType::ComboPanel)->Object().GetSiblingIndex();
    const int top = Panel(PanelType::TopPlayerPanel)->Object().GetSiblingIndex();
    const int battle = Panel(PanelType::BattleCardsPanel)->Object().GetSiblingIndex();
    const int window = Window(WindowType::DiaryWindow)->Object().GetSiblingIndex();
    // The expected order from back to front is combo, top, battle, diary. Combo is shown last but
    // has very low priority, so it lands at the back; top and battle share the default priority
    // and keep their show order; the diary's high priority keeps it in front of panels.
    EXPECT_LT(combo, top);
    EXPECT_LT(top, battle) << "within a priority the later show is drawn above";
    EXPECT_LT(battle, window);
}

TEST_F(UIManagerTest, HidingAWindowTypeNeverCreatedDoesNothingWhileAHiddenOneHidesAgain)
{
    RegisterWindow(Catalog, WindowType::DiaryWindow);
    // Nothing of this type is in the pool, so the request completes without any time passing and,
    // as the signal list at the end shows, without a hide signal.
    auto never = Start(Manager->HideWindow(WindowType::MapWindow));
    EXPECT_TRUE(*never);

    ShowNow(WindowType::DiaryWindow);
    // The second round hides a window that is already hidden. It still runs to completion and
    // fires its signal again, which is why two hide entries are expected.
    for (int i = 0; i < 2; ++i)
    {
        auto hide = Start(Manager->HideWindow(WindowType::DiaryWindow));
        RunFor(0.25);
        ASSERT_TRUE(*hide);
    }
    EXPECT_FALSE(Shown(WindowType::DiaryWindow));
    EXPECT_THAT(Signals, ElementsAre("show DiaryWindow", "hide DiaryWindow", "hide DiaryWindow"));
}

TEST_F(UIManagerTest, HideAllWindowsClosesEveryShownWindowTheFilterAllows)
{
    RegisterWindow(Catalog, WindowType::PlayerWindow);
    RegisterWindow(Catalog, WindowType::InfoPopup);
    RegisterWindow(Catalog, WindowType::ShopWindow);
    ShowNow(WindowType::PlayerWindow);
    ShowNow(WindowType::InfoPopup, true);
    ShowNow(WindowType::ShopWindow, true);
    // Added once the shop window is already on screen; from here on the filter exempts it from
    // HideAllWindows.
    Manager->GetUIFilter().AddWindowFilter(WindowType::ShopWindow);

    auto hideAll = Start(Manager->HideAllWindows());
    RunFor(0.25);
    ASSERT_TRUE(*hideAll);
    EXPECT_FALSE(Shown(WindowType::PlayerWindow));
    EXPECT_FALSE(Shown(WindowType::InfoPopup));
    EXPECT_TRUE(Shown(WindowType::ShopWindow));
    // The shop window is still shown, yet it is not promoted to active, unlike a window left on
    // screen after a single HideWindow.
    EXPECT_EQ(Manager->ActiveWindow(), nullptr);
}

TEST_F(UIManagerTest, AnyWindowCountsAsActiveWhileAPanelShowIsRunning)
{
    RegisterPanel(Catalog, PanelType::TopPlayerPanel, {.Fade = 0.5f});
    auto show = Start(Manager->ShowPanel(PanelType::TopPlayerPanel));
    Frames(2);
    // No window is registered in this test, so the running panel show alone makes this true, and
    // it turns false again when the fade has ended.
    EXPECT_TRUE(Manager->IsAnyWindowActive());
    RunFor(1);
    ASSERT_TRUE(*show);
    EXPECT_FALSE(Manager->IsAnyWindowActive());
}

TEST_F(UIManagerTest, StackedPanelBringsBackThePanelsItPutAwayWithTheirOwnArguments)
{
    RegisterPanel(Catalog, PanelType::BattleCardsPanel);
    RegisterPanel(Catalog, PanelType::BottomCardsPanel);
    auto battleArgs = std::make_shared<TestArgs>("battle");
    ShowNow(PanelType::BattleCardsPanel, battleArgs);

    // Puts the listed panels away, shows the first argument's panel and remembers what to restore,
    // which adds one entry to the stack. Hiding the bottom panel later takes that entry off again.
    auto stacked = Start(Manager->ShowPanelInStack(PanelType::BottomCardsPanel, {PanelType::BattleCardsPanel},
                                                   std::make_shared<TestArgs>("bottom")));
    RunFor(0.25);
    ASSERT_TRUE(*stacked);
    EXPECT_FALSE(Shown(PanelType::BattleCardsPanel));
    EXPECT_TRUE(Shown(PanelType::BottomCardsPanel));
    EXPECT_EQ(Manager->PanelsStackDepth(), 1u);

    auto hide = Start(Manager->HidePanel(PanelType::BottomCardsPanel));
    RunFor(0.25);
    ASSERT_TRUE(*hide);
    EXPECT_TRUE(Shown(PanelType::BattleCardsPanel));
    // The same argument object must come back with the panel. Null or the bottom panel's arguments
    // would mean the restore had not kept each panel's own.
    EXPECT_EQ(Panel(PanelType::BattleCardsPanel)->Args, battleArgs);
    EXPECT_EQ(Manager->PanelsStackDepth(), 0u);
}

TEST_F(UIManagerTest, APanelHiddenWhileStackedIsNotBroughtBack)
{
    RegisterPanel(Catalog, PanelType::BattleCardsPanel);
    RegisterPanel(Catalog, PanelType::BottomCardsPanel);
    ShowNow(PanelType::BattleCardsPanel);
    auto stacked =
        Start(Manager->ShowPanelInStack(PanelType::BottomCardsPanel, {PanelType::BattleCardsPanel}));
    RunFor(0.25);

    // The order matters. The battle panel is hidden first, while it is already put away, and that
    // cancels its return; hiding the bottom panel then empties the stack without bringing anything
    // back.
    for (PanelType type : {PanelType::BattleCardsPanel, PanelType::BottomCardsPanel})
    {
        auto hide = Start(Manager->HidePanel(type));
        RunFor(0.25);
        ASSERT_TRUE(*hide);
    }
    EXPECT_FALSE(Shown(PanelType::BattleCardsPanel));
    EXPECT_FALSE(Shown(PanelType::BottomCardsPanel));
    EXPECT_EQ(Manager->PanelsStackDepth(), 0u);
}

TEST_F(UIManagerTest, TheFilterKeepsAPanelAsItIsExceptWhereItIsPutAwayOrAskedForDirectly)
{
    RegisterPanel(Catalog, PanelType::BattleCardsPanel);
    RegisterPanel(Catalog, PanelType::BottomCardsPanel);
    RegisterPanel(Catalog, PanelType::TopPlayerPanel);
    ShowNow(PanelType::BattleCardsPanel);
    ShowNow(PanelType::TopPlayerPanel);
    // The battle panel is already shown when it is filtered and the bottom panel has not been
    // created, so the two cover hiding and showing under the filter respectively.
    Manager->GetUIFilter().AddPanelFilter(PanelType::BattleCardsPanel);
    Manager->GetUIFilter().AddPanelFilter(PanelType::BottomCardsPanel);

    auto hide = Start(Manager->HidePanel(PanelType::BattleCardsPanel));
    auto hideAll = Start(Manager->HideAllPanels());
    RunFor(0.25);
    ASSERT_TRUE(*hide && *hideAll);
    EXPECT_TRUE(Shown(PanelType::BattleCardsPanel)) << "neither hide touches a filtered panel";
    EXPECT_FALSE(Shown(PanelType::TopPlayerPanel));

    auto show = Start(Manager->ShowPanel(PanelType::BottomCardsPanel));
    auto stacked = Start(Manager->ShowPanelInStack(PanelType::BottomCardsPanel, {PanelType::TopPlayerPanel}));
    // Both requests complete without time passing, so a filtered show is dropped at once, whether
    // plain or stacked.
    ASSERT_TRUE(*show && *stacked);
    EXPECT_EQ(Panel(PanelType::BottomCardsPanel), nullptr) << "a filtered panel is never shown";

    // The top panel is not filtered and can be shown. The battle panel is, but being named in the
    // list overrides the filter that protected it from both hides above.
    auto putAway = Start(Manager->ShowPanelInStack(PanelType::TopPlayerPanel, {PanelType::BattleCardsPanel}));
    RunFor(0.25);
    ASSERT_TRUE(*putAway);
    EXPECT_FALSE(Shown(PanelType::BattleCardsPanel)) << "a filtered panel listed to put away is put away";

    // The panel is already in the pool, so the pointer is available immediately, while its show
    // still needs the time step that follows.
    EXPECT_NE(Manager->GetOrCreatePanel<TestPanel>(PanelType::BattleCardsPanel), nullptr);
    RunFor(0.25);
    EXPECT_TRUE(Shown(PanelType::BattleCardsPanel)) << "asking for the panel itself shows it";
}

TEST_F(UIManagerTest, PanelsPutAwayForAWindowComeBackWhenThatWindowTypeIsHidden)
{
    RegisterPanel(Catalog, PanelType::TopPlayerPanel);
    RegisterPanel(Catalog, PanelType::BattleCardsPanel);
    RegisterWindow(Catalog, WindowType::SettingsWindow);
    RegisterWindow(Catalog, WindowType::DiaryWindow);
    ShowNow(PanelType::TopPlayerPanel);
    ShowNow(PanelType::BattleCardsPanel);
    ShowNow(WindowType::DiaryWindow);

    // Dropped, since the diary is active: the panels stay away until a settings window is next hidden.
    auto dropped = Start(Manager->ShowWindowWithPanelsHide(WindowType::SettingsWindow));
    RunFor(0.25);
    ASSERT_TRUE(*dropped);
    // The panels were put away even though the window request itself was dropped.
    EXPECT_FALSE(Shown(PanelType::TopPlayerPanel));
    EXPECT_FALSE(Shown(WindowType::SettingsWindow));

    auto hideDiary = Start(Manager->HideWindow(WindowType::DiaryWindow));
    RunFor(0.25);
    ASSERT_TRUE(*hideDiary);
    // The saved panels wait for a settings window to hide, so closing the diary must not restore
    // them.
    EXPECT_FALSE(Shown(PanelType::TopPlayerPanel));

    // A plain show, not the variant that hides panels. The panels still return when this window
    // closes, because the link is to the window type and not to the request that put them away.
    ShowNow(WindowType::SettingsWindow);
    auto hideSettings = Start(Manager->HideActiveWindow());
    RunFor(0.25);
    ASSERT_TRUE(*hideSettings);
    EXPECT_TRUE(Shown(PanelType::TopPlayerPanel));
    EXPECT_TRUE(Shown(PanelType::BattleCardsPanel));
    EXPECT_EQ(Manager->SavedPanelsCount(), 0u);
}

TEST_F(UIManagerTest, ConditionalRequestsHoldingTogetherAreShownEarliestFirstOnePerPass)
{
    RegisterWindow(Catalog, WindowType::LevelUpWindow);
    RegisterWindow(Catalog, WindowType::CongratulationsWindow);
    RegisterWindow(Catalog, WindowType::DiaryWindow);
    ShowNow(WindowType::DiaryWindow);
    // Reads the manager's live state, so showing one of the waiting windows makes the condition
    // false for the other.
    auto noWindow = [this] { return !Manager->IsUiWindowShowed(); };
    Manager->ShowWindowWithCondition(noWindow, WindowType::LevelUpWindow);
    Manager->ShowWindowWithCondition(noWindow, WindowType::CongratulationsWindow);
    RunFor(0.25);
    EXPECT_EQ(Window(WindowType::LevelUpWindow), nullptr) << "waits while its condition fails";

    auto hide = Start(Manager->HideWindow(WindowType::DiaryWindow));
    RunFor(0.25);
    EXPECT_TRUE(Shown(WindowType::LevelUpWindow));
    EXPECT_EQ(Window(WindowType::CongratulationsWindow), nullptr);
    // Both conditions become true when the diary hides, but the first pass shows only the earlier
    // request. That window then fails the condition for the second, so the pending count goes from
    // 2 to 1, and reaches 0 only after the level-up window is hidden.
    EXPECT_EQ(Manager->PendingConditionalWindows(), 1u);

    hide = Start(Manager->HideWindow(WindowType::LevelUpWindow));
    RunFor(0.25);
    EXPECT_TRUE(Shown(WindowType::CongratulationsWindow));
    EXPECT_EQ(Manager->PendingConditionalWindows(), 0u);
}

TEST_F(UIManagerTest, APanelStillLoadingCanBeAwaitedOrAskedForWithACallback)
{
    RegisterPanel(Catalog, PanelType::DebuffPanel);
    Manager->SetTemplateLoader(
        [this](const std::string& key) -> Engine::Task<Cindervault::Utils::ObjectTemplate>
        {
            co_await Engine::Delay(0.25);
            co_return *Catalog.GetTemplate<Engine::GameObject&(Engine::GameObject&)>(key);
        });

    // The call starts the load and returns null, since the panel cannot exist until the 0.25 s
    // delay is over.
    EXPECT_EQ(Manager->GetOrCreatePanel<TestPanel>(PanelType::DebuffPanel), nullptr);
    TestPanel* awaited = nullptr;
    // Captures nothing and takes its references as parameters, which are kept in the coroutine
    // frame. Captures would live in the lambda object, which would then have to outlive the
    // suspended coroutine.
    auto wait = [](UI::UIManager& manager, TestPanel*& out) -> Engine::Task<void>
    { out = co_await manager.GetOrCreatePanelAsync<TestPanel>(PanelType::DebuffPanel); };
    auto done = Start(wait(*Manager, awaited));
    int callbacks = 0;
    // The third request for the same panel during one load. All three must share a single
    // creation, and the callback must run once, after the panel is ready.
    Manager->GetOrCreatePanel<TestPanel>(PanelType::DebuffPanel, [&callbacks](TestPanel&) { ++callbacks; });
    EXPECT_EQ(callbacks, 0);

    RunFor(1);
    ASSERT_TRUE(*done);
    EXPECT_NE(awaited, nullptr);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(Manager->PanelsPool().size(), 1u) << "one panel, however often it was asked for";
    EXPECT_TRUE(Shown(PanelType::DebuffPanel));
}

TEST_F(UIManagerTest, InitializePreloadsHiddenAndInitialisesOnlyPreloadedPanels)
{
    Engine::LogCapture log;
    RegisterWindow(Catalog, WindowType::DiaryWindow);
    RegisterPanel(Catalog, PanelType::NextMovePanel);
    RegisterPanel<OtherTestPanel>(Catalog, PanelType::ComboPanel);
    auto settings = UI::UiSceneSettings::Defaults();
    settings.WindowsToPreload = {WindowType::DiaryWindow};
    // UltimatePanel has no template, so this also checks that one failed preload is logged without
    // stopping Initialize or the other preloads.
    settings.PanelsToPreload = {PanelType::NextMovePanel, PanelType::UltimatePanel};
    Manager->Configure(settings);

    auto init = Start(Manager->Initialize());
    Frame();
    ASSERT_TRUE(*init);
    ASSERT_NE(Window(WindowType::DiaryWindow), nullptr);
    EXPECT_FALSE(Shown(WindowType::DiaryWindow));
    auto* nextMove = dynamic_cast<TestPanel*>(Panel(PanelType::NextMovePanel));
    ASSERT_NE(nextMove, nullptr);
    EXPECT_FALSE(nextMove->IsShown());
    EXPECT_EQ(nextMove->Initializations, 1);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "UltimatePanel")) << "a template that is missing";

    // ComboPanel is missing from the preload list and is created by this show, so its
    // initialisation count stays at 0. Being a separate class, it can be fetched by type while the
    // preloaded TestPanel is also in the pool.
    ShowNow(PanelType::ComboPanel);
    EXPECT_EQ(Manager->GetPanel<OtherTestPanel>()->Initializations, 0);
}

} // namespace
} // namespace UiTests
