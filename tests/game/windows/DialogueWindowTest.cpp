/*
 * Plays dialogues from a small table through the dialogue window and checks how rows follow one
 * another, how replies reach the caller and how the speaker's name is chosen. The free functions
 * build table rows as JSON text, and the fixture joins them into groups, one for each situation.
 * Open starts a new rig on a group, and Settle must come between taps, because taps are not taken
 * during the pause after a phrase. The last test plays a shipped dialogue and draws it in two
 * languages.
 */
#include "support/WindowRig.h"

#include "game/data/DialogueConfigStorage.h"
#include "game/data/LocalizationGlobalParametersManager.h"
#include "game/data/libraries/NpcImagesLibrary.h"
#include "game/ui/IDialogueWindow.h"
#include "game/windows/DialogueWindow.h"

#include <memory>
#include <string>
#include <vector>

namespace
{

using namespace WindowTesting;
namespace UI = Cindervault::UI;
namespace Datas = Cindervault::Storages::Datas;

// The details go in without quotes around them, so they must already be a complete JSON string, as
// Simple, Transit and Replies return. The other texts get their quotes here.
std::string Row(int group, int id, const std::string& name, const std::string& image,
                const std::string& details)
{
    return R"({"group_id":)" + std::to_string(group) + R"(,"dialogue_id":)" + std::to_string(id) +
           R"(,"speaker_name_key":")" + name + R"(","speaker_image_key":")" + image + R"(","details":)" +
           details + "}";
}
// The details are JSON kept inside a JSON string, so the inner quotes are escaped while the outer
// ones are not. A phrase of p_one gives "{\"phrase_key\":\"p_one\"}".
std::string Simple(const std::string& phrase)
{
    return R"("{\"phrase_key\":\")" + phrase + R"(\"}")";
}
// The next group is a bare number inside the escaped text. It names a group to go to, not a single
// row.
std::string Transit(const std::string& phrase, int next)
{
    return R"("{\"phrase_key\":\")" + phrase + R"(\",\"next_dialogue_group\":)" + std::to_string(next) +
           R"(}")";
}
// Replies as the table writes them: phrase key, next group and, when given, an icon key.
std::string Replies(std::initializer_list<std::pair<std::string, std::string>> replies)
{
    std::string list;
    for (const auto& [phrase, icon] : replies)
    {
        // The comma goes before each reply except the first, so the list is valid with one reply
        // or several.
        list += (list.empty() ? "" : ",") + std::string(R"({\"phrase_key\":\")") + phrase +
                R"(\",\"next_dialogue_group\":-1)";
        if (!icon.empty())
            list += R"(,\"action_key\":\"leave\",\"icon_key\":\")" + icon + R"(\")";
        list += "}";
    }
    return R"("{\"replies\":[)" + list + R"(]}")";
}

class DialogueWindowTest : public ::testing::Test
{
protected:
    DialogueWindowTest()
    {
        // Group 1 has two plain phrases, and group 2 leads on to group 3 with another speaker.
        // Group 4 offers three replies, the middle one without a phrase key, and group 5 is what a
        // reply can lead to. Group 6 starts with two rows without a speaker and then names one.
        // Group 7 points to group 99, which has no rows.
        Config.Tables["Dialogues"] =
            "[" + Row(1, 1, "spk_ash", "portrait_mother_ash", Simple("p_one")) + "," +
            Row(1, 2, "spk_ash", "portrait_mother_ash", Simple("p_two")) + "," +
            Row(2, 3, "spk_ash", "portrait_mother_ash", Transit("p_one", 3)) + "," +
            Row(3, 4, "spk_vet", "portrait_veteran", Simple("p_two")) + "," +
            Row(4, 5, "spk_ash", "portrait_mother_ash",
                Replies({{"r_yes", ""}, {"", ""}, {"r_no", "icon_no_such_icon"}})) +
            "," + Row(5, 6, "spk_ash", "portrait_mother_ash", Replies({{"r_again", ""}})) + "," +
            Row(6, 7, "", "", Simple("p_one")) + "," + Row(6, 8, "", "", Simple("p_two")) + "," +
            Row(6, 9, "spk_vet", "", Simple("p_name")) + "," +
            Row(7, 10, "spk_ash", "", Transit("p_one", 99)) + "]";
        Config.Tables["DialogueLocalization"] =
            TextTable({TextRow("p_one", "The stair goes down."), TextRow("p_two", "Mind the embers."),
                       TextRow("p_name", "Welcome, {[PLAYER_NAME]}."), TextRow("r_yes", "I will go."),
                       TextRow("r_no", "Not today."), TextRow("r_again", "Ask me again.")});
        Config.Tables["Localization"] =
            TextTable({TextRow("spk_ash", "Mother Ash"), TextRow("spk_vet", "The Veteran"),
                       TextRow("monster_rat_title", "Cellar Rat")});
    }

    // Returns nothing, because ASSERT_NE can only be used in a void function. The tests reach the
    // window through the member instead.
    void Open(int group, UI::DialogueWindowArgs::ReplyAction action = {}, std::string speakerOverride = {})
    {
        Window = nullptr;
        Rig.reset();
        Rig = std::make_unique<WindowRig>(Config);
        // The storage is a fixture member and outlives each rig, so it is bound and configured
        // again for every new one, before the window asks it for rows.
        Rig->Ioc().BindInstance(Storage);
        Storage.Configure();
        Rig->Run(Rig->Manager().ShowWindow(
            WindowType::DialogueWindow,
            std::make_shared<UI::DialogueWindowArgs>(group, std::move(action), std::move(speakerOverride))));
        Window = dynamic_cast<UI::DialogueWindow*>(Rig->Window(WindowType::DialogueWindow));
        ASSERT_NE(Window, nullptr);
    }
    // Waits past the typing and the pause in which taps are not taken.
    void Settle() { Rig->RunFor(3); }
    // Gives what is on the screen at this moment, so during the typing it may be only a part of
    // the phrase.
    std::string Phrase() const
    {
        return Window->GetParts()
            .DialogueSimple->GetParts()
            .PhraseText->Object()
            .GetComponent<Engine::Text>()
            ->GetText();
    }
    std::string Speaker() const { return Window->GetParts().SpeakerName->GetText(); }
    bool NameShown() const { return Window->GetParts().SpeakerNameParent->ActiveSelf(); }
    void TapNext() { Rig->Tap(Window->GetParts().DialogueSimple->GetParts().BtnNext.Get()); }
    std::vector<UI::DialogueReplyItem*> ShownReplies() const
    {
        return Window->GetParts().DialogueReplyable->ActiveItems();
    }

    WindowRig::Options Config;
    Cindervault::Storages::DialogueConfigStorage Storage;
    std::unique_ptr<WindowRig> Rig;
    UI::DialogueWindow* Window = nullptr;
};

TEST_F(DialogueWindowTest, PhrasesAreTypedTappedThroughAndTheLastTapCloses)
{
    Open(1);
    ASSERT_TRUE(Window->IsShown());
    EXPECT_EQ(Speaker(), "Mother Ash");
    // Half a second leaves the first phrase still being typed, which the next tap depends on.
    Rig->RunFor(0.5);
    // A tap while typing shows the phrase whole and does not move on.
    TapNext();
    EXPECT_EQ(Phrase(), "The stair goes down.");
    // The tap above only finished the typing, so the pause has to pass before a tap can move on.
    Settle();
    TapNext();
    Settle();
    EXPECT_EQ(Phrase(), "Mind the embers.");
    TapNext();
    Settle();
    EXPECT_FALSE(Window->IsShown());
}

// Group 2 has a single row, which points to group 3. The first row there belongs to spk_vet, so
// both the phrase and the name must change.
TEST_F(DialogueWindowTest, ATransitLeadsToTheFirstRowOfItsGroupWithThatSpeaker)
{
    Open(2);
    Settle();
    EXPECT_EQ(Phrase(), "The stair goes down.");
    TapNext();
    Settle();
    EXPECT_EQ(Phrase(), "Mind the embers.");
    EXPECT_EQ(Speaker(), "The Veteran");
    EXPECT_TRUE(Window->IsShown());
}

TEST_F(DialogueWindowTest, RepliesSkipEmptyKeysReachTheCallerAndAReplyRowReplacesTheOldReplies)
{
    std::vector<std::string> picked;
    Open(4, [&picked](const Datas::DialogueReplyData& reply) { picked.push_back(reply.phrase_key); });
    Settle();
    auto replies = ShownReplies();
    // Group 4 has three replies and the one with the empty key is left out, so index 1 here is the
    // third in the table.
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_EQ(replies[0]->GetParts().PhraseText->GetText(), "I will go.");
    EXPECT_EQ(replies[1]->GetParts().PhraseText->GetText(), "Not today.");
    // Its icon is not among the icons: the reply is offered without one.
    EXPECT_FALSE(replies[1]->GetParts().Icon->Object().ActiveSelf());
    Rig->Tap(replies[1]->GetParts().ItemBtn.Get());
    // The window hands the reply to the caller's action and stays open: what happens next is up to
    // that action.
    EXPECT_EQ(picked, std::vector<std::string>{"r_no"});
    EXPECT_TRUE(Window->IsShown());

    // The way a reply handler goes on: through the window's interface.
    auto* dialogue = Rig->Manager().GetWindow<UI::IDialogueWindow>();
    ASSERT_NE(dialogue, nullptr);
    dialogue->SetupDialogues(5);
    // The result is not waited for here. Settle gives the new row its time before the replies are
    // read again.
    Engine::Forget(dialogue->ProcessNextDialogue());
    Settle();
    replies = ShownReplies();
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0]->GetParts().PhraseText->GetText(), "Ask me again.");
}

// Open is given no reply action, so the tap has nobody to tell. It must pass without effect and
// leave the window as it was.
TEST_F(DialogueWindowTest, AReplyInAWindowWithoutAReplyActionDoesNothing)
{
    Open(4);
    Settle();
    const auto replies = ShownReplies();
    ASSERT_FALSE(replies.empty());
    Rig->Tap(replies[0]->GetParts().ItemBtn.Get());
    Settle();
    EXPECT_TRUE(Window->IsShown());
}

TEST_F(DialogueWindowTest, TheSpeakerOverrideLastsUntilTheSpeakerChangesAndThePlayersNameIsPutIn)
{
    Cindervault::Storages::LocalizationGlobalParametersManager names([] { return std::string("Tamsin"); });
    Open(6, {}, "monster_rat_title");
    // Set after Open, because Open builds a new rig and with it a new set of dialogues. The name
    // is needed only in the third row, so this is early enough.
    Rig->Dialogues.InitializeGlobalParameters(
        std::make_shared<Cindervault::Storages::LocalizationGlobalParametersManager>(names));
    Settle();
    EXPECT_TRUE(NameShown());
    EXPECT_EQ(Speaker(), "Cellar Rat");
    TapNext();
    Settle();
    // Same (empty) speaker keys: the override stays.
    EXPECT_EQ(Speaker(), "Cellar Rat");
    TapNext();
    Settle();
    // The third row names its own speaker, which differs from the empty key before it, so the
    // override ends here.
    EXPECT_EQ(Speaker(), "The Veteran");
    EXPECT_EQ(Phrase(), "Welcome, Tamsin.");
}

// Group 42 is not in the table, so the window never shows. Group 7 does show its phrase, and only
// the tap that leads to the empty group 99 closes it.
TEST_F(DialogueWindowTest, AGroupWithoutRowsShowsNothingAndATransitIntoOneCloses)
{
    Open(42);
    EXPECT_FALSE(Window->IsShown());

    Open(7);
    Settle();
    ASSERT_TRUE(Window->IsShown());
    TapNext();
    Settle();
    EXPECT_FALSE(Window->IsShown());
}

TEST_F(DialogueWindowTest, ThePictureShowsTheSpeakerAndTheReplies)
{
    Config.Picture = true;
    Config.ShippedTables = true;
    // The three test tables are dropped so that the shipped ones supply the dialogue and its
    // texts.
    Config.Tables.erase("Localization");
    Config.Tables.erase("DialogueLocalization");
    Config.Tables.erase("Dialogues");
    for (const char* language : {"en_US", "ja_JP"})
    {
        Config.Language = language;
        Config.WithLibrary<Cindervault::Libraries::NpcImagesLibrary>();
        // This group comes from the shipped tables. Two taps lead past its phrases to a row with
        // two replies, so a change to that dialogue can break the count below.
        Open(410);
        Settle();
        EXPECT_TRUE(Rig->Picture(std::string("dialogue_phrase_") + language));
        TapNext();
        Settle();
        TapNext();
        Settle();
        EXPECT_EQ(ShownReplies().size(), 2u);
        Rig->Frames(2);
        EXPECT_TRUE(Rig->Picture(std::string("dialogue_replies_") + language));
        Rig.reset();
    }
}

} // namespace
