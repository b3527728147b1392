/*
 * Table-driven checks of the small text helpers: durations, localization keys made from enum
 * values, language codes, and lists of ids kept as text in the preferences store. Most cases are
 * plain input and output pairs. The id list tests use a real store in a temporary directory and
 * also read the log, because a damaged entry is meant to be reported and skipped, not to stop the
 * load.
 */
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "game/foundation/GlobalEnums.h"
#include "game/foundation/LocalizationExtensions.h"
#include "game/foundation/PlayerPrefsExtensions.h"
#include "game/foundation/PrefsNames.h"
#include "game/foundation/StringExtensions.h"
#include "game/foundation/TimeHelper.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace Cindervault::Utils;
using namespace Cindervault::GlobalEnums;

namespace
{

TEST(TimeHelperTest, ShowsTheTwoHighestUnits)
{
    struct Case
    {
        int Seconds;
        const char* Expected;
    };
    // The highest unit that is not zero is shown with the one below it, and anything lower is cut
    // off, not rounded: 3661 loses its last second, and 172799, one second short of two days, is
    // still 1d 23h. When the second unit is zero the space after the first stays, as in "1min ".
    const Case cases[] = {
        {59, "59sec"},     {61, "1min 1sec"}, {60, "1min "},    {3600, "1h "},
        {3661, "1h 1min"}, {86400, "1d "},    {90061, "1d 1h"}, {172799, "1d 23h"},
        {1, "1sec"},       {0, ""},           {-5, ""},         {7260, "2h 1min"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TimeHelper::ToTimeFormat(c.Seconds), c.Expected) << c.Seconds << " s";
}

TEST(TimeHelperTest, UnitsComeInTheLanguagesOwnWordsAndABrokenOneStillReads)
{
    // The units are given from day down to second, and {0} marks where the number goes, so a
    // language can place it freely. 80 seconds become one minute and twenty seconds.
    TimeHelper::Units japanese{"{0}日", "{0}時間", "{0}分", "{0}秒"};
    EXPECT_EQ(TimeHelper::ToTimeFormat(80, japanese), "1分 20秒");
    EXPECT_EQ(TimeHelper::ToTimeFormat(90061, japanese), "1日 1時間");
    // The placeholder is replaced wherever it occurs, not just the first time.
    EXPECT_EQ(TimeHelper::FormatUnit("{0} s ({0})", 3), "3 s (3)");
    EXPECT_EQ(TimeHelper::FormatUnit("{1} s", 3), "{1} s") << "no placeholder, no number, no crash";
}

TEST(StringExtensionsTest, EnumValuesBecomeLocalizationKeys)
{
    struct Case
    {
        std::string Actual;
        const char* Expected;
    };
    // The key is the enum's type name and the value's name, both in lower case with an underscore
    // between words: GutPunch of DebuffType gives debuff_type_gut_punch. A number without a name
    // is put straight after the type, with no underscore, so the caller still gets a string that
    // shows the odd value.
    const Case cases[] = {
        {StringExtensions::ConvertToString(PlayerAttributeType::Mana), "player_attribute_type_mana"},
        {StringExtensions::ConvertToString(CardType::Npc), "card_type_npc"},
        {StringExtensions::ConvertToString(DebuffType::GutPunch), "debuff_type_gut_punch"},
        {StringExtensions::ConvertToString(DropZoneType::MerchantShopBuy),
         "drop_zone_type_merchant_shop_buy"},
        {StringExtensions::ConvertToString(PanelType::UltimatePanel), "panel_type_ultimate_panel"},
        {StringExtensions::ConvertToString(static_cast<CardType>(999)), "card_type999"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.Actual, c.Expected);
}

TEST(StringExtensionsTest, EmptyMeansMissingOrWithoutCharacters)
{
    EXPECT_TRUE(StringExtensions::IsEmpty(std::string()));
    EXPECT_TRUE(StringExtensions::IsEmpty(std::optional<std::string>()));
    // The cast gives the null pointer a string type, which selects the overload for C strings.
    EXPECT_TRUE(StringExtensions::IsEmpty(static_cast<const char*>(nullptr)));
    // A space counts as a character: the text is not trimmed before the test.
    EXPECT_FALSE(StringExtensions::IsEmpty(std::string(" ")));
}

TEST(LocalizationExtensionsTest, DeviceLanguagesMapToTheShippedLanguages)
{
    struct Case
    {
        const char* System;
        const char* Code;
    };
    // Several device languages can share one shipped language, as be, ru and uk do. One without a
    // translation, such as pt, falls back to en_US.
    const Case cases[] = {
        {"be", "uk_UA"}, {"ru", "uk_UA"}, {"uk", "uk_UA"}, {"de", "de_DE"}, {"fr", "fr_FR"}, {"it", "it_IT"},
        {"ja", "ja_JP"}, {"ko", "ko_KR"}, {"es", "es_ES"}, {"en", "en_US"}, {"pt", "en_US"}, {"", "en_US"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LocalizationExtensions::ToLanguageCode(c.System), c.Code) << c.System;

    EXPECT_TRUE(LocalizationExtensions::IsAsianLanguage("ja_JP"));
    EXPECT_TRUE(LocalizationExtensions::IsAsianLanguage("ko_KR"));
    EXPECT_FALSE(LocalizationExtensions::IsAsianLanguage("en_US"));
}

class IdListTest : public ::testing::Test
{
protected:
    // Must stay declared before the store: the store's path is taken from it, and members are
    // destroyed in reverse order, so the store goes before its directory.
    TestSupport::TempDir _dir;
    Engine::Prefs _prefs{_dir.Path() / "prefs.sqlite"};
};

TEST_F(IdListTest, ListsRoundTripThroughTheStore)
{
    // The last list holds both ends of the int range. The lowest is written as a subtraction
    // because the literal 2147483648 does not fit an int.
    const std::vector<std::vector<int>> lists = {{3, -1, 12}, {}, {0}, {2147483647, -2147483647 - 1}};
    const char* stored[] = {"3,-1,12", "", "0", "2147483647,-2147483648"};
    for (size_t i = 0; i < lists.size(); ++i)
    {
        // The same key is reused for each list, so a save also has to replace what the one before
        // it left.
        PlayerPrefsExtensions::SaveToPlayerPrefs(_prefs, lists[i], PrefsNames::PassedRoomsList);
        EXPECT_EQ(_prefs.GetString(PrefsNames::PassedRoomsList), stored[i]);
        EXPECT_EQ(PlayerPrefsExtensions::LoadIntListPlayerPrefs(_prefs, PrefsNames::PassedRoomsList),
                  lists[i]);
    }
    EXPECT_TRUE(PlayerPrefsExtensions::LoadIntListPlayerPrefs(_prefs, PrefsNames::QueuedQuestsList).empty())
        << "a missing key is an empty list";
}

// A damaged piece loses that one id, logged with the key, and the start-up that reads the list goes on.
TEST_F(IdListTest, DamagedPiecesAreLoggedAndSkipped)
{
    struct Case
    {
        const char* Stored;
        std::vector<int> Expected;
        size_t Errors;
    };
    // Pieces are split at commas only and trimmed, and a leading plus is accepted. A piece must be
    // a number as a whole: 1.5 is dropped, not read as 1, and 99999999999 is dropped because it
    // does not fit an int. A lone comma makes two empty pieces and so two errors, while "a;b" is a
    // single bad piece.
    const Case cases[] = {
        {" 4 , +5,-6 ", {4, 5, -6}, 0}, {"1,,2", {1, 2}, 1}, {"1,x,3", {1, 3}, 1}, {"1.5,2", {2}, 1},
        {"99999999999,7", {7}, 1},      {",", {}, 2},        {"a;b", {}, 1},
    };
    for (const auto& c : cases)
    {
        _prefs.SetString(PrefsNames::CompletedQuestsList, c.Stored);
        // Opened for each case, so the error count belongs to this one string.
        Engine::LogCapture log;
        EXPECT_EQ(PlayerPrefsExtensions::LoadIntListPlayerPrefs(_prefs, PrefsNames::CompletedQuestsList),
                  c.Expected)
            << '"' << c.Stored << '"';
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), c.Errors) << '"' << c.Stored << '"';
        if (c.Errors > 0)
        {
            EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Completed Quests List"));
        }
    }
}

} // namespace
