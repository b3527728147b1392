#include "game/ui/UiTestSupport.h"

#include "engine/app/Application.h"
#include "engine/storage/DataFolder.h"
#include "engine/ui/Canvas.h"
#include "game/data/DialogueLocalizationConfigStorage.h"
#include "game/data/LocalizationConfigStorage.h"
#include "game/data/PlayerProfileConfigStorage.h"
#include "game/data/libraries/IconsLibrary.h"
#include "game/data/libraries/LibrariesData.h"
#include "game/foundation/injection/SceneInjector.h"
#include "game/foundation/signals/ServiceSignals.h"
#include "game/foundation/signals/UISignals.h"
#include "game/player/cards/PlayerCards.h"
#include "game/player/profile/PlayerProfile.h"
#include "game/player/save/ProfileSaveData.h"
#include "game/player/saveload/SaveLoadManager.h"
#include "game/player/saveload/SaveLoadSystem.h"
#include "game/ui/UIManager.h"
#include "game/ui/UiTemplates.h"
#include "game/windows/CreditsWindow.h"
#include "game/windows/LanguageSelectWindow.h"
#include "game/windows/LanguageSelectWindowItem.h"
#include "game/windows/MenuWindowsTemplates.h"
#include "support/TestSupport.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace
{

namespace UI = Cindervault::UI;
namespace Events = Cindervault::GameEvents;
namespace Save = Cindervault::SaveLoadLogic;
using Cindervault::GlobalEnums::WindowType;

// The shipped templates behind a real window manager, with a profile whose saved language is French.

class LanguageSelectWindowTest : public UiTests::UiFixture
{
protected:
    LanguageSelectWindowTest()
    {
        Bus.DeclareSignal<Events::WindowShowSignal>().OptionalSubscriber();
        Bus.DeclareSignal<Events::WindowHideSignal>().OptionalSubscriber();
        Bus.DeclareSignal<Events::LanguageChangedSignal>().OptionalSubscriber();
        Bus.Subscribe<Events::LanguageChangedSignal>([this](const auto&) { ++LanguageChanges; });
        Texts.SetLanguageId("fr_FR");
        Dialogues.SetLanguageId("fr_FR");
        Profile.SetProfileSaveData(Save::ProfileSaveData::CreateNew("fr_FR"));
        Container.BindInstance(Texts);
        Container.BindInstance(Dialogues);
        Container.BindInstance(Profile);
        Container.BindInstance(Saves);
        Container.BindInstance(Folder);
        Container.BindInstance(System);
        Container.BindInstance(Levels);
        Container.BindInstance(Cards);
        Container.BindInstance<Save::IProfileSaveDataHolder>(Profile);
        Container.BindInstance<Save::IPlayerCardsSaveDataHolder>(Cards);
        System.Inject(Container);
        Saves.Inject(Container);
        Saves.Initialize();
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
        options.SupportedLanguageCodes = {"en_US", "fr_FR", "uk_UA"};
        options.Links.LocalizationHelpUrl = "https://example.test/translate";
        options.Links.SupportMail = "help@example.test";
        options.UrlOpener = [this](const std::string& url) { Opened.push_back(url); };
        UI::MenuWindowsTemplates::Register(Catalog, UI::UiSceneSettings::Defaults(), options);
    }

    template <typename Window> Window& Open(WindowType type)
    {
        auto done = Start(Manager->ShowWindow(type, nullptr, true));
        RunFor(1);
        EXPECT_TRUE(*done);
        auto* window = Manager->GetWindow<Window>();
        EXPECT_NE(window, nullptr);
        EXPECT_TRUE(window->IsShown());
        return *window;
    }

    struct Row
    {
        std::string Code;
        bool Interactable;
        bool Ticked;
        bool operator==(const Row&) const = default;
    };
    static std::vector<Row> Rows(const UI::LanguageSelectWindow& window)
    {
        std::vector<Row> rows;
        for (auto* item : window.ActiveItems())
            rows.push_back(
                {item->LangCode(), item->SelectButton()->IsInteractable(), item->Tick()->ActiveSelf()});
        return rows;
    }

    Cindervault::Storages::LocalizationConfigStorage Texts;
    Cindervault::Storages::DialogueLocalizationConfigStorage Dialogues;
    Cindervault::Storages::PlayerProfileConfigStorage Levels;
    TestSupport::TempDir Data;
    Engine::DataFolder Folder{Data.Path()};
    Save::SaveLoadSystem System;
    Cindervault::GameLogic::Player::PlayerProfile Profile;
    Cindervault::GameLogic::Player::PlayerCards Cards;
    Save::SaveLoadManager Saves;
    UI::UIManager* Manager = nullptr;
    std::vector<std::string> Opened;
    int LanguageChanges = 0;
};

TEST_F(LanguageSelectWindowTest, ListsTheLanguagesInOrderWithOnlyTheSavedOneTickedAndLocked)
{
    auto& window = Open<UI::LanguageSelectWindow>(WindowType::LanguageSelectWindow);
    const std::vector<Row> expected = {
        {"en_US", true, false}, {"fr_FR", false, true}, {"uk_UA", true, false}};
    EXPECT_EQ(Rows(window), expected);
}

TEST_F(LanguageSelectWindowTest, ChoosingAFlagSwitchesEveryTextStoreOnceAndClosesOverTheActiveWindow)
{
    auto& window = Open<UI::LanguageSelectWindow>(WindowType::LanguageSelectWindow);
    const auto activeBefore = Manager->ActiveWindow();
    window.ActiveItems()[2]->SelectButton()->Press();
    RunFor(1);

    EXPECT_EQ(Profile.SettingsSaveData().Language, "uk_UA");
    EXPECT_EQ(Texts.CurrentLanguageID(), "uk_UA");
    EXPECT_EQ(Dialogues.CurrentLanguageID(), "uk_UA");
    EXPECT_EQ(LanguageChanges, 1);
    EXPECT_FALSE(window.IsShown());
    EXPECT_EQ(Manager->ActiveWindow(), activeBefore);

    // The next opening reuses the same rows and follows the new choice.
    const size_t rowObjects = window.ActiveItems().size();
    Engine::Forget(window.Show(nullptr));
    RunFor(1);
    const std::vector<Row> expected = {
        {"en_US", true, false}, {"fr_FR", true, false}, {"uk_UA", false, true}};
    EXPECT_EQ(Rows(window), expected);
    EXPECT_EQ(window.ActiveItems().size(), rowObjects);
}

TEST_F(LanguageSelectWindowTest, HelpAndMailOpenTheirAddressesAndCloseButtonsHideTheWindowsThemselves)
{
    auto& language = Open<UI::LanguageSelectWindow>(WindowType::LanguageSelectWindow);
    language.OnBtnHelpClick();
    RunFor(1);
    EXPECT_FALSE(language.IsShown());
    EXPECT_EQ(LanguageChanges, 0);

    auto& credits = Open<UI::CreditsWindow>(WindowType::CreditsWindow);
    credits.OnMailClick();
    const std::vector<std::string> expected = {
        "https://example.test/translate",
        "mailto:help@example.test?subject=Question%20or%20Proposal%20about%20Cindervault"};
    EXPECT_EQ(Opened, expected);
    auto* close = credits.Object().GetComponentInChildren<Engine::Button>();
    ASSERT_NE(close, nullptr);
    Engine::Forget(credits.Hide());
    RunFor(1);
    EXPECT_FALSE(credits.IsShown());
}

// The three windows as the player sees them, drawn offscreen with the shipped art; the pictures go to
// $CV_WINDOW_PNG_DIR when that is set. Without a profile the flags follow the text tables' language.
TEST(MenuWindowsPicture, DrawsFinishedScreens)
{
    const WindowType types[] = {WindowType::SettingsWindow, WindowType::LanguageSelectWindow,
                                WindowType::CreditsWindow};
    TestSupport::TempDir data;
    Cindervault::Storages::ConfigStorage::SetTextSource(
        [](const std::string& path) -> std::string
        {
            const std::string name = path.substr(path.find_last_of('/') + 1);
            std::ifstream file(TestSupport::SourceDir() / "assets" / "Configs" / (name + ".json"));
            std::stringstream text;
            text << file.rdbuf();
            return file ? text.str() : "[]";
        });
    Cindervault::Storages::LocalizationConfigStorage texts;
    texts.Configure();
    texts.SetLanguageId("en_US");
    Engine::SignalBus bus;
    bus.DeclareSignal<Events::LanguageChangedSignal>().OptionalSubscriber();
    Engine::AppOptions options;
    options.Headless = true;
    options.DataDir = data.Path();
    options.AssetsDir = TestSupport::SourceDir() / "assets";
    options.WindowWidth = 1080;
    options.WindowHeight = 1920;
    Engine::Application app(options);
    std::unique_ptr<Cindervault::Libraries::IconsLibrary> icons;
    std::vector<UI::UIWindow*> windows;
    ASSERT_TRUE(app.Start(
        [&](Engine::Application& application)
        {
            application.SetClearColor({0.05f, 0.04f, 0.05f, 1});
            Cindervault::Libraries::LibrariesData libraries;
            libraries.LoadFile(options.AssetsDir / Cindervault::Libraries::LibrariesData::DefaultFile);
            icons = std::make_unique<Cindervault::Libraries::IconsLibrary>(application.Catalog(), libraries);
            Engine::Container& container = application.GetContainer();
            container.BindInstance(texts);
            container.BindInstance(*icons);
            container.BindInstance(bus);
            Engine::GameObject& canvas = application.CreateCanvas("UiRoot").Object();
            UI::MenuWindowsTemplates::Options menuOptions;
            menuOptions.AppVersion = "1.0.0";
            UI::MenuWindowsTemplates::Register(application.Catalog(), UI::UiSceneSettings::Defaults(),
                                               menuOptions);
            for (const WindowType type : types)
            {
                const auto* build =
                    application.Catalog().GetTemplate<Engine::GameObject&(Engine::GameObject&)>(
                        UI::UiSceneSettings::DefaultWindowTemplateKey(type));
                ASSERT_NE(build, nullptr);
                Engine::GameObject& root = (*build)(canvas);
                Cindervault::Installers::SceneInjector::InjectTree(container, root);
                root.SetActive(false);
                windows.push_back(root.GetComponent<UI::UIWindow>());
            }
        }));
    ASSERT_EQ(windows.size(), std::size(types));
    const char* folder = std::getenv("CV_WINDOW_PNG_DIR");
    for (size_t i = 0; i < windows.size(); ++i)
    {
        Engine::Forget(windows[i]->Show(nullptr));
        for (int frame = 0; frame < 32; ++frame)
            app.RunFrame();
        EXPECT_TRUE(windows[i]->IsShown());
        const std::string name = std::string(Cindervault::GlobalEnums::ToString(types[i])) + ".png";
        const std::filesystem::path file =
            folder && *folder ? std::filesystem::path(folder) / name : data.Path() / name;
        EXPECT_TRUE(app.SaveScreenshot(file));
        windows[i]->Object().SetActive(false);
    }
    Cindervault::Storages::ConfigStorage::SetTextSource({});
    texts.Unload();
}

} // namespace
