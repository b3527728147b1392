/*
 * Applies each cheat the way the cheat panel would, with typed text or a dropdown position, and
 * reads the outcome from the player's profile, vitals, preferences or save files. A cheat is made,
 * injected from the rig's container and then applied; the container also supplies the fake message
 * service. The rig works in a temporary folder, so the save tests can look at real files. Many
 * tests run a table of inputs, writing the starting value anew for each unless a comment says that
 * the cases build on one another. Text that cannot be read as a number must leave everything as it
 * was.
 */
#include "game/cheats/CheatAddResource.h"
#include "game/cheats/CheatClearBossSave.h"
#include "game/cheats/CheatClearPassedRooms.h"
#include "game/cheats/CheatClearQuests.h"
#include "game/cheats/CheatClearTutorialStage.h"
#include "game/cheats/CheatCommand.h"
#include "game/cheats/CheatDisableSave.h"
#include "game/cheats/CheatForceSave.h"
#include "game/cheats/CheatGetDamage.h"
#include "game/cheats/CheatLevelUp.h"
#include "game/cheats/CheatPassAllRooms.h"
#include "game/cheats/CheatQuestById.h"
#include "game/cheats/CheatRefillAttribute.h"
#include "game/foundation/PrefsNames.h"
#include "game/foundation/modules/IFloatingMessageService.h"
#include "game/foundation/signals/QuestSignals.h"
#include "game/playerb/PlayerBRig.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace CheatsTests
{
namespace
{

using namespace PlayerBTesting;
using namespace Cindervault::Cheats;
using Cindervault::Utils::PrefsNames;

// Bound into the rig's container in place of the on-screen service, so a test can compare the
// messages in the order they were sent.
struct FakeMessages final : Utils::Modules::IFloatingMessageService
{
    void ShowFloatingMessage(const std::string& message) override { Shown.push_back(message); }
    std::vector<std::string> Shown;
};

// Level 1 holds rooms 4, 0 and 9 in this order; level 2 has none.
const char* RoomTable = R"([
 {"level_id": 1, "room_id": 4, "room_type_info": "{\"room_type\":0}", "room_back_key": "b", "card_back_key": "c", "arrows": []},
 {"level_id": 1, "room_id": 0, "room_type_info": "{\"room_type\":0}", "room_back_key": "b", "card_back_key": "c", "arrows": []},
 {"level_id": 1, "room_id": 9, "room_type_info": "{\"room_type\":0}", "room_back_key": "b", "card_back_key": "c", "arrows": []}
])";

struct CheatCommandsTest : testing::Test
{
    // The profile must be loaded before the vitals are initialised; the tests then start with
    // health at 100 and mana at 10.
    CheatCommandsTest()
    {
        Rig.LoadPlayer(true);
        Rig.Vitals().Initialize();
    }

    // Injection has to come before Apply, since the cheat gets its services from the container.
    // Each call makes a new cheat, so nothing is carried over from the one before.
    template <typename T> T Made()
    {
        T cheat;
        cheat.Inject(Rig.Ioc);
        return cheat;
    }
    // The first of the pair is the current value, as text; the second is the maximum.
    std::string Health() { return Rig.Vitals().GetAttributeCurMax(PlayerAttributeType::Health).first; }
    // Not the opposite of AnyFileExists: with just one file on disk this is false and the other
    // true. Use this to prove that a save was complete and the other, negated, to prove that
    // nothing was written.
    bool BothFilesExist() const
    {
        return std::filesystem::exists(Dir.Path() / "PlayerData.save") &&
               std::filesystem::exists(Dir.Path() / "PlayerCards.save");
    }
    bool AnyFileExists() const
    {
        return std::filesystem::exists(Dir.Path() / "PlayerData.save") ||
               std::filesystem::exists(Dir.Path() / "PlayerCards.save");
    }

    // The order of these members matters. The rig takes the folder's path and a reference to the
    // messages, so both must be built before it, and being destroyed in reverse order they also
    // outlive it.
    TempDir Dir;
    FakeMessages Messages;
    PlayerBRig Rig{Dir.Path(), {{"Configs/LevelRooms", RoomTable}}, [this](Engine::Container& ioc) {
                       ioc.BindInstance(Messages).As<Utils::Modules::IFloatingMessageService>();
                   }};
};

TEST(CheatCommandShape, IntegersTakeAnOptionalSignAndNothingElse)
{
    struct Case
    {
        const char* Typed;
        std::optional<int> Expected;
    };
    // The whole text must be a number: "1.5" is not cut to 1 and " 3" is refused for its blank.
    // Empty text gives no value rather than 0, so a caller can tell it from a typed zero.
    for (const Case c : {Case{"3", 3}, Case{"-7", -7}, Case{"+12", 12}, Case{"", std::nullopt},
                         Case{"abc", std::nullopt}, Case{"1.5", std::nullopt}, Case{" 3", std::nullopt},
                         Case{"--1", std::nullopt}, Case{"+-1", std::nullopt}, Case{"++1", std::nullopt}})
        EXPECT_EQ(CheatCommand::ParseInt(c.Typed), c.Expected) << c.Typed;
}

TEST(CheatCommandShape, DropdownOptionsFollowTheNumbersLessTheLeftOut)
{
    // The list is what the player sees, so a cheat applied by position depends on this order.
    EXPECT_EQ(CheatCommand::NamesOf(CheatRefillAttribute().Options()),
              (std::vector<std::string>{"None", "Health", "Mana", "Energy"}));
}

TEST_F(CheatCommandsTest, AddCrystalsTakesALargeNumberAndNeverGoesBelowZero)
{
    struct Case
    {
        int Start;
        const char* Typed;
        int Expected;
    };
    // 10 less 999 would be -989 and is held at 0; "1.5K" reads as 1500 and gives 1510. Text that
    // does not parse leaves the 10 alone.
    for (const Case c : {Case{10, "-999", 0}, Case{10, "1.5K", 1510}, Case{10, "5", 15}, Case{10, "", 10},
                         Case{10, "abc", 10}, Case{10, "1.2.3", 10}, Case{10, "--5", 10}})
    {
        // Written straight into the save, so a case does not inherit the total of the one before.
        Rig.Save().CrystalsAmount = c.Start;
        Made<CheatAddCrystals>().Apply(c.Typed);
        EXPECT_EQ(Rig.Profile->CrystalsAmount(), c.Expected) << c.Typed;
    }
}

TEST_F(CheatCommandsTest, AddGoldAddsWithLargeNumberArithmetic)
{
    struct Case
    {
        const char* Start;
        const char* Typed;
        const char* Expected;
    };
    // Gold is kept as text: 1K less 500 is written back as "500", without the suffix. Bad input
    // must leave the stored "1K" exactly as it was.
    for (const Case c : {Case{"1K", "-500", "500"}, Case{"0", "500", "500"}, Case{"1K", "abc", "1K"},
                         Case{"1K", "", "1K"}, Case{"1K", "1.2.3", "1K"}})
    {
        Rig.Save().GoldAmount = c.Start;
        Made<CheatAddGold>().Apply(c.Typed);
        EXPECT_EQ(Rig.Profile->GoldAmount(), c.Expected) << c.Start << " + " << c.Typed;
    }
}

TEST_F(CheatCommandsTest, GetDamageTakesOnlyANonNegativeAmount)
{
    struct Case
    {
        const char* Typed;
        const char* Expected;
    };
    // One cheat serves all cases. After the refused inputs, 30 brings 100 down to 70 and "+10"
    // brings it to 60; "0" is valid but takes nothing.
    auto cheat = Made<CheatGetDamage>();
    // Health starts full at 100; each case starts where the last one left it. The killing blow goes
    // through the hero's death, which leaves health at 1 for the death window.
    for (const Case c : {Case{"abc", "100"}, Case{"-5", "100"}, Case{"", "100"}, Case{"1.2.3", "100"},
                         Case{"30", "70"}, Case{"+10", "60"}, Case{"0", "60"}, Case{"1K", "1"}})
    {
        cheat.Apply(c.Typed);
        EXPECT_EQ(Health(), c.Expected) << c.Typed;
    }
}

TEST_F(CheatCommandsTest, ChangeSaveEnabledFlipsTheCheatSwitchAndSaysWhichWay)
{
    auto cheat = Made<CheatDisableSave>();
    cheat.Apply();
    EXPECT_FALSE(Rig.Manager->IsCheatSaveEnabled());
    // The same call flips the switch back, so the two messages must come in this order.
    cheat.Apply();
    EXPECT_TRUE(Rig.Manager->IsCheatSaveEnabled());
    EXPECT_EQ(Messages.Shown, (std::vector<std::string>{"Save Disabled", "Save Enabled"}));
}

TEST_F(CheatCommandsTest, ForceSaveWritesBothFilesUnlessTheCheatSwitchIsOff)
{
    // Lets saves still under way finish before the files are removed; otherwise a late write could
    // bring them back and spoil the check.
    Rig.Settle();
    std::filesystem::remove(Dir.Path() / "PlayerData.save");
    std::filesystem::remove(Dir.Path() / "PlayerCards.save");
    auto cheat = Made<CheatForceSave>();

    // With the cheat switch off, even a forced save must write nothing.
    Rig.Manager->ChangeCheatSaveEnabled(false);
    cheat.Apply();
    // Waits before looking, so that a write made in the background would be caught.
    Rig.Settle();
    EXPECT_FALSE(AnyFileExists());

    Rig.Manager->ChangeCheatSaveEnabled(true);
    // The ordinary save switch is off this time. The forced save passes over it and obeys only the
    // cheat switch.
    Rig.Manager->ChangeSaveEnabled(false);
    cheat.Apply();
    Rig.Settle();
    EXPECT_TRUE(BothFilesExist());
}

TEST_F(CheatCommandsTest, RefillAttributeFillsThePickedVitalAndNoneNothing)
{
    const auto& options = CheatRefillAttribute().Options();
    // Apply takes the position in the dropdown and not the enum's number, so the position is
    // looked up by type.
    const auto indexOf = [&](PlayerAttributeType type)
    { return static_cast<int>(std::find(options.begin(), options.end(), type) - options.begin()); };
    // Both vitals are lowered first, mana from 10 to 3 and health from 100 to 60, so a refill of
    // the wrong one would show.
    Rig.Vitals().ChangeAttribute(PlayerAttributeType::Mana, std::string("-7"));
    Rig.Vitals().ChangeAttribute(PlayerAttributeType::Health, std::string("-40"));
    auto cheat = Made<CheatRefillAttribute>();

    cheat.Apply(indexOf(PlayerAttributeType::None));
    // A position past the end of the list must be ignored like None.
    cheat.Apply(99);
    EXPECT_EQ(Rig.Vitals().GetAttributeCurMax(PlayerAttributeType::Mana).first, "3");
    EXPECT_EQ(Health(), "60");

    cheat.Apply(indexOf(PlayerAttributeType::Mana));
    EXPECT_EQ(Rig.Vitals().GetAttributeCurMax(PlayerAttributeType::Mana).first, "10");
    EXPECT_EQ(Health(), "60");
}

TEST_F(CheatCommandsTest, LevelUpGrantsExactlyTheExperienceOfTheLevelsThreshold)
{
    // Starting at 3, the cheat has to grant 7 to reach the threshold of 10; granting the whole 10
    // would end at 13.
    Rig.Save().ExpAmount = 3;
    auto cheat = Made<CheatLevelUp>();
    cheat.Apply();
    EXPECT_EQ(Rig.Profile->ExpAmount(), 10); // level 1's row
    EXPECT_EQ(Rig.Profile->Level(), 2);
    cheat.Apply();
    // Experience is a running total that is not reset on a new level, so the second call adds 20
    // to the 10 already there.
    EXPECT_EQ(Rig.Profile->ExpAmount(), 30);
    EXPECT_EQ(Rig.Profile->Level(), 3);
}

TEST_F(CheatCommandsTest, ClearBossSaveForgetsTheRepliesAndTheFirstBossRoom)
{
    struct Case
    {
        const char* Passed;
        const char* Expected;
    };
    // Each 41 is removed, not just the first, and the other rooms keep their order. A list holding
    // only 41 becomes empty.
    for (const Case c : {Case{"3,41,5,41", "3,5,41"}, Case{"3,5", "3,5"}, Case{"", ""}, Case{"41", ""}})
    {
        Rig.Preferences.SetString(PrefsNames::BossRootKeySave, "root");
        Rig.Preferences.SetString(PrefsNames::BossImpactKeySave, "impact");
        Rig.Preferences.SetString(PrefsNames::PassedRoomsList, c.Passed);
        Made<CheatClearBossSave>().Apply();
        EXPECT_EQ(Rig.Preferences.GetString(PrefsNames::PassedRoomsList), c.Expected) << c.Passed;
        // With "x" as the fallback, an empty result shows that the key is still stored with empty
        // text; a deleted key would give "x".
        EXPECT_EQ(Rig.Preferences.GetString(PrefsNames::BossRootKeySave, "x"), "");
        EXPECT_EQ(Rig.Preferences.GetString(PrefsNames::BossImpactKeySave, "x"), "");
    }
}

TEST_F(CheatCommandsTest, PassAllRoomsStoresTheLevelsRoomsInTableOrder)
{
    struct Case
    {
        std::optional<int> Level;
        const char* Expected;
    };
    // The rooms keep the table's order and are not sorted by number. A level without rooms and a
    // missing level key both store an empty list.
    for (const Case c : {Case{1, "4,0,9"}, Case{2, ""}, Case{std::nullopt, ""}})
    {
        if (c.Level)
            Rig.Preferences.SetInt(PrefsNames::CurrentDungeonLevel, *c.Level);
        else
            Rig.Preferences.DeleteKey(PrefsNames::CurrentDungeonLevel);
        // An old entry, so the result shows that the list is replaced and not added to.
        Rig.Preferences.SetString(PrefsNames::PassedRoomsList, "7");
        Made<CheatPassAllRooms>().Apply();
        EXPECT_EQ(Rig.Preferences.GetString(PrefsNames::PassedRoomsList), c.Expected);
    }
    Made<CheatClearPassedRooms>().Apply();
    EXPECT_EQ(Rig.Preferences.GetString(PrefsNames::PassedRoomsList, "x"), "");
}

TEST_F(CheatCommandsTest, ClearQuestsDeletesTheListsAndTellsTheQuestsAreClaimed)
{
    std::vector<const void*> claimed;
    Rig.Bus.Subscribe<GameEvents::QuestClaimedSignal>([&](const GameEvents::QuestClaimedSignal& s)
                                                      { claimed.push_back(s.QuestData); });
    // The passed rooms are filled too, although they are no quest list, to show that clearing the
    // quests leaves them alone.
    for (const char* key : {PrefsNames::QueuedQuestsList, PrefsNames::ClaimedQuestsList,
                            PrefsNames::CompletedQuestsList, PrefsNames::PassedRoomsList})
        Rig.Preferences.SetString(key, "1,2");
    Made<CheatClearQuests>().Apply();
    for (const char* key :
         {PrefsNames::QueuedQuestsList, PrefsNames::ClaimedQuestsList, PrefsNames::CompletedQuestsList})
        EXPECT_FALSE(Rig.Preferences.HasKey(key)) << key;
    EXPECT_EQ(Rig.Preferences.GetString(PrefsNames::PassedRoomsList), "1,2");
    // Exactly one signal is sent and it carries no quest, so subscribers must be ready for a null
    // QuestData.
    EXPECT_EQ(claimed, (std::vector<const void*>{nullptr}));
    EXPECT_EQ(Rig.QuestsManager().ActiveQuest(), nullptr);
}

TEST_F(CheatCommandsTest, QuestIdsThatAreNoIntegerChangeNothing)
{
    // "1.5" is refused as a whole, so it cannot start or complete quest 1 by mistake.
    for (const char* typed : {"", "abc", "1.5"})
    {
        EXPECT_FALSE(Made<CheatStartQuest>().Apply(typed)) << typed;
        EXPECT_FALSE(Made<CheatCompleteQuest>().Apply(typed)) << typed;
    }
    EXPECT_EQ(Rig.QuestsManager().ActiveQuest(), nullptr);
    EXPECT_TRUE(Made<CheatCompleteQuest>().Apply("4")); // no active quest: as the quest manager rules
    // The true above means only that the id was read; with no active quest nothing is recorded as
    // completed.
    EXPECT_FALSE(Rig.Preferences.HasKey(PrefsNames::CompletedQuestsList));
}

} // namespace
} // namespace CheatsTests

namespace CheatsTests
{
namespace
{

using Cindervault::Tutorial::TutorialType;

// A save without the list counts as not holding the tutorial, so the same check works on the live
// save and on the one read from file.
bool HasTutorial(const std::optional<std::vector<TutorialType>>& list, TutorialType type)
{
    return list && std::find(list->begin(), list->end(), type) != list->end();
}

TEST_F(CheatCommandsTest, ClearTutorialStageRemovesOnlyThePickedTutorialAndSavesTheProfile)
{
    CheatClearTutorialStage cheat;
    // Pins the order as well as the names, since the cheat is applied by position below.
    EXPECT_EQ(
        CheatCommand::NamesOf(cheat.Options()),
        (std::vector<std::string>{"PrologueStartTutorial", "FirstBattleTutorial", "SecondBattleTutorial",
                                  "BossMeetTutorial", "BossShortTutorial", "BossLongTutorial", "ShopTutorial",
                                  "FirstDeathTutorial", "OnboardingTutorial"}));
    for (const auto type : cheat.Options())
        Rig.Profile->CompleteTutorial(type);
    // Lets the saves caused by completing the tutorials finish first, so the file read below can
    // be compared with what the cheat saved.
    Rig.Settle();
    cheat.Inject(Rig.Ioc);
    // Counting from 0, position 6 in the list above is ShopTutorial.
    cheat.Apply(6);
    const auto stored = Rig.ReadProfileFile();
    ASSERT_TRUE(stored);
    // All tutorials were completed beforehand, so exactly one may be gone, both in memory and in
    // the file; a cheat that changed only the live save would fail the second check.
    for (const auto type : cheat.Options())
    {
        EXPECT_EQ(HasTutorial(Rig.Save().CompletedTutorials, type), type != TutorialType::ShopTutorial)
            << static_cast<int>(type);
        EXPECT_EQ(HasTutorial(stored->CompletedTutorials, type), type != TutorialType::ShopTutorial)
            << static_cast<int>(type);
    }
}

} // namespace
} // namespace CheatsTests
