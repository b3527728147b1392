/*
 * Shows the information and confirmation popups through the rig's window manager and checks what
 * the player reads and what a tap does. A test packs texts and actions into an args record, passes
 * it to Show, reads the labels from GetParts, taps a button and lets game time run so the closing
 * can finish. The fixture owns one rig per test, so repeated shows inside a test meet the window
 * left by the previous show. Both the manager's idea of an active window and the popup's own shown
 * state are checked, since they can change at different moments.
 */
#include "support/WindowRig.h"

#include "game/ui/args/InfoPopupArgs.h"
#include "game/windows/ConfirmationWindow.h"
#include "game/windows/InfoPopup.h"

#include <string>
#include <vector>

namespace
{

using namespace WindowTesting;
namespace UI = Cindervault::UI;

// The popups as the game builds them behind the real window manager, with a small text table so that
// default button texts can be told from given ones.
class PopupsTest : public ::testing::Test
{
protected:
    WindowRig Rig{{.Tables = {{"Localization",
                               TextTable({TextRow("btn_confirm", "Confirm"), TextRow("btn_cancel", "Cancel"),
                                          TextRow("btn_ok", "Got it")})}}}};
};

TEST_F(PopupsTest, InfoPopupShowsItsTextsAndOkClosesIt)
{
    struct Case
    {
        const char* Title;
        bool TitleShown;
    };
    // The empty title comes second on purpose: the same popup has just shown "Health", so the
    // title object must be switched off again and its old text cleared.
    for (const Case c : {Case{"Health", true}, Case{"", false}})
    {
        SCOPED_TRACE(c.Title);
        auto& popup = Rig.Show<UI::InfoPopup>(
            WindowType::InfoPopup,
            std::make_shared<UI::InfoPopupArgs>("Your life; at zero you fall.", c.Title));
        const auto& parts = popup.GetParts();
        EXPECT_TRUE(popup.IsShown());
        EXPECT_TRUE(Rig.Manager().IsUiWindowShowed());
        EXPECT_EQ(parts.DescriptionText->GetText(), "Your life; at zero you fall.");
        EXPECT_EQ(parts.Title->ActiveSelf(), c.TitleShown);
        EXPECT_EQ(parts.TitleText->GetText(), c.Title);
        EXPECT_EQ(parts.BtnOk->Object().GetComponentInChildren<Engine::Text>()->GetText(), "Got it");

        Rig.Tap(parts.BtnOk.Get());
        EXPECT_FALSE(Rig.Manager().IsUiWindowShowed()) << "the window stops being the active one at once";
        // The popup itself is checked for being hidden after this wait, while the manager has
        // already let go of it at the tap.
        Rig.RunFor(1);
        EXPECT_FALSE(popup.IsShown());
    }
    EXPECT_EQ(Rig.Manager().WindowsPool().size(), 1u) << "the popup is made once and reused";
}

TEST_F(PopupsTest, AWrongRecordIsLoggedAndLeavesEitherPopupHidden)
{
    // Derives straight from the interface, so it is a record that is neither null nor of the type
    // either popup expects.
    struct OtherArgs : UI::IUIWindowArgs
    {
    };
    struct Case
    {
        WindowType Type;
        UI::UIWindowArgsPtr Args;
        const char* Message;
    };
    // The third row gives one popup a record that is valid for the other. The second expects no
    // type name after the prefix, while the others pin "null" and the full name of the record's
    // type.
    const Case cases[] = {
        {WindowType::InfoPopup, nullptr, "[InfoPopup] Wrong args! null"},
        {WindowType::InfoPopup, std::make_shared<OtherArgs>(), "[InfoPopup] Wrong args! "},
        {WindowType::ConfirmationWindow, std::make_shared<UI::InfoPopupArgs>("text"),
         "[ConfirmationWindow] Wrong args! Cindervault::UI::InfoPopupArgs"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Message);
        // Made before the show so that it catches the error, and anew for each row so that an
        // earlier row's message cannot satisfy this one.
        Engine::LogCapture log;
        Rig.Show<UI::UIWindow>(c.Type, c.Args);
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, c.Message));
        EXPECT_FALSE(Rig.Manager().IsUiWindowShowed()) << "a refused show must not block later windows";
        // The rig is shared by the rows, so this also covers windows left in the pool by earlier
        // ones.
        for (const auto& window : Rig.Manager().WindowsPool())
            EXPECT_FALSE(window->IsShown());
    }
}

TEST_F(PopupsTest, ConfirmationButtonsRunTheirActionBeforeClosing)
{
    std::vector<std::string> events;
    // The actions are built before the window exists. They hold this pointer by reference, so they
    // see the value assigned once Show returns.
    UI::ConfirmationWindow* window = nullptr;
    auto record = [&](const char* what)
    {
        return [&events, &window, what]
        { events.push_back(std::string(what) + (window && window->IsShown() ? " while shown" : " after")); };
    };

    window = &Rig.Show<UI::ConfirmationWindow>(
        WindowType::ConfirmationWindow,
        std::make_shared<UI::ConfirmWindowArgs>("Buy?", "A potion for 30 gold.", record("confirm"),
                                                record("cancel"), "Buy", "Keep"));
    const auto& parts = window->GetParts();
    EXPECT_TRUE(parts.Title->ActiveSelf());
    EXPECT_EQ(parts.TitleText->GetText(), "Buy?");
    EXPECT_EQ(parts.DescriptionText->GetText(), "A potion for 30 gold.");
    EXPECT_EQ(parts.BtnConfirmText->GetText(), "Buy");
    EXPECT_EQ(parts.BtnCancelText->GetText(), "Keep");
    Rig.Tap(parts.BtnConfirm.Get());
    // A second tap while the window closes pays nothing more.
    parts.BtnConfirm->Press();
    // Pressing Cancel during the closing must not run its action either: the final list holds no
    // cancel entry from this first show.
    parts.BtnCancel->Press();
    Rig.RunFor(1);
    EXPECT_FALSE(window->IsShown());

    // The pointer and the parts taken above stay in use here, which relies on the manager showing
    // the same pooled window again. The missing confirm action is harmless because Cancel is the
    // button tapped.
    Rig.Show<UI::ConfirmationWindow>(
        WindowType::ConfirmationWindow,
        std::make_shared<UI::ConfirmWindowArgs>("", "Leave?", nullptr, record("cancel")));
    Rig.Tap(parts.BtnCancel.Get());
    Rig.RunFor(1);
    EXPECT_FALSE(window->IsShown());
    // Comparing the whole list checks order, number and timing together: a repeated action or one
    // run after hiding would change it.
    EXPECT_EQ(events, (std::vector<std::string>{"confirm while shown", "cancel while shown"}));
}

TEST_F(PopupsTest, ConfirmationWithoutTextsOrActionsUsesTheDefaultsAndJustCloses)
{
    // Pointers to members let one body test both buttons; parts.*button picks the button from the
    // window just shown.
    for (auto button :
         {&UI::ConfirmationWindow::Parts::BtnConfirm, &UI::ConfirmationWindow::Parts::BtnCancel})
    {
        auto& window = Rig.Show<UI::ConfirmationWindow>(
            WindowType::ConfirmationWindow, std::make_shared<UI::ConfirmWindowArgs>("", "Really?"));
        const auto& parts = window.GetParts();
        EXPECT_FALSE(parts.Title->ActiveSelf());
        EXPECT_EQ(parts.BtnConfirmText->GetText(), "Confirm");
        EXPECT_EQ(parts.BtnCancelText->GetText(), "Cancel");
        Rig.Tap((parts.*button).Get());
        Rig.RunFor(1);
        EXPECT_FALSE(window.IsShown());
        EXPECT_FALSE(Rig.Manager().IsUiWindowShowed());
    }
}

} // namespace
