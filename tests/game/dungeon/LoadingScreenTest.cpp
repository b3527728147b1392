/*
 * Tests LoadingScreenController on a small scene built in code: typed quotes, the level name,
 * fading, and the notices shown during the start. The fixture hands the controller a view of real
 * labels and a set of functions that read the fixture's own members, so a test changes Quotes,
 * Texts, Language or Templates and the controller sees it. What the controller asks of the outside
 * is written into Events in order. A test starts a step, runs frames or seconds, acts as the
 * player by pressing the skip button or closing the notice, and then checks the labels, the
 * preferences and Events.
 */
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/dungeon/LoadingScreenController.h"
#include "game/foundation/PrefsNames.h"
#include "game/ui/CharByCharTextController.h"
#include "game/ui/UIWindow.h"
#include "game/ui/UiTestSupport.h"
#include "game/ui/args/ConfirmWindowArgs.h"
#include "game/ui/args/RewardedInfoWindowArgs.h"
#include "support/TestSupport.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

namespace
{

using namespace Cindervault;
using Dungeon::LoadingScreenController;
using GlobalEnums::PositionAlign;
using Utils::PrefsNames;

// A notice as the screen sees one: it remembers what it was shown with and closes when told.
class FakeNotice final : public UI::UIWindow
{
public:
    // Stays null when the window is opened without arguments, as the privacy window is.
    UI::UIWindowArgsPtr ShownWith;
    // Starts the hiding without waiting for it, so a test has to run frames afterwards before the
    // step that awaits the window can finish.
    void Close() { Engine::Forget(Hide()); }
    Engine::Task<void> Show(UI::UIWindowArgsPtr args) override
    {
        // Copied before the move below, which would leave nothing to remember.
        ShownWith = args;
        co_await UIWindow::Show(std::move(args));
    }
};

class LoadingScreenTest : public UiTests::UiFixture
{
protected:
    LoadingScreenTest()
    {
        Engine::GameObject& root = Scene.CreateObject("LoadingScreen");
        view.CanvasGroup = &root.AddComponent<Engine::CanvasGroup>();
        // Each position gets one object with both the label and the controller that types into it.
        // Labels keeps the label, so a test can read the text and its alpha directly.
        for (PositionAlign position : {PositionAlign::Top, PositionAlign::Center, PositionAlign::Bottom,
                                       PositionAlign::Left, PositionAlign::Right})
        {
            Engine::GameObject& object = root.CreateChild(GlobalEnums::ToString(position));
            auto& label = object.AddComponent<Engine::Text>();
            Labels[position] = &label;
            view.QuotesTexts[position] = &object.AddComponent<UI::CharByCharTextController>(label);
        }
        view.LoadingText = &root.CreateChild("Loading").AddComponent<Engine::Text>();
        view.QuoteTextTip = &root.CreateChild("Tip").AddComponent<Engine::Text>();
        view.SkipButton = &root.CreateChild("Skip").AddComponent<Engine::Button>();

        LoadingScreenController::Sources sources;
        // The functions capture the fixture and look at its members when called, so a test may
        // fill them after the screen is built.
        sources.QuotesForLevel = [this](int level)
        {
            std::vector<Storages::Datas::LoadingQuoteConfigData> quotes;
            for (const auto& quote : Quotes)
                if (quote.level == level)
                    quotes.push_back(quote);
            return quotes;
        };
        // An unknown key gives an empty string. Checking with count first keeps the lookup from
        // adding the key to the map.
        sources.Text = [this](const std::string& key)
        { return Texts.count(key) ? Texts[key] : std::string(); };
        // Returns the key joined with the language, so a label shows both values that were asked
        // for.
        sources.TextIn = [](const std::string& key, const std::string& language)
        { return key + "@" + language; };
        sources.PlayerName = [] { return std::string("Ayla"); };
        sources.LanguageId = [this] { return Language; };
        // Returns null for a type that is not in Templates, which is how a test plays a missing
        // window. The event names the parent as well, so a notice put into the wrong container
        // shows up.
        sources.CreateWindow = [this](GlobalEnums::WindowType type,
                                      Engine::GameObject& parent) -> UI::UIWindow*
        {
            if (!Templates.count(type))
                return nullptr;
            Engine::GameObject& object = parent.CreateChild(GlobalEnums::ToString(type));
            object.SetActive(false);
            Events.push_back("create " + GlobalEnums::ToString(type) + " in " + parent.Name());
            return &object.AddComponent<FakeNotice>();
        };
        // A key outside this list makes at() throw, so asking for a wrong reward name cannot pass
        // as a reward of zero.
        sources.GeneralInt = [](const std::string& key)
        {
            const std::map<std::string, int> values{{"welcome_back_reward_gold_amount", 1000},
                                                    {"welcome_back_reward_crystals_amount", 25},
                                                    {"tcg_update_reward_crystals_amount", 50}};
            return values.at(key);
        };
        sources.ChangeSaveEnabled = [this](bool isEnabled)
        {
            SaveEnabled = isEnabled;
            Events.push_back(isEnabled ? "saving on" : "saving off");
        };
        // A save asked for while saving is off is logged as "save dropped", so the order of
        // switching on and saving can be checked.
        sources.SavePlayer = [this] { Events.push_back(SaveEnabled ? "save" : "save dropped"); };
        sources.OpenUrl = [this](const std::string& url) { Events.push_back("open " + url); };
        sources.AppUrl = "https://store.example/app";
        sources.PersistentDataPath = Dir.Path();
        view.WindowsContainer = &root.CreateChild("Windows");
        view.SmallSizeWindowsContainer = &root.CreateChild("SmallWindows");
        // Comes last, once the view and the sources are filled in.
        Screen = &root.AddComponent<LoadingScreenController>(view, sources, Prefs);
    }

    Storages::Datas::LoadingQuoteConfigData Quote(int level, std::string key, PositionAlign position)
    {
        Storages::Datas::LoadingQuoteConfigData quote;
        quote.level = level;
        quote.quote_key = std::move(key);
        quote.quote_position = position;
        return quote;
    }
    // The notice showing now, once its show has run.
    FakeNotice* Notice()
    {
        // The show has to run before ShownWith is set, hence the frame. The result is null when no
        // notice is up.
        Frame();
        return dynamic_cast<FakeNotice*>(Screen->ShownNotice());
    }
    // Gives null when there is no notice and also when its arguments are of another type, so the
    // callers assert on it first. The pointer is held by the notice, which is destroyed once
    // closed, so read it before closing.
    template <typename T> const T* NoticeArgs()
    {
        FakeNotice* notice = Notice();
        return notice ? dynamic_cast<const T*>(notice->ShownWith.get()) : nullptr;
    }
    // The stream is a temporary and closes at the end of the statement, so the file is on disk
    // before the step under test looks for it.
    void Plant(const char* name) { std::ofstream(Dir.Path() / name) << "old"; }

    std::string Shown(PositionAlign position) { return Labels[position]->GetText(); }
    bool IsTipShown() { return view.QuoteTextTip->Object().ActiveSelf(); }

    // Declared before Prefs, whose file lies inside it. The same folder serves as the persistent
    // data path, where the old save files are planted.
    TestSupport::TempDir Dir;
    Engine::Prefs Prefs{Dir.Path() / "prefs.sqlite"};
    std::vector<Storages::Datas::LoadingQuoteConfigData> Quotes;
    // The level names are looked up by a key that starts with the level number, so level 1 is
    // "Crypt" and level 2 is "Deep". In "q1" the {0} is replaced by the player's name.
    std::map<std::string, std::string> Texts{{"q1", "Hi {0}"},
                                             {"q2", "Go on"},
                                             {"q3", "Run"},
                                             {"1_dungeon_name", "Crypt"},
                                             {"2_dungeon_name", "Deep"}};
    std::string Language = "en_US";
    std::set<GlobalEnums::WindowType> Templates{GlobalEnums::WindowType::RewardedInfoWindow,
                                                GlobalEnums::WindowType::PrivacyPolicyWindow,
                                                GlobalEnums::WindowType::ConfirmationWindow};
    std::vector<std::string> Events;
    bool SaveEnabled = true;
    LoadingScreenController::View view;
    std::map<PositionAlign, Engine::Text*> Labels;
    LoadingScreenController* Screen = nullptr;
};

// The fourth quote belongs to level 2 and must not play on level 1, or "Run" would replace "Hi
// Ayla" at the top. The level is stored as shown by the end, once the last quote is over and the
// tip is hidden.
TEST_F(LoadingScreenTest, QuotesPlayOneAfterAnotherWithTheNameInTheFirst)
{
    Prefs.SetInt(PrefsNames::CurrentDungeonLevel, 1);
    Quotes = {Quote(1, "q1", PositionAlign::Top), Quote(1, "q2", PositionAlign::Center),
              Quote(1, "q3", PositionAlign::Bottom), Quote(2, "q3", PositionAlign::Top)};
    EXPECT_FALSE(IsTipShown());
    auto done = Start(Screen->TryStartLoadingQuotes());
    EXPECT_TRUE(IsTipShown());
    // "Hi Ayla" takes seven steps of 0.1 s; the next quote waits for it.
    RunFor(0.6);
    EXPECT_EQ(Shown(PositionAlign::Center), "");
    RunFor(0.2);
    EXPECT_EQ(Shown(PositionAlign::Top), "Hi Ayla");
    EXPECT_NE(Shown(PositionAlign::Center), "");
    // Now at 1.5 s. "Hi Ayla" took 0.7 s and the five characters of "Go on" another 0.5 s, so the
    // third quote began at about 1.2 s.
    RunFor(0.7);
    EXPECT_EQ(Shown(PositionAlign::Center), "Go on");
    EXPECT_NE(Shown(PositionAlign::Bottom), "");
    EXPECT_FALSE(*done);
    RunFor(3);
    EXPECT_TRUE(*done);
    EXPECT_FALSE(IsTipShown());
    EXPECT_EQ(Prefs.GetInt(PrefsNames::LastShowedQuotesLevel, -1), 1);
}

// Also shows that level 0 plays its quotes when no last level is stored, so a missing key must not
// be read as level 0.
TEST_F(LoadingScreenTest, ATapFinishesTheTypingQuoteAndASecondActsOnTheNext)
{
    Prefs.SetInt(PrefsNames::CurrentDungeonLevel, 0);
    Quotes = {Quote(0, "q2", PositionAlign::Top), Quote(0, "q3", PositionAlign::Center),
              Quote(0, "q1", PositionAlign::Bottom)};
    auto done = Start(Screen->TryStartLoadingQuotes());
    RunFor(0.15);
    // After 0.15 s just part of "Go on" is typed. The tap fills in the rest at once, and the next
    // quote starts within 0.05 s instead of waiting out the typing time.
    view.SkipButton->Press();
    EXPECT_EQ(Shown(PositionAlign::Top), "Go on");
    RunFor(0.05);
    EXPECT_EQ(Shown(PositionAlign::Center), "R");
    // The first quote is fading now; the tap goes to the second.
    view.SkipButton->Press();
    EXPECT_EQ(Shown(PositionAlign::Center), "Run");
    EXPECT_EQ(Shown(PositionAlign::Top), "Go on");
    RunFor(0.05);
    EXPECT_EQ(Shown(PositionAlign::Bottom), "H");
    RunFor(3);
    EXPECT_TRUE(*done);
}

// The quote's delay depends on the language, 0.15 s for Japanese and Korean against 0.1 s for
// German, while the level name keeps 0.1 s in each case.
TEST_F(LoadingScreenTest, SlowScriptsTypeQuotesSlowerButNotTheLevelName)
{
    struct Case
    {
        const char* language;
        float quoteDelay;
    };
    for (const Case& c : {Case{"ja_JP", 0.15f}, Case{"ko_KR", 0.15f}, Case{"de_DE", 0.1f}})
    {
        SCOPED_TRACE(c.language);
        Language = c.language;
        Prefs.SetInt(PrefsNames::CurrentDungeonLevel, 1);
        // Without this reset the second and third cases would find level 1 already shown and play
        // nothing.
        Prefs.SetInt(PrefsNames::LastShowedQuotesLevel, -1);
        Quotes = {Quote(1, "q2", PositionAlign::Top)};
        auto quotes = Start(Screen->TryStartLoadingQuotes());
        EXPECT_FLOAT_EQ(view.QuotesTexts[PositionAlign::Top]->CurrentDelay(), c.quoteDelay);
        RunFor(3);
        ASSERT_TRUE(*quotes);
        auto name = Start(Screen->ShowLevelName());
        EXPECT_FLOAT_EQ(view.QuotesTexts[PositionAlign::Center]->CurrentDelay(), 0.1f);
        RunFor(3);
        EXPECT_TRUE(*name);
        EXPECT_EQ(Shown(PositionAlign::Center), "Crypt");
        EXPECT_FLOAT_EQ(Labels[PositionAlign::Center]->Alpha(), 0) << "faded out at the end";
    }
}

// "Run" takes 0.3 s, so at 0.35 s the second quote has typed its first letter into the same label.
// The alpha must be back at 1: a fade left over from the first quote would dim the new text.
TEST_F(LoadingScreenTest, ASecondQuoteAtTheSamePlaceReplacesTheFirstAtOnce)
{
    Prefs.SetInt(PrefsNames::CurrentDungeonLevel, 3);
    Quotes = {Quote(3, "q3", PositionAlign::Left), Quote(3, "q2", PositionAlign::Left)};
    auto done = Start(Screen->TryStartLoadingQuotes());
    RunFor(0.35);
    EXPECT_EQ(Shown(PositionAlign::Left), "G");
    EXPECT_FLOAT_EQ(Labels[PositionAlign::Left]->Alpha(), 1);
    RunFor(3);
    EXPECT_TRUE(*done);
}

// In both cases the step ends within a frame and types nothing. The second case has level 4 with 2
// stored, and the 2 must stay, since a level without quotes does not count as shown.
TEST_F(LoadingScreenTest, QuotesPlayOncePerLevelAndALevelWithoutThemLeavesTheKey)
{
    struct Case
    {
        const char* name;
        int level;
        int lastShowed;
        int lastShowedAfter;
    };
    Quotes = {Quote(2, "q1", PositionAlign::Top)};
    for (const Case& c : {Case{"already shown", 2, 2, 2}, Case{"no quotes", 4, 2, 2}})
    {
        SCOPED_TRACE(c.name);
        Prefs.SetInt(PrefsNames::CurrentDungeonLevel, c.level);
        Prefs.SetInt(PrefsNames::LastShowedQuotesLevel, c.lastShowed);
        auto done = Start(Screen->TryStartLoadingQuotes());
        Frame();
        EXPECT_TRUE(*done);
        EXPECT_EQ(Shown(PositionAlign::Top), "");
        EXPECT_FALSE(IsTipShown());
        EXPECT_EQ(Prefs.GetInt(PrefsNames::LastShowedQuotesLevel, -1), c.lastShowedAfter);
    }
}

TEST_F(LoadingScreenTest, TheLevelNameIsTypedAndAShowWithoutAnimationKeepsTheLabelFaded)
{
    Prefs.SetInt(PrefsNames::CurrentDungeonLevel, 2);
    Screen->ShowLoadingScreen(false);
    EXPECT_FLOAT_EQ(view.CanvasGroup->Alpha(), 1);
    auto name = Start(Screen->ShowLevelName());
    // The four letters of "Deep" are out after 0.45 s, but the step goes on until the name has
    // faded, so it is not done yet.
    RunFor(0.45);
    EXPECT_EQ(Shown(PositionAlign::Center), "Deep");
    EXPECT_FALSE(*name);
    RunFor(2);
    EXPECT_TRUE(*name);
    EXPECT_FLOAT_EQ(view.LoadingText->Alpha(), 0);
    auto hidden = Start(Screen->HideLoadingScreen(true));
    RunFor(0.6);
    EXPECT_TRUE(*hidden);
    EXPECT_FALSE(Screen->Object().ActiveSelf());

    // The hide switched the object off and faded the group, so showing again has to undo both. The
    // loading label is left out of that and stays at 0.
    Screen->ShowLoadingScreen(false);
    EXPECT_TRUE(Screen->Object().ActiveSelf());
    EXPECT_FLOAT_EQ(view.CanvasGroup->Alpha(), 1);
    EXPECT_FLOAT_EQ(view.LoadingText->Alpha(), 0);
}

// The fixture's own language is en_US, so the ja_JP in both labels can come from nothing but the
// argument.
TEST_F(LoadingScreenTest, LoadingTextsAreInThePlayersLanguage)
{
    Screen->SetupLoadingText("ja_JP");
    EXPECT_EQ(view.LoadingText->GetText(), "label_loading@ja_JP");
    EXPECT_EQ(view.QuoteTextTip->GetText(), "label_tap_anywhere@ja_JP");
}

// The step waits for the player and sets FirstOpen after the window has closed, so a start that is
// cut short with the window open would show it again.
TEST_F(LoadingScreenTest, ThePrivacyWindowShowsOnTheFirstStartOnlyAndMarksItDone)
{
    auto done = Start(Screen->TryShowPrivacyWindow());
    FakeNotice* notice = Notice();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(Events, std::vector<std::string>{"create PrivacyPolicyWindow in Windows"});
    EXPECT_EQ(notice->ShownWith, nullptr);
    RunFor(1);
    EXPECT_FALSE(*done) << "the start waits for the player";
    EXPECT_EQ(Prefs.GetInt(PrefsNames::FirstOpen, 0), 0);
    notice->Close();
    RunFor(0.1);
    EXPECT_TRUE(*done);
    EXPECT_EQ(Prefs.GetInt(PrefsNames::FirstOpen, 0), 1);
    EXPECT_EQ(Screen->ShownNotice(), nullptr);
    // From here on the notice pointer is dangling and must not be used.
    EXPECT_EQ(view.WindowsContainer->ChildCount(), 0u) << "the window is destroyed once closed";

    Events.clear();
    // With FirstOpen at 1 the step is done without a single frame.
    done = Start(Screen->TryShowPrivacyWindow());
    EXPECT_TRUE(*done);
    EXPECT_TRUE(Events.empty());
}

// A window that cannot be created must not hold up the start: the step logs an error, sets
// FirstOpen and finishes at once. The capture is made first so that it sees that error.
TEST_F(LoadingScreenTest, ThePrivacyStepMarksTheFirstStartDoneEvenWithoutItsWindow)
{
    Engine::LogCapture log;
    Templates.clear();
    auto done = Start(Screen->TryShowPrivacyWindow());
    EXPECT_TRUE(*done);
    EXPECT_EQ(Prefs.GetInt(PrefsNames::FirstOpen, 0), 1);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "PrivacyPolicyWindow"));
}

// Finding an old file wipes the preferences, and FirstOpen with them. The start-up runs the
// privacy step after this one, so a welcomed-back player gets the privacy window again.
TEST_F(LoadingScreenTest, AnOldSaveIsDeletedAndWelcomedBackWithAGiftSavedOnce)
{
    Plant("hand.data");
    Prefs.SetInt(PrefsNames::FirstOpen, 1);
    Prefs.SetInt(PrefsNames::CurrentDungeonLevel, 3);
    Prefs.SetInt(PrefsNames::GameUpdateVersion, 3);
    auto done = Start(Screen->TryShowWelcomeBackWindow());
    // Checked before a frame has run: the files and preferences are dealt with before the player
    // can answer the notice.
    EXPECT_FALSE(std::filesystem::exists(Dir.Path() / "hand.data"));
    // Wiped, but for the data version: the next start must not migrate the new profile again.
    EXPECT_FALSE(Prefs.HasKey(PrefsNames::FirstOpen));
    EXPECT_FALSE(Prefs.HasKey(PrefsNames::CurrentDungeonLevel));
    EXPECT_EQ(Prefs.FindInt(PrefsNames::GameUpdateVersion), 3);

    const auto* args = NoticeArgs<UI::RewardedInfoWindowArgs>();
    ASSERT_NE(args, nullptr);
    EXPECT_EQ(args->TitleKey(), "label_welcome_back_title");
    EXPECT_EQ(args->DescriptionKey(), "label_welcome_back_desc");
    EXPECT_EQ(args->GoldValue(), 1000);
    EXPECT_EQ(args->CrystalsValue(), 25);
    EXPECT_EQ(args->Buttons(), std::vector<UI::RewardedInfoButtonType>{UI::RewardedInfoButtonType::Collect});
    EXPECT_EQ(args->AnalyticsEventName(), "WelcomeBackWindow");
    EXPECT_FALSE(SaveEnabled) << "saving is off while the notice shows";
    Notice()->Close();
    RunFor(0.1);
    EXPECT_TRUE(*done);
    // Saving must be on again before the save is asked for, or the last entry would be "save
    // dropped".
    EXPECT_EQ(Events, (std::vector<std::string>{"saving off", "create RewardedInfoWindow in Windows",
                                                "saving on", "save"}));
}

// No file is planted, so the step ends without a frame and leaves both the preferences and the
// saving switch alone.
TEST_F(LoadingScreenTest, WithoutOldSavesTheWelcomeBackStepDoesNothing)
{
    Prefs.SetInt(PrefsNames::FirstOpen, 1);
    auto done = Start(Screen->TryShowWelcomeBackWindow());
    EXPECT_TRUE(*done);
    EXPECT_TRUE(Events.empty());
    EXPECT_EQ(Prefs.GetInt(PrefsNames::FirstOpen, 0), 1);
}

// Goes through the controller's own list, so a name added there is covered here too. With no data
// version stored before the wipe, none may be written after it: a default put back would look like
// a real version.
TEST_F(LoadingScreenTest, EveryOldSaveFileGoesAndAWipeWithoutAVersionStoresNone)
{
    for (const char* name : LoadingScreenController::OldSaveFiles)
        Plant(name);
    auto done = Start(Screen->TryShowWelcomeBackWindow());
    for (const char* name : LoadingScreenController::OldSaveFiles)
        EXPECT_FALSE(std::filesystem::exists(Dir.Path() / name)) << name;
    EXPECT_FALSE(Prefs.HasKey(PrefsNames::GameUpdateVersion));
    Notice()->Close();
    RunFor(0.1);
    EXPECT_TRUE(*done);
    // One notice for any number of old files.
    EXPECT_EQ(std::count(Events.begin(), Events.end(), "create RewardedInfoWindow in Windows"), 1);
}

// Follows the same path as the welcome back notice, with saving off until it closes, but it wipes
// nothing and gives no gold. FirstOpen is set beforehand to show that it survives.
TEST_F(LoadingScreenTest, TheCardSystemNoticeGivesCrystalsWithThreeButtonsAndSavesAfter)
{
    Prefs.SetInt(PrefsNames::FirstOpen, 1);
    auto done = Start(Screen->TryShowTcgUpdateWindow());
    const auto* args = NoticeArgs<UI::RewardedInfoWindowArgs>();
    ASSERT_NE(args, nullptr);
    EXPECT_EQ(args->TitleKey(), "label_tcg_update_title");
    EXPECT_EQ(args->DescriptionKey(), "label_tcg_update_desc");
    EXPECT_EQ(args->GoldValue(), 0);
    EXPECT_EQ(args->CrystalsValue(), 50);
    using Button = UI::RewardedInfoButtonType;
    EXPECT_EQ(args->Buttons(), (std::vector<Button>{Button::Exit, Button::Continue, Button::Discord}));
    EXPECT_EQ(args->AnalyticsEventName(), "TcgUpdateWindow");
    EXPECT_EQ(Prefs.GetInt(PrefsNames::FirstOpen, 0), 1) << "no preference is touched";
    Notice()->Close();
    RunFor(0.1);
    EXPECT_TRUE(*done);
    EXPECT_EQ(Events, (std::vector<std::string>{"saving off", "create RewardedInfoWindow in Windows",
                                                "saving on", "save"}));
}

// Runs the question once for each answer. The texts are added here because the fixture's map lacks
// them and would give empty strings.
TEST_F(LoadingScreenTest, TheUpdateQuestionOpensTheStorePageOnlyFromItsConfirm)
{
    Texts["label_update_available"] = "New version";
    Texts["btn_update"] = "Update";
    Texts["btn_later"] = "Later";
    for (const bool confirm : {true, false})
    {
        SCOPED_TRACE(confirm ? "update" : "later");
        Events.clear();
        auto done = Start(Screen->ShowUpdateAvailablePopup());
        const auto* args = NoticeArgs<UI::ConfirmWindowArgs>();
        ASSERT_NE(args, nullptr);
        EXPECT_EQ(args->TitleText(), "New version");
        EXPECT_EQ(args->BtnConfirmText(), "Update");
        EXPECT_EQ(args->BtnCancelText(), "Later");
        RunFor(1);
        // A second without an answer must not end the step.
        EXPECT_FALSE(*done);
        // The window runs the button's action, then closes itself.
        if (confirm && args->ConfirmAction())
            args->ConfirmAction()();
        if (!confirm && args->CancelAction())
            args->CancelAction()();
        Notice()->Close();
        RunFor(0.1);
        EXPECT_TRUE(*done);
        // This notice goes into the container for small windows, unlike the privacy and reward
        // notices, and it does not touch saving.
        std::vector<std::string> expected{"create ConfirmationWindow in SmallWindows"};
        if (confirm)
            expected.push_back("open https://store.example/app");
        EXPECT_EQ(Events, expected);
    }
}

} // namespace
