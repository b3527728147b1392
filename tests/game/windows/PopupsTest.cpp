#include "game/ui/UiTestSupport.h"

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "game/data/LocalizationConfigStorage.h"
#include "game/foundation/signals/ServiceSignals.h"
#include "game/foundation/signals/UISignals.h"
#include "game/ui/UIManager.h"
#include "game/ui/UiTemplates.h"
#include "game/ui/args/InfoPopupArgs.h"
#include "game/windows/ConfirmationWindow.h"
#include "game/windows/InfoPopup.h"
#include "game/windows/PopupTemplates.h"

#include <string>
#include <vector>

namespace
{

namespace UI = Cindervault::UI;
namespace Events = Cindervault::GameEvents;
using Cindervault::GlobalEnums::WindowType;

// The popups as the game builds them (the shipped templates) behind a real window manager, with a small
// text table so that default button texts can be told from given ones.
class PopupsTest : public UiTests::UiFixture
{
protected:
    PopupsTest()
    {
        Cindervault::Storages::ConfigStorage::SetTextSource(
            [](const std::string& path) -> std::string
            {
                if (path.ends_with("/Localization"))
                    return R"([{"key":"btn_confirm","en_US":"Confirm","uk_UA":"","fr_FR":"","es_ES":"",)"
                           R"("de_DE":"","it_IT":"","ja_JP":"","ko_KR":""},)"
                           R"({"key":"btn_cancel","en_US":"Cancel","uk_UA":"","fr_FR":"","es_ES":"",)"
                           R"("de_DE":"","it_IT":"","ja_JP":"","ko_KR":""},)"
                           R"({"key":"btn_ok","en_US":"Got it","uk_UA":"","fr_FR":"","es_ES":"",)"
                           R"("de_DE":"","it_IT":"","ja_JP":"","ko_KR":""}])";
                return "[]";
            });
        Texts.Configure();
        Bus.DeclareSignal<Events::WindowShowSignal>();
        Bus.DeclareSignal<Events::WindowHideSignal>();
        Bus.DeclareSignal<Events::LanguageChangedSignal>().OptionalSubscriber();
        Container.BindInstance(Texts);

        Engine::GameObject& root = Scene.CreateObject("UiRoot");
        root.AddComponent<Engine::Canvas>();
        Engine::GameObject& layer = root.CreateChild("UIManager");
        layer.Transform().Stretch();
        Manager = &layer.AddComponent<UI::UIManager>();
        Manager->SetBlocker(&UI::UiTemplates::BuildBlocker(layer));
        Container.BindInstance(*Manager);
        Manager->Inject(Container);
        UI::PopupTemplates::Register(Catalog, UI::UiSceneSettings::Defaults());
    }
    ~PopupsTest() override
    {
        Texts.Unload();
        Cindervault::Storages::ConfigStorage::SetTextSource({});
    }

    void Show(WindowType type, UI::UIWindowArgsPtr args)
    {
        auto done = Start(Manager->ShowWindow(type, std::move(args)));
        RunFor(1);
        ASSERT_TRUE(*done);
    }

    static void Tap(Engine::Button* button)
    {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->IsInteractable());
        button->Press();
    }

    Cindervault::Storages::LocalizationConfigStorage Texts;
    UI::UIManager* Manager = nullptr;
};

TEST_F(PopupsTest, InfoPopupShowsItsTextsAndOkClosesIt)
{
    struct Case
    {
        const char* Title;
        bool TitleShown;
    };
    for (const Case c : {Case{"Health", true}, Case{"", false}})
    {
        SCOPED_TRACE(c.Title);
        Show(WindowType::InfoPopup,
             std::make_shared<UI::InfoPopupArgs>("Your life; at zero you fall.", c.Title));
        auto* popup = Manager->GetWindow<UI::InfoPopup>();
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(popup->IsShown());
        EXPECT_TRUE(Manager->IsUiWindowShowed());
        EXPECT_EQ(popup->DescriptionText()->GetText(), "Your life; at zero you fall.");
        EXPECT_EQ(popup->TitleObject()->ActiveSelf(), c.TitleShown);
        EXPECT_EQ(popup->TitleText()->GetText(), c.Title);
        EXPECT_EQ(popup->OkButton()->Object().GetComponentInChildren<Engine::Text>()->GetText(), "Got it");

        Tap(popup->OkButton());
        EXPECT_FALSE(Manager->IsUiWindowShowed()) << "the window stops being the active one at once";
        RunFor(1);
        EXPECT_FALSE(popup->IsShown());
    }
    EXPECT_EQ(Manager->WindowsPool().size(), 1u) << "the popup is made once and reused";
}

TEST_F(PopupsTest, AWrongRecordIsLoggedAndLeavesEitherPopupHidden)
{
    struct OtherArgs : UI::IUIWindowArgs
    {
    };
    struct Case
    {
        WindowType Type;
        UI::UIWindowArgsPtr Args;
        const char* Message;
    };
    const Case cases[] = {
        {WindowType::InfoPopup, nullptr, "[InfoPopup] Wrong args! null"},
        {WindowType::InfoPopup, std::make_shared<OtherArgs>(), "[InfoPopup] Wrong args! "},
        {WindowType::ConfirmationWindow, std::make_shared<UI::InfoPopupArgs>("text"),
         "[ConfirmationWindow] Wrong args! Cindervault::UI::InfoPopupArgs"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Message);
        Engine::LogCapture log;
        Show(c.Type, c.Args);
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, c.Message));
        EXPECT_FALSE(Manager->IsUiWindowShowed()) << "a refused show must not block later windows";
        for (const auto& window : Manager->WindowsPool())
            EXPECT_FALSE(window->IsShown());
    }
}

TEST_F(PopupsTest, ConfirmationButtonsRunTheirActionBeforeClosing)
{
    std::vector<std::string> events;
    auto* window = static_cast<UI::ConfirmationWindow*>(nullptr);
    auto record = [&](const char* what)
    {
        return [&events, &window, what]
        { events.push_back(std::string(what) + (window && window->IsShown() ? " while shown" : " after")); };
    };

    Show(WindowType::ConfirmationWindow,
         std::make_shared<UI::ConfirmWindowArgs>("Buy?", "A potion for 30 gold.", record("confirm"),
                                                 record("cancel"), "Buy", "Keep"));
    window = Manager->GetWindow<UI::ConfirmationWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->TitleObject()->ActiveSelf());
    EXPECT_EQ(window->TitleText()->GetText(), "Buy?");
    EXPECT_EQ(window->DescriptionText()->GetText(), "A potion for 30 gold.");
    EXPECT_EQ(window->ConfirmButtonText()->GetText(), "Buy");
    EXPECT_EQ(window->CancelButtonText()->GetText(), "Keep");
    Tap(window->ConfirmButton());
    RunFor(1);
    EXPECT_FALSE(window->IsShown());

    Show(WindowType::ConfirmationWindow,
         std::make_shared<UI::ConfirmWindowArgs>("", "Leave?", nullptr, record("cancel")));
    Tap(window->CancelButton());
    RunFor(1);
    EXPECT_FALSE(window->IsShown());
    EXPECT_EQ(events, (std::vector<std::string>{"confirm while shown", "cancel while shown"}));
}

TEST_F(PopupsTest, ConfirmationWithoutTextsOrActionsUsesTheDefaultsAndJustCloses)
{
    Show(WindowType::ConfirmationWindow, std::make_shared<UI::ConfirmWindowArgs>("", "Really?"));
    auto* window = Manager->GetWindow<UI::ConfirmationWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->TitleObject()->ActiveSelf());
    EXPECT_EQ(window->ConfirmButtonText()->GetText(), "Confirm");
    EXPECT_EQ(window->CancelButtonText()->GetText(), "Cancel");

    for (auto button : {&UI::ConfirmationWindow::ConfirmButton, &UI::ConfirmationWindow::CancelButton})
    {
        if (!window->IsShown())
            Show(WindowType::ConfirmationWindow, std::make_shared<UI::ConfirmWindowArgs>("", "Really?"));
        Tap((window->*button)());
        RunFor(1);
        EXPECT_FALSE(window->IsShown());
        EXPECT_FALSE(Manager->IsUiWindowShowed());
    }
}

} // namespace
