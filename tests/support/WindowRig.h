#pragma once

#include "support/FrameLoop.h"
#include "support/PlayerRig.h"
#include "support/TestSupport.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/services/FakeAdService.h"
#include "engine/services/FakeAnalyticsService.h"
#include "engine/services/FakeClipboard.h"
#include "engine/services/FakeUrlOpener.h"
#include "engine/signals/SignalBus.h"
#include "engine/storage/DataFolder.h"
#include "engine/ui/Button.h"
#include "game/composition/installers/SignalInstaller.h"
#include "game/composition/installers/TutorialInstaller.h"
#include "game/data/CardsConfigStorage.h"
#include "game/data/DialogueLocalizationConfigStorage.h"
#include "game/data/DropConfigStorage.h"
#include "game/data/GeneralConfigStorage.h"
#include "game/data/LocalizationConfigStorage.h"
#include "game/data/PlayerProfileConfigStorage.h"
#include "game/data/PlayerStatsConfigStorage.h"
#include "game/data/libraries/IconsLibrary.h"
#include "game/data/libraries/LibrariesData.h"
#include "game/foundation/EnumReflection.h"
#include "game/foundation/injection/SceneInjector.h"
#include "game/foundation/modules/AnalyticsModule.h"
#include "game/foundation/modules/IFloatingMessageService.h"
#include "game/player/cards/PlayerCards.h"
#include "game/player/perks/PlayerStatsManager.h"
#include "game/player/profile/IPlayerDebuffManager.h"
#include "game/player/profile/PlayerProfile.h"
#include "game/player/save/PlayerCardsSaveData.h"
#include "game/player/save/ProfileSaveData.h"
#include "game/player/save/TutorialType.h"
#include "game/player/saveload/SaveLoadManager.h"
#include "game/player/saveload/SaveLoadSystem.h"
#include "game/ui/IPlatformActions.h"
#include "game/ui/LinkOpener.h"
#include "game/ui/OverlayManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIWindow.h"
#include "game/ui/UIWindowWithArgs.h"
#include "game/ui/UiRoot.h"
#include "game/ui/kit/WindowKit.h"
#include "game/windows/WindowsCatalogue.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <typeindex>
#include <vector>

namespace WindowTesting
{

using namespace Cindervault;
using GlobalEnums::WindowType;

// A text row with the English text and, when given, the French one; the other languages stay empty.
inline std::string TextRow(const std::string& key, const std::string& english, const std::string& french = "")
{
    return R"({"key":")" + key + R"(","en_US":")" + english + R"(","uk_UA":"","fr_FR":")" + french +
           R"(","es_ES":"","de_DE":"","it_IT":"","ja_JP":"","ko_KR":""})";
}
inline std::string TextTable(std::initializer_list<std::string> rows)
{
    std::string table = "[";
    for (const std::string& row : rows)
        table += (table.size() > 1 ? "," : "") + row;
    return table + "]";
}

// The shipped table of that name, or an empty table.
inline std::string ShippedTableOrEmpty(const std::string& name)
{
    std::string text = TestSupport::ShippedTable(name);
    return text.empty() ? "[]" : text;
}

struct RecordingMessages final : Utils::Modules::IFloatingMessageService
{
    std::vector<std::string> Shown;
    void ShowFloatingMessage(const std::string& message) override { Shown.push_back(message); }
};

// A hero with no debuffs, for the profile's derived attack and defence (a card's description reads them).
struct NoPlayerDebuffs final : GameLogic::Player::IPlayerDebuffManager
{
    bool HasDebuff(GlobalEnums::DebuffType) const override { return false; }
    std::string GetDebuffValue(GlobalEnums::DebuffType) const override { return "0"; }
};

struct RecordingPlatform final : UI::IPlatformActions
{
    std::vector<std::string> Opened;
    int Quits = 0;
    void OpenUrl(const std::string& url) override { Opened.push_back(url); }
    void Quit() override { ++Quits; }
};

// A window that stands in for one not under test: it records every record it is shown with.
template <typename TArgs> class RecordingWindow : public UI::UIWindowWithArgs<TArgs>
{
public:
    std::vector<std::shared_ptr<const TArgs>> Shown;

protected:
    Engine::Task<void> ShowWith(const TArgs&) override
    {
        Shown.push_back(this->CurrentArgs());
        co_await this->ShowBase();
    }
};

// The world a window or panel lives in, as the game assembles it: the application on virtual time (no
// pixels unless a picture is asked for), the signal bus with every signal declared, the storages fed small
// tables (by table name; the rest are empty, or shipped when asked), the language, the save chain with
// saving switched off, the UI root with its window manager, and every window of the catalogue registered.
// The hero carries no debuffs unless Setup binds a debuff manager.
// Outside services are fakes a test can read. One rig at a time: the application makes its clock and
// scheduler the current ones.
class WindowRig
{
public:
    struct Options
    {
        std::map<std::string, std::string> Tables = {};
        bool ShippedTables = false;
        std::string Language = "en_US";
        bool Picture = false;
        std::optional<SaveLoadLogic::ProfileSaveData> Profile = {};
        // The hero has been through every tutorial, so no interface lock holds; a test of the locks
        // turns it off.
        bool TutorialsDone = true;
        // Extra bindings and templates, once the rig's own services are bound.
        std::function<void(Engine::Application&)> Setup = {};
        // Picture libraries built from the shipped library data and bound before Setup runs, the rig keeping
        // them; see WithLibrary.
        std::map<std::type_index,
                 std::function<std::shared_ptr<void>(Engine::Application&, const Libraries::LibrariesData&)>>
            PictureLibraries = {};

        // Asks for a library of class L (once, however often asked), e.g. the card backgrounds for a window
        // that draws cards.
        template <typename L> Options& WithLibrary()
        {
            PictureLibraries.emplace(
                typeid(L),
                [](Engine::Application& app, const Libraries::LibrariesData& data) -> std::shared_ptr<void>
                {
                    auto library = std::make_shared<L>(app.Catalog(), data);
                    app.GetContainer().BindInstance(*library);
                    return library;
                });
            return *this;
        }
    };

    WindowRig() : WindowRig(Options{}) {}
    explicit WindowRig(Options options) : _options(std::move(options))
    {
        Storages::ConfigStorage::SetTextSource(
            [this](const std::string& path) -> std::string
            {
                const std::string name = path.substr(path.find_last_of('/') + 1);
                if (const auto found = _options.Tables.find(name); found != _options.Tables.end())
                    return found->second;
                return _options.ShippedTables ? ShippedTableOrEmpty(name) : "[]";
            });
        for (Storages::ConfigStorage* storage : AllStorages())
            storage->Configure();
        Texts.SetLanguageId(_options.Language);
        Dialogues.SetLanguageId(_options.Language);
        for (const auto& declaration : Installers::SignalInstaller::Declarations())
            declaration.Declare(Bus);
        for (const auto& declaration : Installers::TutorialInstaller::Declarations())
            declaration.Declare(Bus);

        PlayerTesting::StartLiveRecords(Profile, Cards, _options.Language, _options.Profile);
        if (_options.TutorialsDone)
            for (const auto& entry : GlobalEnums::EnumEntries<Tutorial::TutorialType>())
                if (entry.Value != Tutorial::TutorialType::Undefined &&
                    entry.Value != Tutorial::TutorialType::Test)
                    Profile.GetProfileSaveData()->CompleteTutorial(entry.Value);

        Engine::AppOptions app;
        app.Headless = true;
        app.DataDir = _data.Path();
        app.AssetsDir = TestSupport::SourceDir() / "assets";
        app.WindowWidth = 1080;
        app.WindowHeight = 1920;
        app.Renderer = _options.Picture ? Engine::RendererKind::Automatic : Engine::RendererKind::Null;
        App = std::make_unique<Engine::Application>(app);
        const bool started = App->Start([this](Engine::Application& application) { Assemble(application); });
        EXPECT_TRUE(started);
        Loop.emplace([this] { App->RunFrame(); }, App->Clock());
    }

    ~WindowRig()
    {
        App->Shutdown();
        App.reset();
        Storages::ConfigStorage::SetTextSource({});
        for (Storages::ConfigStorage* storage : AllStorages())
            storage->Unload();
    }

    WindowRig(const WindowRig&) = delete;
    WindowRig& operator=(const WindowRig&) = delete;

    Engine::Container& Ioc() { return App->GetContainer(); }
    UI::UIManager& Manager() { return *Ui.Manager; }
    SaveLoadLogic::ProfileSaveData& Save() { return *Profile.GetProfileSaveData(); }

    void Frames(int count) { Loop->Frames(count); }
    void RunFor(double seconds) { Loop->RunFor(seconds); }
    template <typename T> std::shared_ptr<bool> Start(Engine::Task<T> task)
    {
        return Loop->Start(std::move(task));
    }
    template <typename T> T Run(Engine::Task<T> task) { return Loop->Run(std::move(task)); }

    // Through the window manager, as game code asks for a window, until it has finished showing. The
    // created window of class W, shown or not.
    template <typename W>
    W& Show(WindowType type, UI::UIWindowArgsPtr args = nullptr, bool ignoreActive = false)
    {
        Run(Ui.Manager->ShowWindow(type, std::move(args), ignoreActive));
        W* window = dynamic_cast<W*>(Window(type));
        EXPECT_NE(window, nullptr);
        return *window;
    }

    // The created window of that type; null before its first request.
    UI::UIWindow* Window(WindowType type)
    {
        for (const auto& window : Ui.Manager->WindowsPool())
            if (window && window->WindowType == type)
                return window.Get();
        return nullptr;
    }

    // An instance of its own, built from the registered template under the window layer and hidden, the way
    // the loading screen holds the windows it shows outside the manager.
    template <typename W> W& Build(WindowType type)
    {
        const auto* build = App->Catalog().GetTemplate<Engine::GameObject&(Engine::GameObject&)>(
            UI::UiSceneSettings::DefaultWindowTemplateKey(type));
        EXPECT_NE(build, nullptr);
        Engine::GameObject& root = (*build)(*Ui.WindowLayer);
        root.SetActive(false);
        Installers::SceneInjector::InjectTree(Ioc(), root);
        return *root.GetComponent<W>();
    }

    // A plain framed window of class W under the type's key, in place of a window not under test.
    template <typename W> void RegisterStandIn(WindowType type)
    {
        App->Catalog().ReplaceTemplate<Engine::GameObject&(Engine::GameObject&)>(
            UI::UiSceneSettings::DefaultWindowTemplateKey(type),
            Utils::ObjectTemplate(
                [this, type](Engine::GameObject& parent) -> Engine::GameObject&
                {
                    const UI::WindowKit kit(&App->Catalog());
                    return *kit.BuildFramed<W>(parent, type, {400, 400},
                                               UI::UiSceneSettings::Defaults().Animations)
                                .Root;
                }));
    }
    // The stand-in of that type, once it was shown.
    template <typename W> W* StandIn(WindowType type) { return dynamic_cast<W*>(Window(type)); }

    // Shows a window directly, outside the manager, until it has finished showing.
    void ShowDirectly(UI::UIWindow& window, UI::UIWindowArgsPtr args) { Run(window.Show(std::move(args))); }

    static void Tap(Engine::Button* button)
    {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->IsInteractable());
        button->Press();
    }

    // Saves the last frame as name.png under $CV_WINDOW_PNG_DIR when that is set, else in the rig's folder.
    bool Picture(const std::string& name)
    {
        const char* folder = std::getenv("CV_WINDOW_PNG_DIR");
        const std::filesystem::path file = folder && *folder ? std::filesystem::path(folder) / (name + ".png")
                                                             : _data.Path() / (name + ".png");
        return App->SaveScreenshot(file);
    }

    Storages::LocalizationConfigStorage Texts;
    Storages::DialogueLocalizationConfigStorage Dialogues;
    Storages::GeneralConfigStorage General;
    Storages::CardsConfigStorage CardsConfig;
    Storages::PlayerProfileConfigStorage Levels;
    Storages::PlayerStatsConfigStorage Stats;
    Storages::DropConfigStorage Drops;
    Engine::SignalBus Bus;
    SaveLoadLogic::SaveLoadSystem System;
    SaveLoadLogic::SaveLoadManager Saves;
    GameLogic::Player::PlayerProfile Profile;
    GameLogic::Player::PlayerCards Cards;
    GameLogic::Player::PlayerStatsManager StatsManager;
    Engine::FakeAdService Ads;
    Engine::FakeAnalyticsService AnalyticsService;
    Utils::Modules::AnalyticsModule Analytics;
    RecordingMessages Messages;
    RecordingPlatform Platform;
    NoPlayerDebuffs NoDebuffs;
    // The device's browser hand-off and clipboard; every address reaches Browser through the link rules.
    Engine::FakeUrlOpener Browser;
    Engine::FakeClipboard Clipboard;
    UI::LinkOpener Links{Browser};
    std::unique_ptr<Libraries::IconsLibrary> Icons;
    UI::UiRoot Ui;
    std::unique_ptr<Engine::Application> App;
    std::optional<TestSupport::FrameLoop> Loop;

private:
    std::vector<Storages::ConfigStorage*> AllStorages()
    {
        return {&Texts, &Dialogues, &General, &CardsConfig, &Levels, &Stats, &Drops};
    }

    void Assemble(Engine::Application& application)
    {
        application.SetClearColor({0.05f, 0.04f, 0.05f, 1});
        Engine::Container& ioc = application.GetContainer();
        Libraries::LibrariesData libraries;
        libraries.LoadFile(TestSupport::SourceDir() / "assets" /
                           std::string(Libraries::LibrariesData::DefaultFile));
        Icons = std::make_unique<Libraries::IconsLibrary>(application.Catalog(), libraries);
        ioc.BindInstance(*Icons);
        ioc.BindInstance(Bus);
        ioc.BindInstance(Texts);
        ioc.BindInstance(Dialogues);
        ioc.BindInstance(General);
        ioc.BindInstance(CardsConfig);
        ioc.BindInstance(Levels);
        ioc.BindInstance(Stats);
        ioc.BindInstance(Drops);
        ioc.BindInstance<Engine::IAdService>(Ads);
        ioc.BindInstance<Engine::IAnalyticsService>(AnalyticsService);
        ioc.BindInstance(Analytics);
        ioc.BindInstance<Utils::Modules::IFloatingMessageService>(Messages);
        ioc.BindInstance<UI::IPlatformActions>(Platform);
        ioc.BindInstance<Engine::IUrlOpener>(Browser);
        ioc.BindInstance<Engine::IClipboard>(Clipboard);
        ioc.BindInstance(Links);
        PlayerTesting::BindLiveRecords(ioc, System, Saves, Profile, Cards, StatsManager);
        Analytics.Inject(ioc);
        Analytics.Initialize();
        AnalyticsService.CompleteCheck(Engine::AnalyticsDependencyStatus::Available);

        Ui = UI::BuildUiRoot(application.GetScene(), ioc);
        ioc.BindInstance(*Ui.Manager);
        ioc.BindInstance(*Ui.Overlay);
        Ui.Manager->Inject(ioc);
        UI::WindowsCatalogue::Register(application.Catalog(), UI::UiSceneSettings::Defaults());
        for (const auto& [type, build] : _options.PictureLibraries)
            _pictureLibraries.push_back(build(application, libraries));
        if (_options.Setup)
            _options.Setup(application);
        if (!ioc.HasBinding<GameLogic::Player::IPlayerDebuffManager>())
            ioc.BindInstance<GameLogic::Player::IPlayerDebuffManager>(NoDebuffs);
        // The quest banner is a HUD panel: only a rig that registers the HUD's templates has one.
        const UI::UiSceneSettings settings = UI::UiSceneSettings::Load();
        if (!application.Catalog().HasTemplate(settings.QuestPanelTemplate))
            Ui.Overlay->SetTemplateKeys(settings.FloatingMessageTemplate, "");
    }

    Options _options;
    std::vector<std::shared_ptr<void>> _pictureLibraries;
    TestSupport::TempDir _data;
};

} // namespace WindowTesting
