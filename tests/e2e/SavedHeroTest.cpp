/*
 * Plays a saved hero through damaged preferences and failing writes, and checks that the hero's
 * files survive. One game makes a known hero and closes; each case copies that folder, harms the
 * copy, starts a second game over it and compares the hero both in memory and in the files after
 * the game has closed. HeroIn reads a running game and HeroOnDisk decodes the files without one,
 * so a fault in either view shows against the same expected values. A second test lets writes fail
 * during play and counts the notices.
 */
#include "GameStart.h"

#include "engine/storage/Prefs.h"
#include "game/data/LocalizationConfigStorage.h"
#include "game/foundation/PrefsNames.h"
#include "game/player/cards/PlayerCards.h"
#include "game/player/profile/PlayerProfile.h"
#include "game/player/save/SaveRecordCodec.h"
#include "game/player/saveload/SaveLoadManager.h"
#include "game/player/saveload/SaveLoadSystem.h"
#include "game/ui/UIManager.h"
#include "game/windows/InfoPopup.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

using namespace Engine;
using TestSupport::Game;
using TestSupport::Harness;
using TestSupport::WaitForStart;

namespace
{

namespace fs = std::filesystem;
using Cindervault::GameLogic::Player::PlayerCards;
using Cindervault::GameLogic::Player::PlayerProfile;
using Cindervault::GlobalEnums::ResourceType;
using Cindervault::Utils::PrefsNames;

std::vector<std::uint8_t> ReadBytes(const fs::path& file)
{
    // A missing file gives an empty vector and no error, because a stream that did not open reads
    // as already at its end.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void RunSql(const fs::path& file, const char* sql)
{
    // The statement runs straight on the store's file, so no game may have it open. A failed
    // ASSERT leaves only this helper; the calling case goes on with the mark of failure.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

void RemovePrefs(const fs::path& root)
{
    // SQLite may keep recent pages in the two side files. Left beside a replaced main file, they
    // could bring old values back and undo the damage the case wants.
    for (const char* suffix : {"", "-wal", "-shm"})
        fs::remove(root / (std::string(Prefs::FileName) + suffix));
}

struct Hero
{
    // Name and the amounts are copies, so a Hero stays valid after the game it was read from is
    // gone. Gold is text because the profile keeps it in shortened form.
    std::string Name;
    std::string Gold;
    int Crystals = 0;
    std::vector<std::int32_t> Deck;
};

Hero HeroIn(Harness& game)
{
    auto& container = game.App().GetContainer();
    auto& profile = container.Resolve<PlayerProfile>();
    return {profile.GetProfileSaveData()->PlayerName, profile.GoldAmount(), profile.CrystalsAmount(),
            container.Resolve<PlayerCards>().DeckCardsId()};
}

Hero HeroOnDisk(const fs::path& root)
{
    // Decodes both files with the game's own codec. The profile and the cards are separate files,
    // so one can be lost while the other is intact.
    const auto profile = Cindervault::SaveLoadLogic::DeserializeProfile(ReadBytes(root / "PlayerData.save"));
    const auto cards =
        Cindervault::SaveLoadLogic::DeserializePlayerCards(ReadBytes(root / "PlayerCards.save"));
    // One unreadable file is enough for an empty hero, whose blank name can never match the known
    // one.
    if (!profile || !cards)
        return {};
    return {profile->PlayerName, profile->GoldAmount, profile->CrystalsAmount, cards->DeckCardsId};
}

void ExpectSameHero(const Hero& actual, const Hero& expected)
{
    EXPECT_EQ(actual.Name, expected.Name);
    EXPECT_EQ(actual.Gold, expected.Gold);
    EXPECT_EQ(actual.Crystals, expected.Crystals);
    EXPECT_EQ(actual.Deck, expected.Deck);
}

// A hero a player has played for a while: named, with gold and crystals earned, saved on quit.
Hero MakeKnownHero(const fs::path& root)
{
    Harness::Settings settings;
    settings.Renderer = RendererKind::Null;
    settings.DataDir = root;
    Harness game(Game(), settings);
    WaitForStart(game);
    auto& profile = game.App().GetContainer().Resolve<PlayerProfile>();
    profile.GetProfileSaveData()->PlayerName = "Kestrel";
    profile.ChangeResource(ResourceType::Gold, "1234", false);
    profile.ChangeResource(ResourceType::Crystals, "77", false);
    // The result is built while the game still runs; the game then closes as the function returns,
    // and that close leaves the files the tests copy.
    return HeroIn(game);
}

// Whatever happens to the preference store, a start that finds the save files plays the hero in them and
// writes nothing else over them; where the store cannot be written, the player is told once.
TEST(SavedHeroTest, TheSavedHeroSurvivesAnyDamageToThePreferences)
{
    TestSupport::TempDir known;
    const Hero hero = MakeKnownHero(known.Path());
    // The 1234 added to a new profile reads back as 1.234K. Both sides of the later comparisons
    // use this form, so they compare as plain text.
    ASSERT_EQ(hero.Gold, "1.234K");
    ExpectSameHero(HeroOnDisk(known.Path()), hero);

    struct Case
    {
        const char* Name;
        std::function<void(const fs::path&)> Damage;
        // True just for the two cases in which the store cannot be written: a folder in its place
        // and the full disk. Damage that the game can replace is repaired without a word.
        bool IsNoticeShown;
        // Here the harm is a limit held while the game runs, not a change to the files, so this
        // case's Damage does nothing.
        bool IsDiskFull = false;
    };
    const fs::path prefsName = Prefs::FileName;
    const Case cases[] = {
        {"damaged",
         [&](const fs::path& root)
         {
             RemovePrefs(root);
             std::ofstream(root / prefsName, std::ios::binary) << std::string(4096, '\x5a');
         },
         false},
        {"emptied",
         [&](const fs::path& root)
         {
             RemovePrefs(root);
             std::ofstream(root / prefsName, std::ios::binary | std::ios::trunc);
         },
         false},
        {"deleted", [&](const fs::path& root) { RemovePrefs(root); }, false},
        {"replaced by a folder",
         [&](const fs::path& root)
         {
             RemovePrefs(root);
             // The inner folder makes the obstacle non-empty, so a plain file removal cannot clear
             // it out of the way.
             fs::create_directories(root / prefsName / "inside");
         },
         true},
        {"First Open not a number",
         [&](const fs::path& root)
         { RunSql(root / prefsName, "UPDATE prefs SET value = 'yes' WHERE key = 'First Open'"); },
         false},
        {"First Open zero",
         [&](const fs::path& root)
         { RunSql(root / prefsName, "UPDATE prefs SET value = 0 WHERE key = 'First Open'"); },
         false},
        {"a full disk", [](const fs::path&) {}, true, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        TestSupport::TempDir copy;
        fs::copy(known.Path(), copy.Path(),
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        c.Damage(copy.Path());
        {
            // Declared before the game and therefore destroyed after it: the limit still holds
            // while the game closes and makes its last saves.
            std::optional<TestSupport::ScopedFileSizeLimit> full;
            if (c.IsDiskFull)
                full.emplace(0);
            Harness::Settings settings;
            settings.Renderer = RendererKind::Null;
            settings.DataDir = copy.Path();
            Harness game(Game(), settings);
            WaitForStart(game);
            ExpectSameHero(HeroIn(game), hero);
            // Expected even when nothing can be written, since the value is asked of the running
            // game's preferences and not of the file.
            EXPECT_EQ(game.App().Preferences().GetInt(PrefsNames::FirstOpen), 1)
                << "stored again for the starts to come";

            auto& container = game.App().GetContainer();
            auto* notice =
                container.Resolve<Cindervault::UI::UIManager>().GetWindow<Cindervault::UI::InfoPopup>();
            const bool isNoticeShown = notice && notice->IsShown();
            EXPECT_EQ(isNoticeShown, c.IsNoticeShown) << "told once that progress will not be kept";
            if (isNoticeShown)
            {
                // The title is compared because the popup type can carry other messages; being
                // shown is not enough to know it for this notice.
                EXPECT_EQ(notice->GetParts().TitleText->GetText(),
                          container.Resolve<Cindervault::Storages::LocalizationConfigStorage>().GetText(
                              "label_progress_not_saved_title"));
            }
        }
        // Checked after the inner block has closed the game, so its saves on quit are covered too.
        ExpectSameHero(HeroOnDisk(copy.Path()), hero);
    }
}

} // namespace

namespace
{

// The disk fills up while the hero plays: the player hears of it once, however many saves fail.
TEST(SavedHeroTest, SavesThatStartFailingDuringPlayAreToldOnce)
{
    Harness::Settings settings;
    settings.Renderer = RendererKind::Null;
    Harness game(Game(), settings);
    WaitForStart(game);
    auto& container = game.App().GetContainer();
    auto& windows = container.Resolve<Cindervault::UI::UIManager>();
    // Looks the popup up at each call, since it may not exist before the first notice; a null
    // window counts as not shown.
    auto isNoticeShown = [&]
    {
        auto* notice = windows.GetWindow<Cindervault::UI::InfoPopup>();
        return notice && notice->IsShown();
    };
    ASSERT_FALSE(isNoticeShown());
    auto& system = container.Resolve<Cindervault::SaveLoadLogic::SaveLoadSystem>();
    {
        TestSupport::ScopedFileSizeLimit full(0);
        auto& profile = container.Resolve<PlayerProfile>();
        profile.ChangeResource(ResourceType::Gold, "5", false);
        // The write is made outside the game's own clock, so the wait is in real time. Only then
        // does the advance below give the popup its time to appear.
        ASSERT_TRUE(game.WaitUntilReal([&] { return system.ProfileWriter().FailedCount() == 1; },
                                       std::chrono::seconds(5)));
        game.AdvanceSeconds(0.6);
        EXPECT_TRUE(isNoticeShown());
        // The first notice has to be closed, or the last check could not tell it from a second
        // one.
        game.Tap(*game.Find("BtnOk"));
        EXPECT_TRUE(game.WaitUntil([&] { return !isNoticeShown(); }, 2));
        profile.ChangeResource(ResourceType::Gold, "5", false);
        ASSERT_TRUE(game.WaitUntilReal([&] { return system.ProfileWriter().FailedCount() == 2; },
                                       std::chrono::seconds(5)));
        // The same 0.6 seconds that sufficed for the first notice, so a second would be up by now.
        game.AdvanceSeconds(0.6);
    }
    EXPECT_FALSE(isNoticeShown()) << "told once";
}

} // namespace
