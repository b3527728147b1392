#include "game/ui/UiTestSupport.h"

#include "engine/storage/DataFolder.h"
#include "engine/ui/Canvas.h"
#include "game/data/DialogueLocalizationConfigStorage.h"
#include "game/data/GeneralConfigStorage.h"
#include "game/data/LocalizationConfigStorage.h"
#include "game/data/PlayerProfileConfigStorage.h"
#include "game/foundation/modules/IFloatingMessageService.h"
#include "game/foundation/signals/PlayerSignals.h"
#include "game/foundation/signals/ServiceSignals.h"
#include "game/foundation/signals/UISignals.h"
#include "game/player/cards/PlayerCards.h"
#include "game/player/profile/PlayerProfile.h"
#include "game/player/save/ProfileSaveData.h"
#include "game/player/saveload/SaveLoadManager.h"
#include "game/player/saveload/SaveLoadSystem.h"
#include "game/ui/UIManager.h"
#include "game/ui/UiTemplates.h"
#include "game/windows/LanguageSelectWindow.h"
#include "game/windows/MenuWindowsTemplates.h"
#include "game/windows/SettingsWindow.h"
#include "support/TestSupport.h"

#include <string>
#include <vector>

namespace
{

namespace UI = Cindervault::UI;
namespace Events = Cindervault::GameEvents;
namespace Save = Cindervault::SaveLoadLogic;
using Cindervault::GlobalEnums::WindowType;

class RecordingMessages : public Cindervault::Utils::Modules::IFloatingMessageService
{
public:
    void ShowFloatingMessage(const std::string& message) override { Messages.push_back(message); }
    std::vector<std::string> Messages;
};

// The shipped settings template behind a real window manager, a fresh profile and small text tables.
class SettingsWindowTest : public UiTests::UiFixture
{
protected:
    SettingsWindowTest()
    {
        Cindervault::Storages::ConfigStorage::SetTextSource(
            [](const std::string& path) -> std::string
            {
                if (path.ends_with("/Localization"))
                    return R"([{"key":"floating_message_id_copied","en_US":"Copied!","uk_UA":"Skopiiovano!",)"
                           R"("fr_FR":"","es_ES":"","de_DE":"","it_IT":"","ja_JP":"","ko_KR":""}])";
                if (path.ends_with("/General"))
                    return R"([{"key":"rate_us_reward_amount","value":"150"}])";
                return "[]";
            });
        Texts.Configure();
        General.Configure();
        Bus.DeclareSignal<Events::WindowShowSignal>().OptionalSubscriber();
        Bus.DeclareSignal<Events::WindowHideSignal>().OptionalSubscriber();
        Bus.DeclareSignal<Events::LanguageChangedSignal>().OptionalSubscriber();
        Bus.DeclareSignal<Events::ResourceChangedSignal>().OptionalSubscriber();
        auto save = Save::ProfileSaveData::CreateNew("en_US");
        save.UserID = "hero-1234";
        save.GoldAmount = "10";
        Profile.SetProfileSaveData(std::move(save));
        Container.BindInstance(Texts);
        Container.BindInstance(DialogueTexts);
        Container.BindInstance(General);
        Container.BindInstance(Profile);
        Container.BindInstance(Saves);
        Container.BindInstance(Folder);
        Container.BindInstance(System);
        Container.BindInstance(Levels);
        Container.BindInstance(Cards);
        Container.BindInstance<Save::IProfileSaveDataHolder>(Profile);
        Container.BindInstance<Save::IPlayerCardsSaveDataHolder>(Cards);
        Container.BindInstance<Cindervault::Utils::Modules::IFloatingMessageService>(Messages);
        System.Inject(Container);
        Saves.Inject(Container);
        Saves.Initialize();
        Profile.Inject(Container);
        // The file round trip belongs to the save tests; here only the live record matters.
        Saves.ChangeSaveEnabled(false);
        Saves.ChangeCheatSaveEnabled(false);

        Engine::GameObject& root = Scene.CreateObject("UiRoot");
        root.AddComponent<Engine::Canvas>();
        Engine::GameObject& layer = root.CreateChild("UIManager");
        layer.Transform().Stretch();
        Manager = &layer.AddComponent<UI::UIManager>();
        Manager->SetBlocker(&UI::UiTemplates::BuildBlocker(layer));
        Container.BindInstance(*Manager);
        Manager->Inject(Container);
        UI::MenuWindowsTemplates::Options options;
        options.Links.AppUrl = "https://example.test/app";
        options.Links.DiscordUrl = "https://example.test/chat";
        options.UrlOpener = [this](const std::string& url) { Opened.push_back(url); };
        options.Clipboard = [this](const std::string& text) { Clipboard.push_back(text); };
        options.AppVersion = "1.4.2";
        UI::MenuWindowsTemplates::Register(Catalog, UI::UiSceneSettings::Defaults(), options);
    }
    ~SettingsWindowTest() override
    {
        Texts.Unload();
        General.Unload();
        Cindervault::Storages::ConfigStorage::SetTextSource({});
    }

    UI::SettingsWindow& Open()
    {
        auto done = Start(Manager->ShowWindow(WindowType::SettingsWindow, nullptr, true));
        RunFor(1);
        EXPECT_TRUE(*done);
        auto* window = Manager->GetWindow<UI::SettingsWindow>();
        EXPECT_NE(window, nullptr);
        EXPECT_TRUE(window->IsShown());
        return *window;
    }
    static void Tap(Engine::Button* button)
    {
        ASSERT_NE(button, nullptr);
        button->Press();
    }
    static void Tap(UI::TwoStateButton* toggle)
    {
        ASSERT_NE(toggle, nullptr);
        auto* button = toggle->Object().GetComponent<Engine::Button>();
        ASSERT_NE(button, nullptr);
        button->Press();
    }
    static std::string Label(const Engine::Text* text) { return text ? text->GetText() : "<none>"; }

    Save::PlayerSettingsSaveData& Settings() { return Profile.SettingsSaveData(); }

    Cindervault::Storages::LocalizationConfigStorage Texts;
    Cindervault::Storages::DialogueLocalizationConfigStorage DialogueTexts;
    Cindervault::Storages::GeneralConfigStorage General;
    Cindervault::Storages::PlayerProfileConfigStorage Levels;
    TestSupport::TempDir Data;
    Engine::DataFolder Folder{Data.Path()};
    Save::SaveLoadSystem System;
    Cindervault::GameLogic::Player::PlayerProfile Profile;
    Cindervault::GameLogic::Player::PlayerCards Cards;
    Save::SaveLoadManager Saves;
    RecordingMessages Messages;
    UI::UIManager* Manager = nullptr;
    std::vector<std::string> Opened;
    std::vector<std::string> Clipboard;
};

TEST_F(SettingsWindowTest, SwitchesFollowTheSavedSettingsAndTheirTapsAreStored)
{
    Settings().IsMusicOn = false;
    auto& window = Open();
    EXPECT_TRUE(window.Parts().BtnSound->IsEnabled());
    EXPECT_FALSE(window.Parts().BtnMusic->IsEnabled());

    Tap(window.Parts().BtnSound);
    Tap(window.Parts().BtnMusic);
    EXPECT_FALSE(Settings().IsSoundOn);
    EXPECT_TRUE(Settings().IsMusicOn);

    // Values changed elsewhere are shown again on the next opening, without a toggle.
    Settings().IsSoundOn = true;
    Engine::Forget(window.Show(nullptr));
    RunFor(1);
    EXPECT_TRUE(window.Parts().BtnSound->IsEnabled());
    EXPECT_TRUE(Settings().IsSoundOn);
}

TEST_F(SettingsWindowTest, RatingPaysTheConfiguredGoldOnceAndAlwaysOpensTheStorePage)
{
    auto& window = Open();
    EXPECT_TRUE(window.Parts().RateUsRewardContainer->ActiveSelf());
    EXPECT_TRUE(window.Parts().BtnRateNotification->ActiveSelf());
    EXPECT_EQ(Label(window.Parts().RateUsRewardText), "150");

    Tap(window.Parts().BtnRate);
    EXPECT_EQ(Profile.GoldAmount(), "160");
    EXPECT_TRUE(Settings().IsRateRewardReceived);
    EXPECT_FALSE(window.Parts().RateUsRewardContainer->ActiveSelf());
    EXPECT_FALSE(window.Parts().BtnRateNotification->ActiveSelf());

    Tap(window.Parts().BtnRate);
    EXPECT_EQ(Profile.GoldAmount(), "160");
    const std::vector<std::string> expected = {"https://example.test/app", "https://example.test/app"};
    EXPECT_EQ(Opened, expected);
}

TEST_F(SettingsWindowTest, ShowsIdAndVersionAndCopiesTheIdWithALocalisedNotice)
{
    auto& window = Open();
    EXPECT_EQ(Label(window.Parts().UserIdText), "hero-1234");
    EXPECT_EQ(Label(window.Parts().AppVersionText), "v1.4.2");

    Texts.SetLanguageId("uk_UA");
    Tap(window.Parts().UserIdButton);
    EXPECT_EQ(Clipboard, std::vector<std::string>{"hero-1234"});
    EXPECT_EQ(Messages.Messages, std::vector<std::string>{"Skopiiovano!"});

    // An unset link opens nothing; a set one opens its address.
    Tap(window.Parts().BtnInstagram);
    Tap(window.Parts().BtnDiscord);
    EXPECT_EQ(Opened, std::vector<std::string>{"https://example.test/chat"});
}

TEST_F(SettingsWindowTest, LanguageAndCreditsOpenOverTheSettingsWithoutReplacingIt)
{
    auto& window = Open();
    Tap(window.Parts().BtnLanguage);
    RunFor(1);
    auto* language = Manager->GetWindow<UI::LanguageSelectWindow>();
    ASSERT_NE(language, nullptr);
    EXPECT_TRUE(language->IsShown());
    EXPECT_TRUE(window.IsShown());

    Tap(window.Parts().BtnCredits);
    RunFor(1);
    auto* credits = Manager->GetWindow<UI::CreditsWindow>();
    ASSERT_NE(credits, nullptr);
    EXPECT_TRUE(credits->IsShown());
    EXPECT_TRUE(window.IsShown());

    Tap(window.Parts().BtnClose);
    RunFor(1);
    EXPECT_FALSE(window.IsShown());
}

} // namespace
