#include "support/TestSupport.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/signals/SignalBus.h"
#include "engine/storage/DataFolder.h"
#include "engine/ui/Canvas.h"
#include "game/data/CardsConfigStorage.h"
#include "game/data/DialogueLocalizationConfigStorage.h"
#include "game/data/DropConfigStorage.h"
#include "game/data/GeneralConfigStorage.h"
#include "game/data/LocalizationConfigStorage.h"
#include "game/data/PlayerProfileConfigStorage.h"
#include "game/data/libraries/IconsLibrary.h"
#include "game/data/libraries/LibrariesData.h"
#include "game/foundation/injection/SceneInjector.h"
#include "game/foundation/signals/CardSignals.h"
#include "game/foundation/signals/PlayerSignals.h"
#include "game/foundation/signals/ServiceSignals.h"
#include "game/player/cards/InventorySaveDataExtensions.h"
#include "game/player/cards/PlayerCards.h"
#include "game/player/profile/PlayerProfile.h"
#include "game/player/saveload/SaveLoadManager.h"
#include "game/player/saveload/SaveLoadSystem.h"
#include "game/ui/args/LevelUpWindowArgs.h"
#include "game/windows/LevelUpTemplates.h"
#include "game/windows/LevelUpWindow.h"
#include "game/windows/LevelUpWindowReward.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{

namespace UI = Cindervault::UI;
namespace Events = Cindervault::GameEvents;
namespace Player = Cindervault::GameLogic::Player;
namespace Save = Cindervault::SaveLoadLogic;
using Cindervault::GlobalEnums::DropZoneType;
using Cindervault::GlobalEnums::ResourceType;
using Cindervault::GlobalEnums::WindowType;

// Level 2 grants gold and a backpack slot, level 3 two resources, a skipped chance-0 row and experience
// nobody can show; level 4's drop has no rows; level 9 has no row at all.
const char* LevelTable = R"([
 {"level": 2, "exp": 10, "hp": "1", "mp": "1", "ep": "1", "atk": "1", "def": "1", "reward_drop_id": 70},
 {"level": 3, "exp": 20, "hp": "1", "mp": "1", "ep": "1", "atk": "1", "def": "1", "reward_drop_id": 71},
 {"level": 4, "exp": 30, "hp": "1", "mp": "1", "ep": "1", "atk": "1", "def": "1", "reward_drop_id": 72}
])";
const char* DropTable = R"([
 {"drop_id": 70, "drop_details": "{\"resource_type\":1,\"resource_value\":[{\"card_level\":5,\"resource_value\":[\"20\",\"20\"]}]}", "drop_chance": 100},
 {"drop_id": 70, "drop_details": "{\"container_type\":2,\"add_amount\":3}", "drop_chance": 0},
 {"drop_id": 71, "drop_details": "{\"resource_type\":1,\"resource_value\":[{\"card_level\":0,\"resource_value\":[\"5\",\"5\"]}]}", "drop_chance": 0},
 {"drop_id": 71, "drop_details": "{\"resource_type\":3,\"resource_value\":[{\"card_level\":0,\"resource_value\":[\"9\",\"9\"]}]}", "drop_chance": 100},
 {"drop_id": 71, "drop_details": "{\"resource_type\":2,\"resource_value\":[{\"card_level\":0,\"resource_value\":[\"7\",\"7\"]}]}", "drop_chance": 100}
])";

std::string ShippedConfig(const std::string& path)
{
    const std::string name = path.substr(path.find_last_of('/') + 1);
    std::ifstream file(TestSupport::SourceDir() / "assets" / "Configs" / (name + ".json"));
    std::stringstream text;
    text << file.rdbuf();
    return file ? text.str() : "[]";
}

// The window built from its template and drawn offscreen over the real profile and cards, saving off.
class LevelUpWindowTest : public ::testing::Test
{
protected:
    void Build(bool shippedTables)
    {
        Cindervault::Storages::ConfigStorage::SetTextSource(
            [shippedTables](const std::string& path) -> std::string
            {
                if (!shippedTables && path.ends_with("/PlayerProfileLevel"))
                    return LevelTable;
                if (!shippedTables && path.ends_with("/Drop"))
                    return DropTable;
                return ShippedConfig(path);
            });
        Texts.Configure();
        Texts.SetLanguageId("en_US");
        Levels.Configure();
        Drops.Configure();

        Save::ProfileSaveData profile;
        profile.GoldAmount = "100";
        profile.CrystalsAmount = 1;
        Profile.SetProfileSaveData(std::move(profile));
        Save::PlayerCardsSaveData cards;
        cards.inventorySaveData = std::make_shared<Save::InventorySaveData>();
        Cards.SetPlayerCardsSaveData(std::move(cards));
        Saves.ChangeSaveEnabled(false);
        Saves.ChangeCheatSaveEnabled(false);
        Bus.DeclareSignal<Events::ResourceChangedSignal>().OptionalSubscriber();
        Bus.DeclareSignal<Events::DropZoneMaxCardsChangedSignal>().OptionalSubscriber();
        Bus.DeclareSignal<Events::LanguageChangedSignal>().OptionalSubscriber();
        Bus.Subscribe<Events::DropZoneMaxCardsChangedSignal>(
            [this](const Events::DropZoneMaxCardsChangedSignal& signal)
            { Zones.push_back(signal.DropZone); });

        Container.BindInstance(Texts);
        Container.BindInstance(DialogueTexts);
        Container.BindInstance(Levels);
        Container.BindInstance(Drops);
        Container.BindInstance(CardsConfig);
        Container.BindInstance(General);
        Container.BindInstance(Folder);
        Container.BindInstance(System);
        Container.BindInstance(Saves);
        Container.BindInstance(Profile);
        Container.BindInstance(Cards);
        Container.BindInstance(Bus);
        Container.BindInstance<Save::IProfileSaveDataHolder>(Profile);
        Container.BindInstance<Save::IPlayerCardsSaveDataHolder>(Cards);
        Saves.Inject(Container);
        Profile.Inject(Container);
        Cards.Inject(Container);

        Engine::AppOptions options;
        options.Headless = true;
        options.DataDir = Data.Path();
        options.AssetsDir = TestSupport::SourceDir() / "assets";
        options.WindowWidth = 1080;
        options.WindowHeight = 1920;
        App = std::make_unique<Engine::Application>(options);
        ASSERT_TRUE(App->Start(
            [this](Engine::Application& application)
            {
                application.SetClearColor({0.05f, 0.04f, 0.05f, 1});
                Container.BindInstance(application.Catalog());
                Libraries.LoadFile(TestSupport::SourceDir() / "assets" /
                                   std::string(Cindervault::Libraries::LibrariesData::DefaultFile));
                Icons =
                    std::make_unique<Cindervault::Libraries::IconsLibrary>(application.Catalog(), Libraries);
                Container.BindInstance(*Icons);
                Engine::GameObject& canvas = application.CreateCanvas("UiRoot").Object();
                UI::LevelUpTemplates::Register(application.Catalog(), UI::UiSceneSettings::Defaults());
                const auto* build =
                    application.Catalog().GetTemplate<Engine::GameObject&(Engine::GameObject&)>(
                        UI::UiSceneSettings::DefaultWindowTemplateKey(WindowType::LevelUpWindow));
                ASSERT_NE(build, nullptr);
                Engine::GameObject& root = (*build)(canvas);
                root.SetActive(false);
                Cindervault::Installers::SceneInjector::InjectTree(Container, root);
                Window = root.GetComponent<UI::LevelUpWindow>();
            }));
        ASSERT_NE(Window, nullptr);
    }
    ~LevelUpWindowTest() override
    {
        App.reset();
        Cindervault::Storages::ConfigStorage::SetTextSource({});
        Texts.Unload();
        Levels.Unload();
        Drops.Unload();
    }

    void Show(UI::UIWindowArgsPtr args)
    {
        Engine::Forget(Window->Show(std::move(args)));
        for (int i = 0; i < 90; ++i)
            App->RunFrame();
    }
    int MaxCards(DropZoneType zone)
    {
        return Save::InventorySaveDataExtensions::GetContainerMaxCards(Cards.GetInventorySaveData(), zone);
    }
    std::vector<std::string> Counts()
    {
        std::vector<std::string> counts;
        for (auto* reward : Window->ActiveRewards())
            counts.push_back(reward->ResourceValue());
        return counts;
    }

    TestSupport::TempDir Data;
    Engine::DataFolder Folder{Data.Path()};
    Cindervault::Storages::LocalizationConfigStorage Texts;
    Cindervault::Storages::DialogueLocalizationConfigStorage DialogueTexts;
    Cindervault::Storages::PlayerProfileConfigStorage Levels;
    Cindervault::Storages::DropConfigStorage Drops;
    Cindervault::Storages::CardsConfigStorage CardsConfig;
    Cindervault::Storages::GeneralConfigStorage General;
    Save::SaveLoadSystem System;
    Save::SaveLoadManager Saves;
    Player::PlayerProfile Profile;
    Player::PlayerCards Cards;
    Engine::SignalBus Bus;
    Engine::Container Container;
    Cindervault::Libraries::LibrariesData Libraries;
    std::unique_ptr<Cindervault::Libraries::IconsLibrary> Icons;
    std::unique_ptr<Engine::Application> App;
    UI::LevelUpWindow* Window = nullptr;
    std::vector<DropZoneType> Zones;
};

TEST_F(LevelUpWindowTest, EveryRowIsGrantedOnShowWhateverItsChance)
{
    Build(false);
    const auto zone = static_cast<DropZoneType>(2);
    const int before = MaxCards(zone);
    Show(std::make_shared<UI::LevelUpWindowArgs>(2));
    EXPECT_TRUE(Window->IsShown());
    EXPECT_EQ(Window->NewLevelText()->GetText(), "2");
    ASSERT_EQ(Window->ActiveRewards().size(), 2u);
    EXPECT_EQ(Profile.GoldAmount(), "120");
    EXPECT_EQ(MaxCards(zone), before + 3);
    EXPECT_EQ(Zones, std::vector<DropZoneType>{zone});

    // The pool is reused: the experience row is hidden and claims nothing, both resources count.
    Show(std::make_shared<UI::LevelUpWindowArgs>(3));
    EXPECT_EQ(Window->NewLevelText()->GetText(), "3");
    EXPECT_EQ(Counts(), (std::vector<std::string>{"5", "7"}));
    EXPECT_EQ(Profile.GoldAmount(), "125");
    EXPECT_EQ(Profile.GetProfileSaveData()->CrystalsAmount, 8);
    EXPECT_EQ(MaxCards(zone), before + 3);

    // Closing grants nothing more.
    Engine::Forget(Window->Hide());
    for (int i = 0; i < 60; ++i)
        App->RunFrame();
    EXPECT_FALSE(Window->IsShown());
    EXPECT_EQ(Profile.GoldAmount(), "125");
}

TEST_F(LevelUpWindowTest, BadRecordsAndMissingLevelsLeaveTheWindowHidden)
{
    Build(false);
    struct Case
    {
        const char* Name;
        UI::UIWindowArgsPtr Args;
        const char* Logged;
    };
    const Case cases[] = {
        {"no record", nullptr, "Wrong LevelUpWindowArgs!"},
        {"level without a row", std::make_shared<UI::LevelUpWindowArgs>(9), "level 9"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Name);
        Engine::LogCapture log;
        Show(c.Args);
        EXPECT_FALSE(Window->IsShown());
        EXPECT_TRUE(log.Contains(c.Logged));
    }
    EXPECT_EQ(Profile.GoldAmount(), "100");

    Show(std::make_shared<UI::LevelUpWindowArgs>(4));
    EXPECT_TRUE(Window->IsShown());
    EXPECT_TRUE(Window->ActiveRewards().empty());
}

// The shipped tables and art; the picture goes to $CV_WINDOW_PNG_DIR when that is set.
TEST_F(LevelUpWindowTest, DrawsAFinishedScreen)
{
    Build(true);
    Show(std::make_shared<UI::LevelUpWindowArgs>(2));
    EXPECT_TRUE(Window->IsShown());
    EXPECT_EQ(Window->ActiveRewards().size(), 2u);
    const char* folder = std::getenv("CV_WINDOW_PNG_DIR");
    const std::filesystem::path file =
        folder && *folder ? std::filesystem::path(folder) / "level_up.png" : Data.Path() / "level_up.png";
    EXPECT_TRUE(App->SaveScreenshot(file));
}

} // namespace
