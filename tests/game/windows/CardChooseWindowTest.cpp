/*
 * Checks the choice of one card out of three: the rule that draws a random offer, and the window
 * that shows the cards, marks a selection and changes the deck. The rule is called directly and
 * many times, because its result is random. The window tests pass a deck and a record to Open, tap
 * through the slots and read the deck back from the rig. Open has to come before the tap and offer
 * helpers, which work on the window and rig it sets.
 */
#include "support/WindowRig.h"

#include "game/data/libraries/CardBackgroundsLibrary.h"
#include "game/data/libraries/MemoryImagesLibrary.h"
#include "game/ui/args/CardChooseWindowArgs.h"
#include "game/ui/args/DialogueWindowArgs.h"
#include "game/windows/CardChooseOffer.h"
#include "game/windows/CardChooseWindow.h"

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{

using namespace WindowTesting;
namespace UI = Cindervault::UI;
using UI::CardChooseOffer;

// Each case is drawn 40 times, so a rule that breaks only on some draws is likely to show. Allowed
// limits which ids may appear, and Distinct says how many different ones the three slots must
// hold.
TEST(CardChooseOfferTest, TheRandomOfferPrefersNewCardsAndRepeatsOnlyWhenThePoolIsShort)
{
    struct Case
    {
        const char* Name;
        std::vector<int> Pool;
        std::vector<int> Deck;
        std::set<int> Allowed;
        size_t Distinct;
    };
    // In the first case the pool less the deck leaves 2, 3, 4 and 5, enough for three different
    // new cards, so 1 may not appear. In the third the pool has only 4 and 5 for three slots, so
    // one id must repeat.
    const Case cases[] = {
        {"new cards only", {1, 2, 3, 4, 5, 1}, {1}, {2, 3, 4, 5}, 3},
        {"the deck holds the whole pool", {1, 2, 3}, {3, 2, 1, 7}, {1, 2, 3, 7}, 3},
        {"fewer than three distinct pool ids", {4, 5, 4}, {}, {4, 5}, 2},
        {"one new card tops up from the pool", {1, 2, 3}, {1, 2}, {1, 2, 3}, 3},
    };
    for (const Case& c : cases)
        for (int draw = 0; draw < 40; ++draw)
        {
            SCOPED_TRACE(c.Name);
            const std::vector<int> offer = CardChooseOffer::RandomOffer(c.Pool, c.Deck);
            ASSERT_EQ(offer.size(), 3u);
            for (const int id : offer)
                EXPECT_TRUE(c.Allowed.contains(id)) << id;
            EXPECT_EQ(std::set<int>(offer.begin(), offer.end()).size(), c.Distinct);
        }
    // A new card is always offered when there is one.
    for (int draw = 0; draw < 40; ++draw)
    {
        // The pool less the deck leaves 3 as the only new card, so it must be among the three on
        // each draw.
        const auto offer = CardChooseOffer::RandomOffer({1, 2, 3}, {1, 2});
        EXPECT_NE(std::ranges::find(offer, 3), offer.end());
    }
}

// The key goes into the JSON unescaped, so it must hold no quotes or backslashes.
std::string MemoryRow(int id, int level, int chain, const std::string& key)
{
    return R"({"id":)" + std::to_string(id) + R"(,"level":)" + std::to_string(level) + R"(,"chain_id":)" +
           std::to_string(chain) + R"(,"image_key":")" + key +
           R"(","memory_subtype":1,"trigger_chance":100})";
}

class CardChooseWindowTest : public ::testing::Test
{
protected:
    CardChooseWindowTest()
    {
        // Ids 1, 2 and 3 are levels 1 to 3 of chain 1. Ids 10 and 11 stand alone in chains 2 and
        // 3, so taking one of them never replaces a card.
        Config.Tables["Cards_Memory"] =
            "[" + MemoryRow(1, 1, 1, "m_strike") + "," + MemoryRow(2, 2, 1, "m_strike") + "," +
            MemoryRow(3, 3, 1, "m_strike") + "," + MemoryRow(10, 1, 2, "m_guard") + "," +
            MemoryRow(11, 1, 3, "m_spark") + "]";
        Config.Tables["Localization"] =
            TextTable({TextRow("m_strike_title", "Rending Strike"), TextRow("m_guard_title", "Iron Guard"),
                       TextRow("m_spark_title", "Spark"),
                       TextRow("label_card_choose_replaces", "Replaces {0} (level {1})")});
        // The battle cards' art.
        Config.WithLibrary<Cindervault::Libraries::CardBackgroundsLibrary>()
            .WithLibrary<Cindervault::Libraries::MemoryImagesLibrary>();
    }

    // Builds a new rig on each call. Config is not moved from, so it can serve the next call, and
    // a change to it takes effect only at the next Open.
    UI::CardChooseWindow& Open(std::vector<int> deck, std::shared_ptr<UI::IUIWindowArgs> args)
    {
        // Cleared before the rig that owns the window goes, so the pointer is not left on a
        // destroyed window.
        Window = nullptr;
        Rig.reset();
        Rig = std::make_unique<WindowRig>(Config);
        // The deck must be in place before the window shows, because without a record the window
        // picks its cards by what the hero lacks.
        Rig->Cards.DeckCardsId() = std::move(deck);
        Rig->Run(Rig->Manager().ShowWindow(WindowType::CardChooseWindow, std::move(args)));
        Rig->RunFor(1);
        // The window is looked up whether or not it was shown, so the tests of wrong records can
        // ask IsShown on it.
        Window = dynamic_cast<UI::CardChooseWindow*>(Rig->Window(WindowType::CardChooseWindow));
        EXPECT_NE(Window, nullptr);
        return *Window;
    }
    static std::shared_ptr<UI::CardChooseWindowArgs> Offer(std::vector<int> ids)
    {
        return std::make_shared<UI::CardChooseWindowArgs>(std::move(ids));
    }
    void TapSlot(int slot) { Rig->Tap(Window->GetParts().Items[slot]->GetParts().CardButton.Get()); }
    // Presses the button component directly and not through the rig. The tests use this with
    // nothing selected and again after a first take.
    void TapTake() { Window->GetParts().ChooseButton->Object().GetComponent<Engine::Button>()->Press(); }
    bool NoticeShown() const { return Window->GetParts().CardReplacementContainer->ActiveSelf(); }
    std::vector<int> Deck() { return Rig->Cards.DeckCardsId(); }
    std::vector<int> Offered() const
    {
        std::vector<int> ids;
        for (const auto& item : Window->GetParts().Items)
            ids.push_back(item->CardId());
        return ids;
    }

    WindowRig::Options Config;
    std::unique_ptr<WindowRig> Rig;
    UI::CardChooseWindow* Window = nullptr;
};

TEST_F(CardChooseWindowTest, ATakenCardReplacesTheLowestCardOfItsChainBelowIt)
{
    struct Case
    {
        const char* Name;
        std::vector<int> Deck;
        int Slot;
        bool Notice;
        std::vector<int> After;
    };
    // In the first case card 3 has cards 1 and 2 of its chain below it. The lowest, 1, leaves the
    // deck and 3 goes to the end, which gives {10, 2, 3}. In the second only a higher level is
    // held, so nothing is replaced and 1 is just added.
    const Case cases[] = {
        {"levels 1 and 2 held, level 3 taken", {1, 10, 2}, 0, true, {10, 2, 3}},
        {"only a higher level held", {3}, 1, false, {3, 1}},
        {"another chain", {1, 2}, 2, false, {1, 2, 10}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        auto& window = Open(c.Deck, Offer({3, 1, 10, 11}));
        ASSERT_TRUE(window.IsShown());
        // The record's first three ids, whatever the deck holds.
        EXPECT_EQ(Offered(), (std::vector<int>{3, 1, 10}));
        EXPECT_FALSE(window.GetParts().ChooseButton->IsEnabled());
        TapSlot(c.Slot);
        EXPECT_TRUE(window.GetParts().ChooseButton->IsEnabled());
        EXPECT_EQ(NoticeShown(), c.Notice);
        if (c.Notice)
        {
            EXPECT_EQ(window.GetParts().CardReplacementText->GetText(), "Replaces Rending Strike (level 1)");
        }
        TapTake();
        // The second press must not take the card again: the deck {3} has to end as {3, 1}, with a
        // single 1.
        TapTake();
        Rig->RunFor(1);
        EXPECT_EQ(Deck(), c.After);
        EXPECT_FALSE(window.IsShown());
    }
}

TEST_F(CardChooseWindowTest, SelectionTogglesSlotsOfOneIdKeepTheirStateAndSkipTakesNothing)
{
    auto& window = Open({1}, Offer({10, 10, 11}));
    const auto& items = window.GetParts().Items;
    TapSlot(0);
    // A second tap on the same slot takes the selection back, so the take that follows has nothing
    // to add.
    TapSlot(0);
    EXPECT_FALSE(items[0]->IsSelected());
    EXPECT_FALSE(window.GetParts().ChooseButton->IsEnabled());
    TapTake();
    EXPECT_EQ(Deck(), std::vector<int>{1});

    // Slots 0 and 1 both carry card 10, so tapping one after the other leaves both marked. Slot 2
    // carries 11, and choosing it clears the mark on slot 0.
    TapSlot(1);
    TapSlot(0);
    EXPECT_TRUE(items[0]->IsSelected());
    EXPECT_TRUE(items[1]->IsSelected());
    TapSlot(2);
    EXPECT_FALSE(items[0]->IsSelected());
    EXPECT_TRUE(items[2]->IsSelected());

    Rig->Tap(window.GetParts().SkipButton.Get());
    Rig->RunFor(1);
    EXPECT_FALSE(window.IsShown());
    EXPECT_EQ(Deck(), std::vector<int>{1});
}

TEST_F(CardChooseWindowTest, AShortOrWrongRecordKeepsTheWindowHiddenAndWithoutOneItDrawsItsOwn)
{
    // Two ids cannot fill three slots, and the second record is of another window's type. Both
    // keep the window hidden, while a null record lets it draw its own offer.
    EXPECT_FALSE(Open({}, Offer({1, 2})).IsShown());
    EXPECT_FALSE(Open({}, std::make_shared<UI::DialogueWindowArgs>(1)).IsShown());
    // A hero of level 1 is offered the level-1 cards it lacks.
    auto& window = Open({1}, nullptr);
    ASSERT_TRUE(window.IsShown());
    const auto offered = Offered();
    // Card 1 is already held, so only 10 and 11 are new at level 1. Card 1 fills the third slot,
    // as 2 and 3 are of higher levels.
    EXPECT_EQ(std::set<int>(offered.begin(), offered.end()), (std::set<int>{1, 10, 11}));
}

TEST_F(CardChooseWindowTest, TheInfoButtonEnlargesTheCardAndItsBackButtonPutsItAway)
{
    auto& window = Open({}, Offer({1, 10, 11}));
    // Slot 1 carries card 10, so the overlay must show 10 and not the first card of the offer.
    Rig->Tap(window.GetParts().Items[1]->GetParts().InfoButton.Get());
    Rig->RunFor(1);
    const auto& overlay = *window.GetParts().InfoOverlay;
    ASSERT_TRUE(overlay.Object().ActiveSelf());
    EXPECT_EQ(overlay.GetParts().Card->CardId(), 10);
    Rig->Tap(overlay.GetParts().BackButton.Get());
    Rig->RunFor(1);
    EXPECT_FALSE(overlay.Object().ActiveSelf());
}

TEST_F(CardChooseWindowTest, ThePictureShowsThreeCardsWithOneSelected)
{
    Config.Picture = true;
    Config.ShippedTables = true;
    // Emptied so that the shipped tables supply cards and texts. This comes before Open, which
    // builds the rig from Config.
    Config.Tables.clear();
    for (const char* language : {"en_US", "ja_JP"})
    {
        Config.Language = language;
        auto& window = Open({1}, Offer({1000, 1, 1001}));
        TapSlot(2);
        Rig->Frames(2);
        EXPECT_TRUE(window.IsShown());
        EXPECT_TRUE(Rig->Picture(std::string("card_choose_") + language));
    }
}

} // namespace
