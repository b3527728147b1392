#include "game/ui/UiTestSupport.h"

#include "engine/ui/Canvas.h"
#include "support/TestSupport.h"

#include "engine/app/Application.h"
#include "engine/storage/DataFolder.h"
#include "game/data/CardsConfigStorage.h"
#include "game/data/DialogueLocalizationConfigStorage.h"
#include "game/data/GeneralConfigStorage.h"
#include "game/data/LocalizationConfigStorage.h"
#include "game/data/PlayerProfileConfigStorage.h"
#include "game/data/PlayerStatsConfigStorage.h"
#include "game/foundation/injection/SceneInjector.h"
#include "game/foundation/modules/IFloatingMessageService.h"
#include "game/foundation/signals/PlayerSignals.h"
#include "game/foundation/signals/ServiceSignals.h"
#include "game/foundation/signals/UISignals.h"
#include "game/player/cards/PlayerCards.h"
#include "game/player/perks/PlayerStatsManager.h"
#include "game/player/profile/PlayerProfile.h"
#include "game/player/saveload/SaveLoadManager.h"
#include "game/player/saveload/SaveLoadSystem.h"
#include "game/ui/UIManager.h"
#include "game/ui/UiTemplates.h"
#include "game/windows/InfoPopup.h"
#include "game/windows/PlayerStatItem.h"
#include "game/windows/PlayerStatsWindow.h"
#include "game/windows/PopupTemplates.h"
#include "game/windows/StatsWindowsTemplates.h"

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
namespace Player = Cindervault::GameLogic::Player;
namespace Save = Cindervault::SaveLoadLogic;
using Cindervault::GlobalEnums::PlayerAttributeType;
using Cindervault::GlobalEnums::PlayerStatType;
using Cindervault::GlobalEnums::WindowType;

std::string TextRow(const std::string& key, const std::string& english, const std::string& french = "")
{
    return R"({"key":")" + key + R"(","en_US":")" + english + R"(","uk_UA":"","fr_FR":")" + french +
           R"(","es_ES":"","de_DE":"","it_IT":"","ja_JP":"","ko_KR":""})";
}

// Health has three levels (flat), Dexterity two (percentage), Stealth only its first.
const char* StatTable = R"([
 {"stat_type": 1, "stat_level": 0, "points_required": 0, "stat_value": "10", "is_percent_value": false},
 {"stat_type": 1, "stat_level": 1, "points_required": 3, "stat_value": "25", "is_percent_value": false},
 {"stat_type": 1, "stat_level": 2, "points_required": 5, "stat_value": "45", "is_percent_value": false},
 {"stat_type": 2, "stat_level": 0, "points_required": 0, "stat_value": "2",  "is_percent_value": true},
 {"stat_type": 2, "stat_level": 1, "points_required": 1, "stat_value": "5",  "is_percent_value": true},
 {"stat_type": 6, "stat_level": 0, "points_required": 0, "stat_value": "1",  "is_percent_value": true}
])";

struct RecordingMessages final : Cindervault::Utils::Modules::IFloatingMessageService
{
    std::vector<std::string> Shown;
    void ShowFloatingMessage(const std::string& message) override { Shown.push_back(message); }
};

// The stats window as the game builds it, behind a real window manager and the real stats service, with
// saving switched off so that nothing reaches a disk.
class PlayerStatsWindowTest : public UiTests::UiFixture
{
protected:
    PlayerStatsWindowTest()
    {
        Cindervault::Storages::ConfigStorage::SetTextSource(
            [this](const std::string& path) -> std::string
            {
                if (path.ends_with("/Localization"))
                    return "[" + TextRow("label_level_short", "Lv", "Niv") + "," +
                           TextRow("label_not_enough_level_points", "Not enough level points.") + "," +
                           TextRow("player_stat_type_health", "Vitality", "Vitalite") + "," +
                           TextRow("player_stat_type_health_info", "Raises your maximum health.") + "," +
                           TextRow("player_stat_type_dexterity", "Dexterity", "Dexterite") + "," +
                           TextRow("player_stat_type_stealth", "Stealth", "Furtivite") + "]";
                if (path.ends_with("/PlayerStats"))
                    return StatTable;
                return "[]";
            });
        Texts.Configure();
        Stats.Configure();
        Bus.DeclareSignal<Events::WindowShowSignal>().OptionalSubscriber();
        Bus.DeclareSignal<Events::WindowHideSignal>().OptionalSubscriber();
        Bus.DeclareSignal<Events::LanguageChangedSignal>().OptionalSubscriber();
        Bus.DeclareSignal<Events::MaxAttributeChangedSignal>().OptionalSubscriber();
        Bus.DeclareSignal<Events::PlayerStatChangedSignal>().OptionalSubscriber();
        Bus.Subscribe<Events::PlayerStatChangedSignal>([this](const Events::PlayerStatChangedSignal& signal)
                                                       { ChangedStats.push_back(signal.ChangedStat); });
        Bus.Subscribe<Events::MaxAttributeChangedSignal>(
            [this](const Events::MaxAttributeChangedSignal& signal)
            { MaxChanged.push_back(signal.ChangedAttribute); });

        Save::ProfileSaveData save;
        save.LevelPoints = 3;
        save.StatsSaveDatas =
            std::vector<Save::PlayerStatSaveData>{Save::PlayerStatSaveData(PlayerStatType::Health, 0),
                                                  Save::PlayerStatSaveData(PlayerStatType::Dexterity, 1),
                                                  Save::PlayerStatSaveData(PlayerStatType::Stealth, 0)};
        Profile.SetProfileSaveData(std::move(save));
        Saves.ChangeSaveEnabled(false);
        Saves.ChangeCheatSaveEnabled(false);

        Container.BindInstance(Texts);
        Container.BindInstance(DialogueTexts);
        Container.BindInstance(Stats);
        Container.BindInstance(CardsConfig);
        Container.BindInstance(Profile);
        Container.BindInstance(Cards);
        Container.BindInstance(Saves);
        Container.BindInstance(Folder);
        Container.BindInstance(System);
        Container.BindInstance(Levels);
        Container.BindInstance(General);
        Container.BindInstance<Save::IProfileSaveDataHolder>(Profile);
        Container.BindInstance<Save::IPlayerCardsSaveDataHolder>(Cards);
        Container.BindInstance<Cindervault::Utils::Modules::IFloatingMessageService>(Messages);
        StatsManager.Inject(Container);
        Container.BindInstance(StatsManager);

        Engine::GameObject& root = Scene.CreateObject("UiRoot");
        root.AddComponent<Engine::Canvas>();
        Engine::GameObject& layer = root.CreateChild("UIManager");
        layer.Transform().Stretch();
        Manager = &layer.AddComponent<UI::UIManager>();
        Manager->SetBlocker(&UI::UiTemplates::BuildBlocker(layer));
        Container.BindInstance(*Manager);
        Manager->Inject(Container);
        UI::PopupTemplates::Register(Catalog, UI::UiSceneSettings::Defaults());
        UI::StatsWindowsTemplates::Register(Catalog, UI::UiSceneSettings::Defaults());
    }
    ~PlayerStatsWindowTest() override
    {
        Scene.Clear();
        Texts.Unload();
        Stats.Unload();
        Cindervault::Storages::ConfigStorage::SetTextSource({});
    }

    UI::PlayerStatsWindow& Open()
    {
        auto done = Start(Manager->ShowWindow(WindowType::PlayerStatsWindow, nullptr, true));
        RunFor(1);
        EXPECT_TRUE(*done);
        auto* window = Manager->GetWindow<UI::PlayerStatsWindow>();
        EXPECT_NE(window, nullptr);
        return *window;
    }

    static std::string Label(const Engine::Text* text) { return text ? text->GetText() : "<none>"; }
    static bool Shown(const Engine::Text* text) { return text && text->Object().ActiveSelf(); }

    Save::ProfileSaveData& SaveData() { return *Profile.GetProfileSaveData(); }
    int SavedLevel(PlayerStatType type)
    {
        for (const auto& stat : *SaveData().StatsSaveDatas)
            if (stat.StatType == type)
                return stat.Level;
        return -1;
    }

    Cindervault::Storages::LocalizationConfigStorage Texts;
    Cindervault::Storages::DialogueLocalizationConfigStorage DialogueTexts;
    Cindervault::Storages::PlayerStatsConfigStorage Stats;
    Cindervault::Storages::CardsConfigStorage CardsConfig;
    Cindervault::Storages::PlayerProfileConfigStorage Levels;
    Cindervault::Storages::GeneralConfigStorage General;
    TestSupport::TempDir Data;
    Engine::DataFolder Folder{Data.Path()};
    Save::SaveLoadSystem System;
    Player::PlayerProfile Profile;
    Player::PlayerCards Cards;
    Save::SaveLoadManager Saves;
    Player::PlayerStatsManager StatsManager;
    RecordingMessages Messages;
    UI::UIManager* Manager = nullptr;
    std::vector<PlayerStatType> ChangedStats;
    std::vector<PlayerAttributeType> MaxChanged;
};

TEST_F(PlayerStatsWindowTest, RowsShowEachSavedStatWithItsValuesAndCost)
{
    UI::PlayerStatsWindow& window = Open();
    EXPECT_EQ(Label(window.LevelPointsText()), "3");
    const auto rows = window.ActiveRows();
    ASSERT_EQ(rows.size(), 3u);

    struct Case
    {
        PlayerStatType Type;
        const char* Name;
        const char* Level;
        const char* Current;
        bool HasNext;
        const char* Next;
        const char* Cost;
    };
    const Case cases[] = {
        {PlayerStatType::Health, "Vitality", "Lv 1", "+10", true, "+25", "3"},
        // Saved level 1 is the last Dexterity row: only its value and the max-level mark remain.
        {PlayerStatType::Dexterity, "Dexterity", "Lv 2", "5 %", false, "", ""},
        {PlayerStatType::Stealth, "Stealth", "Lv 1", "1 %", false, "", ""},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        const Case& c = cases[i];
        SCOPED_TRACE(c.Name);
        const auto& view = rows[i]->Parts();
        EXPECT_EQ(rows[i]->StatType(), c.Type);
        EXPECT_EQ(Label(view.StatName), c.Name);
        EXPECT_EQ(Label(view.StatLevelValue), c.Level);
        EXPECT_EQ(Label(view.StatCurValue), c.Current);
        EXPECT_EQ(view.Arrow->ActiveSelf(), c.HasNext);
        EXPECT_EQ(Shown(view.StatNextValue), c.HasNext);
        EXPECT_EQ(Shown(view.RequiredPoints), c.HasNext);
        EXPECT_EQ(Shown(view.RequiredPointsLabel), c.HasNext);
        EXPECT_EQ(Shown(view.MaxLevelLabel), !c.HasNext);
        EXPECT_EQ(view.UpgradeBtn->Interactable(), c.HasNext);
        if (c.HasNext)
        {
            EXPECT_EQ(Label(view.StatNextValue), c.Next);
            EXPECT_EQ(Label(view.RequiredPoints), c.Cost);
        }
    }
}

TEST_F(PlayerStatsWindowTest, UpgradePaysPointsOrRefusesWithAMessage)
{
    struct Case
    {
        int Points;
        bool Upgrades;
        int PointsAfter;
    };
    for (const Case c : {Case{3, true, 0}, Case{4, true, 1}, Case{2, false, 2}})
    {
        SCOPED_TRACE(c.Points);
        SaveData().LevelPoints = c.Points;
        SaveData().ChangeStatSave(PlayerStatType::Health, 0);
        UI::PlayerStatsWindow& window = Open();
        window.DiscardInitialization();
        window.UpdateStats();
        window.UpdateLevelPointsText();
        ChangedStats.clear();
        MaxChanged.clear();
        Messages.Shown.clear();

        UI::PlayerStatItem* health = window.ActiveRows().front();
        health->Parts().UpgradeBtn->Press();

        EXPECT_EQ(SaveData().LevelPoints, c.PointsAfter);
        EXPECT_EQ(Label(window.LevelPointsText()), std::to_string(c.PointsAfter));
        if (c.Upgrades)
        {
            EXPECT_TRUE(Messages.Shown.empty());
            EXPECT_EQ(SavedLevel(PlayerStatType::Health), 1);
            EXPECT_EQ(Label(health->Parts().StatLevelValue), "Lv 2");
            EXPECT_EQ(Label(health->Parts().StatCurValue), "+25");
            EXPECT_EQ(Label(health->Parts().RequiredPoints), "5");
            EXPECT_EQ(ChangedStats, std::vector{PlayerStatType::Health});
            EXPECT_EQ(MaxChanged, std::vector{PlayerAttributeType::Health});
        }
        else
        {
            EXPECT_EQ(Messages.Shown, std::vector<std::string>{"Not enough level points."});
            EXPECT_EQ(SavedLevel(PlayerStatType::Health), 0);
            EXPECT_EQ(Label(health->Parts().StatLevelValue), "Lv 1");
            EXPECT_TRUE(ChangedStats.empty());
        }
        Start(Manager->HideWindow(WindowType::PlayerStatsWindow));
        RunFor(1);
    }
}

TEST_F(PlayerStatsWindowTest, RowsKeepTheirLevelsUntilALanguageChangeRebuildsThem)
{
    SaveData().LevelPoints = 20;
    UI::PlayerStatsWindow& window = Open();
    UI::PlayerStatItem* health = window.ActiveRows().front();
    health->Parts().UpgradeBtn->Press();
    health->Parts().UpgradeBtn->Press();
    // The last level: nothing more to buy.
    EXPECT_EQ(SaveData().LevelPoints, 12);
    EXPECT_EQ(Label(health->Parts().StatCurValue), "+45");
    EXPECT_TRUE(Shown(health->Parts().MaxLevelLabel));
    EXPECT_FALSE(Shown(health->Parts().StatNextValue));
    EXPECT_FALSE(health->Parts().UpgradeBtn->Interactable());

    Start(Manager->HideWindow(WindowType::PlayerStatsWindow));
    RunFor(1);
    Texts.SetLanguageId("fr_FR");
    Bus.Fire(Events::LanguageChangedSignal{});
    UI::PlayerStatsWindow& again = Open();
    const auto rows = again.ActiveRows();
    ASSERT_EQ(rows.size(), 3u) << "rebuilt rows reuse the pooled ones";
    EXPECT_EQ(rows.front(), health);
    EXPECT_EQ(Label(rows.front()->Parts().StatName), "Vitalite");
    EXPECT_EQ(Label(rows.front()->Parts().StatLevelValue), "Niv 3");
    EXPECT_EQ(Label(again.LevelPointsText()), "12");
}

TEST_F(PlayerStatsWindowTest, InfoOpensThePopupOverTheWindowWithTheStatsDescription)
{
    UI::PlayerStatsWindow& window = Open();
    window.ActiveRows().front()->Parts().InfoBtn->Press();
    RunFor(1);
    auto* popup = Manager->GetWindow<UI::InfoPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsShown());
    EXPECT_TRUE(window.IsShown());
    EXPECT_EQ(Label(popup->DescriptionText()), "Raises your maximum health.");
    EXPECT_FALSE(popup->TitleObject()->ActiveSelf());
}
} // namespace

namespace
{

// The window with the shipped tables and art, drawn offscreen; the picture goes to $CV_WINDOW_PNG_DIR when
// that is set, so the screen can be looked at as the player sees it.
TEST(PlayerStatsWindowPicture, DrawsAFinishedScreen)
{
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
    Cindervault::Storages::DialogueLocalizationConfigStorage dialogueTexts;
    Cindervault::Storages::PlayerStatsConfigStorage stats;
    texts.Configure();
    texts.SetLanguageId("en_US");
    stats.Configure();
    Player::PlayerProfile profile;
    Save::ProfileSaveData save;
    save.LevelPoints = 4;
    save.StatsSaveDatas.emplace();
    for (int type = 1; type <= 10; ++type)
        save.StatsSaveDatas->emplace_back(static_cast<PlayerStatType>(type), type == 2 ? 20 : type % 3);
    profile.SetProfileSaveData(std::move(save));

    Cindervault::Storages::PlayerProfileConfigStorage levels;
    Cindervault::Storages::GeneralConfigStorage general;
    Cindervault::Storages::CardsConfigStorage cardsConfig;
    Engine::DataFolder dataFolder{data.Path()};
    Save::SaveLoadSystem system;
    Save::SaveLoadManager saves;
    saves.ChangeSaveEnabled(false);
    saves.ChangeCheatSaveEnabled(false);
    Player::PlayerCards cards;
    Engine::SignalBus bus;
    bus.DeclareSignal<Events::LanguageChangedSignal>().OptionalSubscriber();
    // The window's own services, apart from the application's, with saving switched off.
    Engine::Container container;
    container.BindInstance(levels);
    container.BindInstance(general);
    container.BindInstance(cardsConfig);
    container.BindInstance(dataFolder);
    container.BindInstance(system);
    container.BindInstance(saves);
    container.BindInstance(cards);
    container.BindInstance(bus);
    container.BindInstance<Save::IProfileSaveDataHolder>(profile);
    container.BindInstance<Save::IPlayerCardsSaveDataHolder>(cards);

    Engine::AppOptions options;
    options.Headless = true;
    options.DataDir = data.Path();
    options.AssetsDir = TestSupport::SourceDir() / "assets";
    options.WindowWidth = 1080;
    options.WindowHeight = 1920;
    Engine::Application app(options);
    UI::PlayerStatsWindow* window = nullptr;
    ASSERT_TRUE(app.Start(
        [&](Engine::Application& application)
        {
            application.SetClearColor({0.05f, 0.04f, 0.05f, 1});
            container.BindInstance(application.Catalog());
            container.BindInstance(texts);
            container.BindInstance(dialogueTexts);
            container.BindInstance(stats);
            container.BindInstance(profile);
            Engine::GameObject& canvas = application.CreateCanvas("UiRoot").Object();
            UI::StatsWindowsTemplates::Register(application.Catalog(), UI::UiSceneSettings::Defaults());
            const auto* build = application.Catalog().GetTemplate<Engine::GameObject&(Engine::GameObject&)>(
                UI::UiSceneSettings::DefaultWindowTemplateKey(WindowType::PlayerStatsWindow));
            ASSERT_NE(build, nullptr);
            Engine::GameObject& root = (*build)(canvas);
            Cindervault::Installers::SceneInjector::InjectTree(container, root);
            window = root.GetComponent<UI::PlayerStatsWindow>();
            Engine::Forget(window->Show(nullptr));
        }));
    for (int i = 0; i < 90; ++i)
        app.RunFrame();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->IsShown());
    EXPECT_EQ(window->ActiveRows().size(), 10u);

    const char* folder = std::getenv("CV_WINDOW_PNG_DIR");
    const std::filesystem::path file = folder && *folder ? std::filesystem::path(folder) / "player_stats.png"
                                                         : data.Path() / "player_stats.png";
    EXPECT_TRUE(app.SaveScreenshot(file));
    Cindervault::Storages::ConfigStorage::SetTextSource({});
    texts.Unload();
    stats.Unload();
}

} // namespace

namespace
{

TEST_F(PlayerStatsWindowTest, CloseHidesTheWindowAndBringsThePlayerWindowBack)
{
    Catalog.RegisterTemplate<Engine::GameObject&(Engine::GameObject&)>(
        UI::UiSceneSettings::DefaultWindowTemplateKey(WindowType::PlayerWindow),
        [](Engine::GameObject& parent) -> Engine::GameObject&
        {
            Engine::GameObject& root = parent.CreateChild("PlayerWindow");
            root.AddComponent<UI::UIWindow>().WindowType = WindowType::PlayerWindow;
            return root;
        });
    UI::PlayerStatsWindow& window = Open();
    window.CloseButton()->Press();
    RunFor(1);
    EXPECT_FALSE(window.IsShown());
    bool playerWindowShown = false;
    for (const auto& shown : Manager->WindowsPool())
        playerWindowShown |= shown && shown->WindowType == WindowType::PlayerWindow && shown->IsShown();
    EXPECT_TRUE(playerWindowShown);
}

} // namespace
