/*
 * Checks how texts are found by key and language, for the interface tables and for the dialogue
 * table. The interface tests call Configure themselves after the fixture has set valid texts,
 * while the dialogue fixture also loads its table and connects a callback for the player's name.
 * Further cases cover keys built from enum values, loads that fail without losing the earlier
 * texts, and names that contain markup.
 */
#include "DataTestSupport.h"

#include "engine/text/RichText.h"
#include "game/data/ConfigError.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Cindervault::Storages;
using namespace Cindervault::GlobalEnums;
using DataTestSupport::FakeConfigs;

namespace
{

// One Configure call of the Localization storage reads these five tables as a single set of keys.
// An empty text for one of them fails the load, so a test has to supply them all.
const char* const InterfaceTables[] = {"Localization", "Localization_CardsMonsters",
                                       "Localization_CardsArmor", "Localization_CardsWeapons",
                                       "Localization_CardsOther"};

// Leaves the tables set but not loaded, so a test can look at the state before Configure or swap a
// text first.
class LocalizationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Runs before the two specific Set calls, which replace the empty arrays; in the other
        // order it would wipe out their rows.
        for (const char* name : InterfaceTables)
            configs.Set(name, "[]");
        configs.Set("Localization", R"([
            {"key": "hello", "en_US": "Hello", "fr_FR": "Bonjour", "ja_JP": "Konnichiwa", "uk_UA": "Pryvit"},
            {"key": "only_english", "en_US": "English", "fr_FR": ""},
            {"key": "drop_zone_type_merchant_shop_buy", "en_US": "Buy"}
        ])");
        // A blank key cannot be asked for, but it does not break the load either.
        configs.Set("Localization_CardsOther",
                    R"([{"key": "card_type_npc", "en_US": "Character"}, {"key": ""}])");
    }

    FakeConfigs configs;
};

TEST_F(LocalizationTest, ColumnsByLanguageWithoutFallbackForEmptyColumns)
{
    // Before the load a lookup gives an empty text and does not throw.
    EXPECT_EQ(configs.Localization.GetText("hello"), "") << "nothing loaded yet";
    configs.Localization.Configure();

    // An unrecognized language id falls back to English: pt_BR gives "Hello", and so does FR_fr,
    // as ids match case-sensitively. A recognized language does not fall back, so only_english is
    // empty in fr_FR, where the column is blank, and in de_DE, where the row has no such column.
    const struct
    {
        const char* Language;
        const char* Key;
        const char* Expected;
    } cases[] = {
        {"en_US", "hello", "Hello"},
        {"fr_FR", "hello", "Bonjour"},
        {"uk_UA", "hello", "Pryvit"},
        {"pt_BR", "hello", "Hello"},
        {"FR_fr", "hello", "Hello"},
        {"fr_FR", "only_english", ""},
        {"de_DE", "only_english", ""},
        {"en_US", "missing", ""},
        {"en_US", "", ""},
        {"en_US", "card_type_npc", "Character"},
    };
    for (const auto& c : cases)
    {
        // Switching the language takes effect on the loaded rows, with no new Configure.
        configs.Localization.SetLanguageId(c.Language);
        EXPECT_EQ(configs.Localization.GetText(c.Key), c.Expected) << c.Language << " " << c.Key;
    }

    configs.Localization.SetLanguageId("fr_FR");
    // The second argument picks a language for this call alone, and an empty one means the current
    // language. The current id is still fr_FR afterwards.
    EXPECT_EQ(configs.Localization.GetText("hello", "ja_JP"), "Konnichiwa");
    EXPECT_EQ(configs.Localization.GetText("hello", ""), "Bonjour");
    EXPECT_EQ(configs.Localization.CurrentLanguageID(), "fr_FR");
    // No row gives an empty text, so a failed row search can be passed straight in.
    EXPECT_EQ(configs.Localization.GetValueByLanguageId(nullptr, "en_US"), "");
}

TEST_F(LocalizationTest, EnumValuesHaveKeys)
{
    configs.Localization.Configure();
    // The two keys come from different tables, Localization and Localization_CardsOther, which
    // shows that enum lookups search the joined set.
    EXPECT_EQ(configs.Localization.GetTextByEnum(DropZoneType::MerchantShopBuy), "Buy");
    EXPECT_EQ(configs.Localization.GetTextByEnum(CardType::Npc), "Character");

    // A key is the type name and the member name in snake case. A run of capitals is not split, so
    // UIOrderPriority starts with uiorder. The value 42 has no member name, so its digits follow
    // the type name directly, as in card_type42.
    const struct
    {
        std::string Actual;
        const char* Expected;
    } keys[] = {
        {ToLocalizationKey(PlayerAttributeType::Mana), "player_attribute_type_mana"},
        {ToLocalizationKey(DebuffType::GutPunch), "debuff_type_gut_punch"},
        {ToLocalizationKey(PanelType::UltimatePanel), "panel_type_ultimate_panel"},
        {ToLocalizationKey(CardRarityType::Common), "card_rarity_type_common"},
        {ToLocalizationKey(UIOrderPriority::PriorityVeryLow), "uiorder_priority_priority_very_low"},
        {ToLocalizationKey(static_cast<CardType>(42)), "card_type42"},
    };
    for (const auto& k : keys)
        EXPECT_EQ(k.Actual, k.Expected);
}

TEST_F(LocalizationTest, BrokenInterfaceTablesFailTheLoadAndKeepThePreviousTexts)
{
    // A good load has to come first, or there would be no previous texts to keep.
    configs.Localization.Configure();
    // Rows count from 0, and a null key is treated like an absent one. A key may not repeat even
    // across tables: "hello" in the weapons table is reported together with its first place in
    // Localization.
    const struct
    {
        const char* Table;
        const char* Text;
        const char* Message;
    } cases[] = {
        {"Localization_CardsArmor", "", "table \"Configs/Localization_CardsArmor\" is missing or empty"},
        {"Localization_CardsArmor", R"([{"en_US": "x"}])",
         "table \"Configs/Localization_CardsArmor\", row 0: the row has no \"key\""},
        {"Localization_CardsArmor", R"([{"key": null}])",
         "table \"Configs/Localization_CardsArmor\", row 0: the row has no \"key\""},
        {"Localization_CardsWeapons", R"([{"key": "a"}, {"key": "hello"}])",
         "table \"Configs/Localization_CardsWeapons\", row 1, key \"key\": \"hello\" repeats (first in table "
         "\"Configs/Localization\", row 0)"},
    };
    for (const auto& c : cases)
    {
        // Copied before Set overwrites it and put back at the end of the turn, so one table at a
        // time is broken.
        const std::string saved = configs.Texts["Configs/" + std::string(c.Table)];
        configs.Set(c.Table, c.Text);
        try
        {
            configs.Localization.Configure();
            ADD_FAILURE() << c.Message;
        }
        catch (const ConfigError& error)
        {
            EXPECT_EQ(std::string(error.what()), c.Message);
        }
        // The failed load must not have replaced or cleared the rows of the good one.
        EXPECT_EQ(configs.Localization.GetText("hello"), "Hello");
        configs.Set(c.Table, saved);
    }
}

// Loads the dialogue table and keeps playerName as a member, so a test can change the name between
// lookups.
class DialogueLocalizationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // "greet" stands twice and the first row wins; unlike the interface tables, this table may
        // repeat a key.
        configs.Set("DialogueLocalization", R"([
            {"key": "greet", "en_US": "Hi {[PLAYER_NAME]}, {[PLAYER_NAME]}!", "fr_FR": "Salut {[PLAYER_NAME]}"},
            {"key": "greet", "en_US": "second row"},
            {"key": "plain", "en_US": "No name here", "de_DE": ""}
        ])");
        configs.DialogueLocalization.Configure();
        // The callback reads playerName when a text is asked for, so a later change shows without
        // another call. It captures the fixture and must not be called after the fixture is gone.
        configs.DialogueLocalization.InitializeGlobalParameters(
            std::make_shared<LocalizationGlobalParametersManager>([this] { return playerName; }));
    }

    FakeConfigs configs;
    std::string playerName = "Ann";
};

TEST_F(DialogueLocalizationTest, PlayerNameIsPutIntoEveryPlaceholder)
{
    // An empty name still removes the placeholder, giving "Hi , !". A name that is itself the
    // placeholder is put in once and not expanded again.
    const struct
    {
        const char* Language;
        const char* Name;
        const char* Key;
        const char* Expected;
    } cases[] = {
        {"en_US", "Ann", "greet", "Hi Ann, Ann!"},
        {"fr_FR", "Ann", "greet", "Salut Ann"},
        {"pt_BR", "Bo", "greet", "Hi Bo, Bo!"},
        {"en_US", "", "greet", "Hi , !"},
        {"en_US", "Ann", "plain", "No name here"},
        {"de_DE", "Ann", "plain", ""},
        {"en_US", "Ann", "missing", ""},
        {"fr_FR", "{[PLAYER_NAME]}", "greet", "Salut {[PLAYER_NAME]}"},
    };
    for (const auto& c : cases)
    {
        configs.DialogueLocalization.SetLanguageId(c.Language);
        playerName = c.Name;
        EXPECT_EQ(configs.DialogueLocalization.GetText(c.Key), c.Expected) << c.Language << " " << c.Name;
    }
}

// The player's name is the player's own text: in a label it must show exactly as typed and style nothing,
// neither itself nor the dialogue around it.
TEST_F(DialogueLocalizationTest, TagsInThePlayerNameShowAsTyped)
{
    // The French text has a single placeholder at its end, so the expected label is simply "Salut
    // " and the name.
    configs.DialogueLocalization.SetLanguageId("fr_FR");
    // The names cover closed tags, a tag left open, a closing tag that fits the surrounding one, a
    // lone bracket and doubled brackets.
    const char* names[] = {"<b>Al</b>", "<color=red>Red", "<size=300>Big</size>", "</i>", "a<", "<<i>>",
                           "<>"};
    for (const char* name : names)
    {
        playerName = name;
        // The outer italics give a name such as "</i>" something to close: if it worked as a tag,
        // the italics would end too early.
        const std::string markup = "<i>" + configs.DialogueLocalization.GetText("greet") + "</i> end";
        EXPECT_EQ(Engine::RichText::PlainText(markup),
                  Engine::RichText::DecodeUtf8(std::string("Salut ") + name + " end"))
            << name;
        const auto runs = Engine::RichText::Parse(markup);
        // One run for the italic line and one for " end". A name that took effect as markup would
        // change the styles or the split; the indexing below needs both runs.
        ASSERT_EQ(runs.size(), 2u) << name;
        EXPECT_TRUE(runs[0].Italic && !runs[0].Bold && !runs[0].TintColor && !runs[0].Size) << name;
        EXPECT_FALSE(runs[1].Italic) << name;
    }
}

// Uses no fixture, because DialogueLocalizationTest already loads the table in SetUp.
TEST(DialogueLocalizationBeforeLoadTest, TextsAreEmpty)
{
    FakeConfigs configs;
    EXPECT_EQ(configs.DialogueLocalization.GetText("greet"), "");
    EXPECT_EQ(configs.DialogueLocalization.CurrentLanguageID(), "en_US");
    EXPECT_EQ(configs.Localization.CurrentLanguageID(), "en_US");
}

} // namespace
