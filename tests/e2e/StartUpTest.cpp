#include "GameStart.h"

#include "engine/core/Log.h"
#include "engine/render/PngFile.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/CardsConfigStorage.h"
#include "game/data/LocalizationConfigStorage.h"
#include "game/foundation/BalanceConverterExtensions.h"
#include "game/foundation/PrefsNames.h"
#include "game/player/cards/PlayerCards.h"
#include "game/player/profile/PlayerProfile.h"
#include "game/player/saveload/SaveLoadManager.h"
#include "game/windows/PrivacyPolicyWindow.h"
#include "game/windows/RewardedInfoWindow.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

using namespace Engine;
using TestSupport::Boot;
using TestSupport::Game;
using TestSupport::Harness;
using TestSupport::NewPlayerGame;

namespace
{

namespace UI = Cindervault::UI;
using Cindervault::GameLogic::Player::PlayerCards;
using Cindervault::GameLogic::Player::PlayerProfile;
using Cindervault::Utils::PrefsNames;

std::string NameOf(const UI::UIWindow& notice)
{
    if (dynamic_cast<const UI::PrivacyPolicyWindow*>(&notice))
        return "privacy";
    if (dynamic_cast<const UI::RewardedInfoWindow*>(&notice))
        return "reward";
    return "other";
}

// What one start showed and what the player was left with, read once the start has ended.
struct StartRecord
{
    std::vector<std::string> Notices;
    // The buttons of each reward notice, as shown.
    std::vector<std::vector<std::string>> RewardButtons;
    bool QuotesPlayed = false;
    std::string Gold;
    int Crystals = 0;
    std::vector<std::int32_t> Deck;
    std::size_t Errors = 0;
};

// A player's start over the folder: every notice is answered by its button as it comes, the loading quotes
// are tapped away; then `play` plays on, if given. No scripted tutorial takes the new player in hand.
StartRecord PlayStart(const std::filesystem::path& folder, const std::function<void(Container&)>& play = {})
{
    LogCapture log;
    Harness::Settings settings;
    settings.Renderer = RendererKind::Null;
    settings.DataDir = folder;
    settings.AssetsDir = TestSupport::AssetsWithoutScriptedTutorials();
    Harness game(NewPlayerGame(), settings);
    StartRecord record;
    EXPECT_TRUE(game.Started());
    const UI::UIWindow* lastNotice = nullptr;
    const bool ended = game.WaitUntilReal(
        [&]
        {
            const auto* screen = Boot(game).LoadingScreen();
            if (const UI::UIWindow* notice = screen->ShownNotice(); notice && notice != lastNotice)
            {
                lastNotice = notice;
                record.Notices.push_back(NameOf(*notice));
                if (const auto* reward = dynamic_cast<const UI::RewardedInfoWindow*>(notice))
                {
                    // Left to right, as the row shows them.
                    std::vector<std::string> shown;
                    const GameObject* row = reward->GetParts().Buttons.begin()->second->Object().Parent();
                    for (const auto& child : row->Children())
                        if (child->ActiveSelf())
                            shown.push_back(child->Name());
                    record.RewardButtons.push_back(shown);
                }
            }
            if (const GameObject* button = TestSupport::NoticeButton(game))
                game.Tap(*button);
            // The level name runs on the same gate; quotes are what runs while the hint shows.
            if (const GameObject* hint = game.Find("UiRoot/LoadingScreen/TapAnywhere");
                hint && hint->ActiveSelf())
                record.QuotesPlayed = true;
            if (screen->IsQuotesPlaying())
                game.Tap(*game.Find("UiRoot/LoadingScreen/SkipButton"));
            return Boot(game).IsStartUpComplete() || Boot(game).HasStartUpFailed();
        },
        std::chrono::seconds(20));
    EXPECT_TRUE(ended) << "the start hangs";
    EXPECT_TRUE(Boot(game).IsStartUpComplete()) << Boot(game).HasStartUpFailed();
    // The screen has faded out over the room.
    EXPECT_FALSE(game.Find("UiRoot/LoadingScreen")->ActiveSelf());
    Container& container = game.App().GetContainer();
    auto& profile = container.Resolve<PlayerProfile>();
    record.Gold = profile.GoldAmount();
    record.Crystals = profile.CrystalsAmount();
    record.Deck = container.Resolve<PlayerCards>().DeckCardsId();
    if (play)
    {
        play(container);
        record.Deck = container.Resolve<PlayerCards>().DeckCardsId();
    }
    record.Errors = log.Count(LogLevel::Error);
    for (const std::string& error : log.Messages(LogLevel::Error))
        ADD_FAILURE() << "logged: " << error;
    game.Step(5);
    return record;
}

// Two battle cards join the deck and are saved, as winning them would.
void WinTwoCards(Container& container)
{
    const std::vector<int> ids =
        container.Resolve<Cindervault::Storages::CardsConfigStorage>().GetAllMemoryCardsIdByLevel(0, 100);
    ASSERT_GE(ids.size(), 2u);
    auto& cards = container.Resolve<PlayerCards>();
    cards.DeckCardsId().push_back(ids[0]);
    cards.DeckCardsId().push_back(ids[1]);
    container.Resolve<Cindervault::SaveLoadLogic::SaveLoadManager>().SavePlayerCards(true);
}

// Gold is a large number with a magnitude suffix ("1K").
double GoldOf(const StartRecord& record)
{
    return Cindervault::Utils::BalanceConverterExtensions::GetNumberIncludingPrefix(record.Gold);
}

// Four starts of one player: the first asks for consent and plays the first quotes; the second shows
// nothing; a third finds a save of the game's earlier format and welcomes the player back with a gift; the
// fourth finds nothing left to migrate.
TEST(StartUpTest, FourStartsOverOneFolder)
{
    TestSupport::TempDir saves;

    SCOPED_TRACE("first start");
    const StartRecord first = PlayStart(saves.Path(), WinTwoCards);
    ASSERT_EQ(first.Deck.size(), 2u);
    EXPECT_EQ(first.Notices, std::vector<std::string>{"privacy"});
    EXPECT_TRUE(first.QuotesPlayed);
    {
        Prefs prefs(saves.Path() / Prefs::FileName);
        EXPECT_EQ(prefs.GetInt(PrefsNames::FirstOpen), 1);
        EXPECT_EQ(prefs.GetInt(PrefsNames::LastShowedQuotesLevel, -1), 0);
    }

    SCOPED_TRACE("second start");
    const StartRecord second = PlayStart(saves.Path());
    EXPECT_TRUE(second.Notices.empty());
    EXPECT_FALSE(second.QuotesPlayed);
    EXPECT_EQ(second.Gold, first.Gold);
    EXPECT_EQ(second.Crystals, first.Crystals);
    EXPECT_EQ(second.Deck, first.Deck);

    SCOPED_TRACE("third start, with a save of the earlier format");
    const std::filesystem::path oldSave = saves.Path() / "hand.data";
    std::ofstream(oldSave) << "old hand";
    const StartRecord third = PlayStart(saves.Path());
    EXPECT_FALSE(std::filesystem::exists(oldSave));
    EXPECT_EQ(third.Notices, (std::vector<std::string>{"reward", "privacy"}));
    EXPECT_EQ(third.RewardButtons, std::vector<std::vector<std::string>>{{"BtnCollect"}});
    EXPECT_DOUBLE_EQ(GoldOf(third), GoldOf(second) + 1000);
    EXPECT_EQ(third.Crystals, second.Crystals + 25);
    EXPECT_EQ(third.Deck, second.Deck);

    SCOPED_TRACE("fourth start");
    const StartRecord fourth = PlayStart(saves.Path());
    EXPECT_TRUE(fourth.Notices.empty()) << "no data migration runs, so no gift is offered";
    EXPECT_EQ(fourth.Gold, third.Gold) << "the gift was saved";
    EXPECT_EQ(fourth.Crystals, third.Crystals);
    EXPECT_EQ(fourth.Deck, third.Deck) << "the deck is kept";
}

// A player from before the card system: the data migration announces it with crystals, and the hero starts
// over with an empty deck.
TEST(StartUpTest, TheCardSystemMigrationAnnouncesItselfWithAGift)
{
    TestSupport::TempDir saves;
    const StartRecord before = PlayStart(saves.Path(), WinTwoCards);
    ASSERT_FALSE(before.Deck.empty());
    Prefs(saves.Path() / Prefs::FileName).SetInt(PrefsNames::GameUpdateVersion, 2);

    const StartRecord migrated = PlayStart(saves.Path());
    EXPECT_EQ(migrated.Notices, std::vector<std::string>{"reward"});
    EXPECT_EQ(migrated.RewardButtons,
              (std::vector<std::vector<std::string>>{{"BtnExit", "BtnContinue", "BtnDiscord"}}));
    EXPECT_EQ(migrated.Crystals, before.Crystals + 50);
    EXPECT_TRUE(migrated.Deck.empty());

    const StartRecord after = PlayStart(saves.Path());
    EXPECT_TRUE(after.Notices.empty());
    EXPECT_EQ(after.Crystals, migrated.Crystals) << "the gift was saved once the notice closed";
}

// A newer version is published: the start waits on the question until the player answers; Update opens
// the store page, and either answer lets the start go on.
TEST(StartUpTest, ANewerVersionAsksToUpdateAndTheStartGoesOnAfterEitherAnswer)
{
    for (const char* answer : {"BtnConfirm", "BtnCancel"})
    {
        SCOPED_TRACE(answer);
        TestSupport::TempDir saves;
        PlayStart(saves.Path());
        std::filesystem::create_directories(saves.Path() / "services");
        std::ofstream(saves.Path() / "services" / "remote-config-cache.json")
            << R"({"app_version": "999.0"})";

        LogCapture log;
        Harness::Settings settings;
        settings.Renderer = RendererKind::Null;
        settings.DataDir = saves.Path();
        Harness game(Game(), settings);
        ASSERT_TRUE(game.Started());
        const UI::UIWindow* question = nullptr;
        // The published version is read on a worker: frames wait on it as the real loop would.
        ASSERT_TRUE(game.WaitUntilReal(
            [&]
            {
                question = Boot(game).LoadingScreen()->ShownNotice();
                return question && question->IsShown();
            },
            std::chrono::seconds(20)));
        EXPECT_NE(game.Find("UiRoot/LoadingScreen/SmallSizeWindowsContainer")->ChildCount(), 0u);
        game.AdvanceSeconds(3);
        EXPECT_FALSE(Boot(game).IsStartUpComplete()) << "the start waits for the answer";
        const GameObject* button = TestSupport::FindUnder(question->Object(), answer);
        ASSERT_NE(button, nullptr);
        game.Tap(*button);
        ASSERT_TRUE(TestSupport::WaitForStartUpEnd(game));
        EXPECT_TRUE(Boot(game).IsStartUpComplete());
        EXPECT_EQ(TestSupport::Browser(game).Opened,
                  std::string(answer) == "BtnConfirm"
                      ? std::vector<std::string>{"https://cindervault.example/app"}
                      : std::vector<std::string>{});
        EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    }
}

double RedAt(const TextureImage& image, Vec2 p)
{
    return image.Pixels[(static_cast<int>(p.Y) * image.Width + static_cast<int>(p.X)) * 4];
}

// Lit (orange or light) pixels along the middle row of an object's rectangle.
int LitAcross(const TextureImage& image, const GameObject& object)
{
    const RectF bounds = object.Transform().WorldBounds();
    int lit = 0;
    for (float x = bounds.X; x < bounds.X + bounds.W; x += 1)
        lit += RedAt(image, {x, bounds.Y + bounds.H / 2}) > 200;
    return lit;
}

void Keep(const std::filesystem::path& file, const char* variable)
{
    if (const char* copy = std::getenv(variable); copy && *copy)
        std::filesystem::copy_file(file, copy, std::filesystem::copy_options::overwrite_existing);
}

// The first thing a player sees is the loading screen with the game's name; a tap anywhere on it reaches
// its skip button, the texts taking no touches.
TEST(StartUpTest, TheLoadingScreenShowsTheGamesNameAndTakesTapsAnywhere)
{
    Harness game(NewPlayerGame());
    ASSERT_TRUE(game.Started());
    game.Step(2);

    GameObject* name = game.Find("UiRoot/LoadingScreen/GameName");
    GameObject* skip = game.Find("UiRoot/LoadingScreen/SkipButton");
    ASSERT_NE(name, nullptr);
    ASSERT_NE(skip, nullptr);
    EXPECT_EQ(game.Find("Subtitle"), nullptr);
    int taps = 0;
    skip->GetComponent<Button>()->OnClick.AddListener([&taps] { ++taps; });
    game.Tap(*name);
    EXPECT_EQ(taps, 1);

    const auto file = game.DataDir() / "loading.png";
    ASSERT_TRUE(game.Screenshot(file));
    Keep(file, "CV_E2E_LOADING_PNG");
    TextureImage image;
    ASSERT_TRUE(PngFile::Load(file, image));
    ASSERT_EQ(image.Width, 540);
    ASSERT_EQ(image.Height, 960);
    EXPECT_GT(LitAcross(image, *name), 20);
    EXPECT_LT(RedAt(image, {5, 480}), 60);

    // The first start asks for consent over the screen; its OK takes the tap, not the skip button.
    ASSERT_TRUE(game.WaitUntil([&] { return TestSupport::NoticeButton(game) != nullptr; }, 10));
    game.AdvanceSeconds(1); // its show animation has played
    const auto privacy = game.DataDir() / "privacy.png";
    ASSERT_TRUE(game.Screenshot(privacy));
    Keep(privacy, "CV_E2E_PRIVACY_PNG");
    const GameObject* ok = TestSupport::NoticeButton(game);
    EXPECT_EQ(ok->Name(), "BtnOk");
    game.Tap(*ok);
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(game.WaitUntil([&] { return Boot(game).LoadingScreen()->ShownNotice() == nullptr; }, 2));
}

// A later start types the level's name in the middle of the screen.
TEST(StartUpTest, TheLevelNameIsTypedInTheMiddle)
{
    TestSupport::TempDir saves;
    PlayStart(saves.Path());

    Harness::Settings settings;
    settings.DataDir = saves.Path();
    Harness game(Game(), settings);
    ASSERT_TRUE(game.Started());
    const std::string levelName =
        game.App().GetContainer().Resolve<Cindervault::Storages::LocalizationConfigStorage>().GetText(
            "0_dungeon_name");
    GameObject* centre = game.Find("UiRoot/LoadingScreen/Center");
    ASSERT_NE(centre, nullptr);
    auto* text = centre->GetComponent<Text>();
    ASSERT_TRUE(game.WaitUntilReal([&] { return !levelName.empty() && text->GetText() == levelName; },
                                   std::chrono::seconds(10)));

    const auto file = game.DataDir() / "level_name.png";
    ASSERT_TRUE(game.Screenshot(file));
    Keep(file, "CV_E2E_LEVEL_NAME_PNG");
    TextureImage image;
    ASSERT_TRUE(PngFile::Load(file, image));
    EXPECT_GT(LitAcross(image, *centre), 20);
}

TEST(StartUpTest, TimePassesVirtuallyAndWaitsAreBoundedByGameTime)
{
    Harness::Settings settings;
    settings.Renderer = RendererKind::Null;
    Harness game([](Application& app) { app.CreateCanvas("Canvas"); }, settings);
    ASSERT_TRUE(game.Started());
    game.AdvanceSeconds(2);
    EXPECT_EQ(game.App().FrameCount(), 120);
    EXPECT_NEAR(game.App().Clock().Time(), 2.0, 1e-9);

    EXPECT_TRUE(game.WaitUntil([&] { return game.App().FrameCount() >= 150; }, 1));
    EXPECT_FALSE(game.WaitUntil([] { return false; }, 0.5));
    EXPECT_EQ(game.App().FrameCount(), 120 + 30 + 30);
}

} // namespace
