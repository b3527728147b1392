/*
 * Checks the quest window against a hero whose active, completed and claimed quests are set up
 * beforehand. Start builds a fresh rig from small quest and drop tables, stores the quest lists in
 * the preferences and then initializes the quest manager; Open shows the window, whose rows the
 * tests read. The active quest travels in the profile save, while the completed and claimed lists
 * travel in the preferences, so both must agree with the case being tested. The claim test follows
 * a reward from the button to the gold, the stored list and the signal. The last test draws the
 * window with shipped data instead of the small tables.
 */
#include "game/hud/HudRig.h"

#include "engine/storage/Prefs.h"
#include "game/foundation/PlayerPrefsExtensions.h"
#include "game/foundation/PrefsNames.h"
#include "game/foundation/signals/QuestSignals.h"
#include "game/windows/QuestWindow.h"

#include <string>
#include <vector>

namespace
{

using namespace HudTesting;
using Cindervault::GameLogic::Player::QuestStatus;
using Cindervault::GlobalEnums::ResourceType;
using Cindervault::GlobalEnums::WindowType;
using Cindervault::Utils::PlayerPrefsExtensions;
using Cindervault::Utils::PrefsNames;

// Quest 1 spends 10K gold, quest 2 reaches "the next level", quests 3 and 4 pass rooms. Quest 3 pays gold
// (100 to 200) and experience; quest 4 pays crystals and a card.
const char* QuestsTable = R"([
 {"quest_id":1,"next_quest_id":-1,"title_key":"q1","desc_key":"q1d","reward_drop_id":501,
  "details":"{\"resource_type\":1,\"spend_amount\":\"10K\"}"},
 {"quest_id":2,"next_quest_id":-1,"title_key":"q2","desc_key":"q2d","reward_drop_id":501,
  "details":"{\"player_level\":-1}"},
 {"quest_id":3,"next_quest_id":-1,"title_key":"q3","desc_key":"q3d","reward_drop_id":501,
  "details":"{\"rooms_amount\":3}"},
 {"quest_id":4,"next_quest_id":-1,"title_key":"q4","desc_key":"q4d","reward_drop_id":502,
  "details":"{\"rooms_amount\":5}"}
])";
// Drop 501 is shared by quests 1 to 3. Its gold row has a drop_chance of 10, yet the tests expect
// that gold in every run, so the quest reward must not depend on a roll.
const char* DropTable = R"([
 {"drop_id":501,"drop_details":"{\"resource_type\":1,\"resource_value\":[{\"card_level\":0,\"resource_value\":[\"100\",\"200\"]}]}","drop_chance":10},
 {"drop_id":501,"drop_details":"{\"resource_type\":3,\"resource_value\":[{\"card_level\":0,\"resource_value\":[\"50\",\"60\"]}]}","drop_chance":100},
 {"drop_id":502,"drop_details":"{\"resource_type\":2,\"resource_value\":[{\"card_level\":0,\"resource_value\":[\"5\",\"9\"]}]}","drop_chance":100},
 {"drop_id":502,"drop_details":"{\"card_type\":2,\"card_id\":[{\"value\":1,\"weight\":1}],\"card_level\":[{\"value\":1,\"weight\":1}]}","drop_chance":100}
])";

// Hud is empty until Start or the test itself makes a rig, and Open and Claimed use it without a
// check, so one of the two must come first.
class QuestWindowTest : public ::testing::Test
{
protected:
    // The hero with an active quest at a progress (none with id 0) and the completed and claimed lists.
    void Start(int activeQuest, int progress, std::vector<int> completed = {}, std::vector<int> claimed = {})
    {
        WindowRig::Options options;
        options.Tables["Quests"] = QuestsTable;
        options.Tables["Drop"] = DropTable;
        options.Tables["Localization"] = TextTable(
            {TextRow("q1", "Spender"), TextRow("q3", "Walker"), TextRow("q3d", "Pass three rooms")});
        auto save = Cindervault::SaveLoadLogic::ProfileSaveData::CreateNew("en_US");
        // Starting from zero makes the gold after a claim equal to the reward itself.
        save.GoldAmount = "0";
        if (activeQuest > 0)
            save.ActiveQuestSaveData =
                std::make_shared<Cindervault::SaveLoadLogic::PlayerActiveQuestSaveData>(
                    Cindervault::SaveLoadLogic::PlayerActiveQuestSaveData{activeQuest, progress});
        options.Profile = std::move(save);
        // One rig at a time: the last one goes before the next is made.
        Hud.reset();
        Hud = std::make_unique<HudRig>(std::move(options));
        // The preferences belong to the rig, so the lists can be stored once it exists, and they
        // are in place before the quest manager is initialized below.
        auto& prefs = Hud->Rig->Ioc().Resolve<Engine::Prefs>();
        PlayerPrefsExtensions::SaveToPlayerPrefs(prefs, completed, PrefsNames::CompletedQuestsList);
        PlayerPrefsExtensions::SaveToPlayerPrefs(prefs, claimed, PrefsNames::ClaimedQuestsList);
        Hud->Rig->Ioc().Resolve<Player::QuestManager>().Initialize();
    }

    UI::QuestWindow& Open() { return Hud->Rig->Show<UI::QuestWindow>(WindowType::QuestWindow); }
    // Reads the stored list rather than asking the quest manager, so a claim that was never saved
    // would be noticed.
    std::vector<int> Claimed()
    {
        return PlayerPrefsExtensions::LoadIntListPlayerPrefs(Hud->Rig->Ioc().Resolve<Engine::Prefs>(),
                                                             PrefsNames::ClaimedQuestsList);
    }
    // A missing object counts as not shown, so a false result does not prove that the row has such
    // an object.
    static bool Shows(const Engine::Ref<Engine::GameObject>& look) { return look && look->ActiveSelf(); }

    std::unique_ptr<HudRig> Hud;
};

TEST_F(QuestWindowTest, WithNoQuestOnlyTheEmptyLineShows)
{
    Start(0, 0);
    auto& window = Open();
    ASSERT_TRUE(window.IsShown());
    EXPECT_TRUE(window.Items().empty());
    EXPECT_TRUE(window.GetParts().EmptyLabel->ActiveSelf());
}

TEST_F(QuestWindowTest, TheActiveQuestReadsItsProgressByTheKindOfItsGoal)
{
    struct Case
    {
        int Quest;
        int Progress;
        const char* Text;
        float Fill;
    };
    // For quest 1, 250 of 1000 parts of 10K is 2500, written "2.5K", and fills a quarter of the
    // bar. Quests 2 and 3 count their progress directly, so 2 of 3 rooms fills two thirds.
    const Case cases[] = {
        {1, 250, "2.5K/10K", 0.25f}, // tenths of a percent of the amount to spend
        {2, 0, "0/1", 0.0f},         // "the next level" is one level
        {3, 2, "2/3", 2.0f / 3.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Quest);
        // Replaces the rig, so nothing carries over between cases, and window references from the
        // previous case are no longer valid.
        Start(c.Quest, c.Progress);
        auto& window = Open();
        ASSERT_EQ(window.Items().size(), 1u);
        const auto& parts = window.Items()[0]->GetParts();
        EXPECT_TRUE(Shows(parts.ActiveContainer));
        EXPECT_FALSE(Shows(parts.CompletedContainer));
        EXPECT_FALSE(Shows(parts.Notification));
        EXPECT_EQ(parts.ProgressText->GetText(), c.Text);
        EXPECT_NEAR(parts.ProgressSlider->NormalizedValue(), c.Fill, 0.001f);
        EXPECT_FALSE(window.GetParts().EmptyLabel->ActiveSelf());
    }
}

TEST_F(QuestWindowTest, RowsComeActiveThenWaitingThenClaimedAndShowOnlyTheirGoldOrCrystals)
{
    // Quest 4 is in both lists, as a claimed quest stays completed, and must give a single claimed
    // row. Quest 3 is completed but unclaimed, so it waits for its claim.
    Start(1, 0, {3, 4}, {4});
    auto& window = Open();
    const auto items = window.Items();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0]->QuestData()->quest_id, 1);
    EXPECT_EQ(items[1]->QuestData()->quest_id, 3);
    EXPECT_EQ(items[2]->QuestData()->quest_id, 4);
    EXPECT_TRUE(Shows(items[1]->GetParts().CompletedContainer));
    EXPECT_TRUE(Shows(items[1]->GetParts().Notification));
    EXPECT_EQ(items[1]->GetParts().TitleText->GetText(), "Walker");
    // Drop 501 has a gold row and an experience row, but one reward is expected. Its count is the
    // lower end of the range: 100 from "100" to "200".
    const auto rewards = items[1]->Rewards();
    ASSERT_EQ(rewards.size(), 1u) << "experience is neither shown nor paid";
    EXPECT_EQ(rewards[0]->Resource(), ResourceType::Gold);
    EXPECT_EQ(rewards[0]->CountText()->GetText(), "x100");
    EXPECT_TRUE(Shows(items[2]->GetParts().ClaimedContainer));
    EXPECT_FALSE(Shows(items[2]->GetParts().Notification));
}

TEST_F(QuestWindowTest, AClaimPaysTheLowerEndOnceRecordsTheQuestAndTellsTheTopPanel)
{
    Start(0, 0, {3});
    int claims = 0;
    // The subscription is scoped, so it must be kept in a variable for as long as claims are to be
    // counted.
    auto subscription = Hud->Rig->Bus.SubscribeScoped<Cindervault::GameEvents::QuestClaimedSignal>(
        [&claims](const Cindervault::GameEvents::QuestClaimedSignal&) { ++claims; });
    auto& window = Open();
    ASSERT_EQ(window.Items().size(), 1u);
    UI::QuestItem& item = *window.Items()[0];
    Engine::Button& claim = *item.GetParts().ClaimButton;
    // One real tap is followed by a direct press and a direct call of the handler. The exact gold,
    // list and signal count below show that the two repeats change nothing.
    WindowRig::Tap(&claim);
    EXPECT_FALSE(claim.IsInteractable());
    claim.Press();
    item.OnClaimBtnClick();
    Hud->Rig->RunFor(1);
    EXPECT_EQ(Hud->Rig->Profile.GoldAmount(), "100");
    // The drop also lists 50 to 60 experience, so zero here shows that this part is skipped when
    // paying.
    EXPECT_EQ(Hud->Rig->Profile.GetProfileSaveData()->ExpAmount, 0);
    EXPECT_TRUE(Shows(item.GetParts().ClaimedContainer));
    EXPECT_FALSE(Shows(item.GetParts().CompletedContainer));
    EXPECT_FALSE(Shows(item.GetParts().Notification));
    EXPECT_EQ(Claimed(), std::vector<int>{3});
    EXPECT_EQ(claims, 1);
    EXPECT_FALSE(Hud->Rig->Ioc().Resolve<Player::QuestManager>().HasUnclaimedQuests());

    // Shown again, the quest is a claimed row.
    Hud->Rig->Run(Hud->Rig->Manager().HideWindow(WindowType::QuestWindow));
    // The hide above is run to its end first, so this is a new show that must build its row from
    // the recorded claim rather than keep the old look.
    auto& again = Open();
    ASSERT_EQ(again.Items().size(), 1u);
    EXPECT_TRUE(Shows(again.Items()[0]->GetParts().ClaimedContainer));
}

// The quest list as the player sees it, with the shipped quests, in English and Japanese.
TEST_F(QuestWindowTest, DrawsAFinishedScreen)
{
    for (const char* language : {"en_US", "ja_JP"})
    {
        // Start is not used because it would put in the small tables; the steps keep its order:
        // rig, stored lists, then the quest manager.
        WindowRig::Options options;
        options.ShippedTables = true;
        options.Picture = true;
        options.Language = language;
        auto save = Cindervault::SaveLoadLogic::ProfileSaveData::CreateNew(language);
        save.ActiveQuestSaveData = std::make_shared<Cindervault::SaveLoadLogic::PlayerActiveQuestSaveData>(
            Cindervault::SaveLoadLogic::PlayerActiveQuestSaveData{2, 1});
        options.Profile = std::move(save);
        Hud.reset();
        Hud = std::make_unique<HudRig>(std::move(options));
        auto& prefs = Hud->Rig->Ioc().Resolve<Engine::Prefs>();
        // Together with active quest 2 this gives one row of each kind: quest 1 waits for its
        // claim and quest 0 is already claimed.
        PlayerPrefsExtensions::SaveToPlayerPrefs(prefs, std::vector<int>{0, 1},
                                                 PrefsNames::CompletedQuestsList);
        PlayerPrefsExtensions::SaveToPlayerPrefs(prefs, std::vector<int>{0}, PrefsNames::ClaimedQuestsList);
        Hud->Rig->Ioc().Resolve<Player::QuestManager>().Initialize();
        Open();
        Hud->Rig->RunFor(1);
        // The language is part of the name, so the two pictures do not share one.
        EXPECT_TRUE(Hud->Rig->Picture(std::string("QuestWindow_") + language));
    }
}

} // namespace
