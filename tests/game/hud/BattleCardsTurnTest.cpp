/*
 * Tests the rules of the player's card turn without the panel: how ids move between draw pile,
 * hand, discard pile and used consumables. The turn runs over real slots and pooled cards, while
 * the hooks the panel would supply just count or record their calls. Cards are played by simulated
 * drags; the zone change signal this raises is passed to the turn, which discards the card and
 * draws a replacement. The rule behind most tests is that these four lists together hold exactly
 * the deck's ids, even when a reshuffle is interrupted.
 */
#include "support/ZonesRig.h"

#include "engine/core/Random.h"
#include "game/battle/zones/DropZoneBattleCards.h"
#include "game/foundation/signals/CardSignals.h"
#include "game/hud/BattleCardsTurn.h"

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace CardsTests
{

namespace
{

namespace UI = Cindervault::UI;

// The player's turn over the real battle-card slots and card pool, with the panel's services recorded.
class BattleCardsTurnTest : public ZonesFixture
{
protected:
    // The length of a whole reshuffle, which is shared out among the cards in it.
    static constexpr float ShuffleTime = 0.8f;

    BattleCardsTurnTest()
    {
        Slots = &MakeBattleCardSlots();
        Monster = &MakeZone(DropZoneType::Monster, 99, {CardType::Memory});
        UI::BattleCardsTurn::Hooks hooks;
        hooks.SwitchSavingOff = [this] { ++SavingOff; };
        hooks.RefillAttributes = [this] { ++Refills; };
        hooks.PlayCardPick = [this] { ++Picks; };
        hooks.PlayCardsShuffle = [this] { ++Shuffles; };
        hooks.SetButtonsLocked = [this](bool locked) { Locked = locked; };
        hooks.ShowEnemyTurnLabel = [this](bool shown) { EnemyLabel = shown; };
        hooks.RestartShuffleAnimation = [this](float step) { Steps.push_back(step); };
        // Looks in the set at the time of the call, so a test may name its consumables after the
        // fixture has been built.
        hooks.IsConsumable = [this](int id) { return Consumables.count(id) > 0; };
        hooks.FirePlayerTurnEnded = [this] { ++TurnsEnded; };
        Turn = std::make_unique<UI::BattleCardsTurn>(*Slots, hooks, ShuffleTime);
        // Without this link a drag would move the card between zones and the turn would never
        // learn that it was played.
        Subscription = Bus.SubscribeScoped<CardChangedZoneSignal>([this](const CardChangedZoneSignal& signal)
                                                                  { Turn->OnCardChangedZone(signal); });
    }

    // Loads the deck, starts the turn and waits until the dealt cards have landed. The deck is
    // kept as the reference for later id checks.
    void Show(std::vector<int> deck)
    {
        Deck = deck;
        Turn->PrepareShow(deck);
        Start(Turn->StartPlayerTurn());
        RunFor(2);
    }
    // Collects the filled slots in order. Empty ones are left out, so an index into the result is
    // not a slot number.
    std::vector<Cards::CardBase*> HandCards() const
    {
        std::vector<Cards::CardBase*> cards;
        for (auto* card : Slots->SlotCards())
            if (card)
                cards.push_back(card);
        return cards;
    }
    // The slot cards that have landed (a card still flying in cannot be picked up).
    std::vector<Cards::CardBase*> PlayableCards() const
    {
        std::vector<Cards::CardBase*> cards;
        for (auto* card : HandCards())
            if (card->Object().GetComponent<Zones::DraggableCardController>()->IsDraggable())
                cards.push_back(card);
        return cards;
    }
    // Drags a slot card onto the monster, as the player plays it.
    void Play(Cards::CardBase* card)
    {
        // The steps follow a real drag: pick up, move over the monster, let go there. A card that
        // is still flying fails the first step, so callers wait or choose from the playable cards.
        auto* drag = card->Object().GetComponent<Zones::DraggableCardController>();
        ASSERT_TRUE(BeginDrag(drag));
        Enter(*Monster);
        Release(drag, Monster);
    }
    // Compares whole sorted lists, so a lost id, an extra one and a wrong number of duplicates all
    // fail.
    void CheckEveryIdOnce() const
    {
        std::vector<int> deck = Deck;
        std::sort(deck.begin(), deck.end());
        EXPECT_EQ(Turn->AllIds(), deck);
    }

    Zones::DropZoneBattleCards* Slots = nullptr;
    Zones::DropZoneController* Monster = nullptr;
    std::unique_ptr<UI::BattleCardsTurn> Turn;
    // Declared after the turn and therefore destroyed before it, so no signal can reach a turn
    // that no longer exists.
    Engine::ScopedSubscription Subscription;
    std::vector<int> Deck;
    std::set<int> Consumables;
    std::vector<float> Steps;
    int SavingOff = 0, Refills = 0, Picks = 0, Shuffles = 0, TurnsEnded = 0;
    bool Locked = false;
    bool EnemyLabel = false;
};

TEST_F(BattleCardsTurnTest, ADeckOfFiveThroughTwoTurnsAndAReshuffle)
{
    Show({1, 2, 3, 4, 5});
    EXPECT_EQ(Turn->Hand().size(), 3u);
    EXPECT_EQ(Turn->DrawPile().size(), 2u);
    EXPECT_EQ(HandCards().size(), 3u);
    EXPECT_FALSE(Locked);
    EXPECT_EQ(SavingOff, 1);
    EXPECT_EQ(Refills, 1);

    // One card goes to the discard pile and a replacement comes from the draw pile, which falls
    // from 2 to 1.
    Play(HandCards()[1]);
    RunFor(1);
    EXPECT_EQ(Turn->DiscardPile().size(), 1u);
    EXPECT_EQ(Turn->DrawPile().size(), 1u);
    EXPECT_EQ(HandCards().size(), 3u) << "the slot refills";

    Start(Turn->EndTurn());
    RunFor(1);
    // The card played earlier and the three left in the hand.
    EXPECT_EQ(Turn->DiscardPile().size(), 4u);
    EXPECT_TRUE(Turn->Hand().empty());
    EXPECT_TRUE(HandCards().empty());
    EXPECT_EQ(TurnsEnded, 1);
    EXPECT_TRUE(EnemyLabel);
    EXPECT_TRUE(Locked);

    Turn->OnMonsterTurnEnded();
    Turn->OnMonsterTurnEnded(); // a second monster turn end draws nothing more
    RunFor(0.5);
    // One card was left to draw. The first draw takes it, and the second has to bring back the
    // four discarded ones.
    EXPECT_TRUE(Turn->IsShuffling()) << "the second draw found the draw pile empty";
    EXPECT_EQ(Shuffles, 1);
    RunFor(3);
    // Four cards share the 0.8 seconds, so the animation is restarted four times with a step of
    // 0.2.
    EXPECT_EQ(Steps, std::vector<float>(4, ShuffleTime / 4));
    EXPECT_EQ(Shuffles, 1) << "one sound for the whole reshuffle";
    EXPECT_EQ(Turn->Hand().size(), 3u);
    EXPECT_EQ(Turn->DrawPile().size(), 2u);
    EXPECT_EQ(Refills, 2);
    EXPECT_FALSE(Locked);
    EXPECT_FALSE(EnemyLabel);
    CheckEveryIdOnce();
}

TEST_F(BattleCardsTurnTest, ConsumablesLeaveThePilesUntilTheMonsterDies)
{
    Engine::Random::Seed(7);
    Consumables = {7};
    Show({7, 8, 9, 10});
    Cards::CardBase* seven = nullptr;
    // Three of the four cards are dealt, so 7 is either in the hand or the one card left to draw.
    // One play is then enough to bring it in, and the loop ends.
    while (!seven)
    {
        for (auto* card : HandCards())
            if (card->CardId() == 7)
                seven = card;
        if (!seven)
        {
            Play(HandCards()[0]);
            RunFor(1);
        }
    }
    Play(seven);
    RunFor(1);
    // A played consumable goes to a list of its own, not to the discard pile, so a reshuffle
    // cannot bring it back during this battle.
    EXPECT_EQ(Turn->UsedConsumables(), std::vector<int>{7});
    EXPECT_EQ(std::count(Turn->DiscardPile().begin(), Turn->DiscardPile().end(), 7), 0);
    Start(Turn->ResetBattle());
    RunFor(1);
    EXPECT_TRUE(Turn->UsedConsumables().empty());
    EXPECT_EQ(Turn->DrawPile().size(), 4u) << "all back in the draw pile";
    EXPECT_FALSE(Turn->IsPlayerTurnStarted());
    CheckEveryIdOnce();
}

TEST_F(BattleCardsTurnTest, ACardDroppedBackOnTheHandChangesNothing)
{
    Show({1, 2, 3, 4, 5});
    const auto hand = Turn->Hand();
    auto* drag = HandCards()[0]->Object().GetComponent<Zones::DraggableCardController>();
    ASSERT_TRUE(BeginDrag(drag));
    Enter(*Slots);
    Release(drag, Slots);
    RunFor(1);
    // The drag ends in the zone it began in, which must not count as a play: nothing is discarded
    // and nothing drawn.
    EXPECT_EQ(Turn->Hand(), hand);
    EXPECT_TRUE(Turn->DiscardPile().empty());
    EXPECT_EQ(Turn->DrawPile().size(), 2u);
}

TEST_F(BattleCardsTurnTest, ADeckOfTwoSkipsTheThirdDrawAndStillUnlocks)
{
    Show({4, 5});
    EXPECT_EQ(Turn->Hand().size(), 2u);
    // The third draw finds both piles empty. It has to be skipped and still count as finished, or
    // the buttons would stay locked.
    EXPECT_FALSE(Locked);
    Play(HandCards()[0]);
    RunFor(2);
    EXPECT_EQ(Turn->Hand().size(), 2u) << "the played card came straight back through a reshuffle of one";
    CheckEveryIdOnce();
}

TEST_F(BattleCardsTurnTest, ShowingAgainDuringATurnKeepsHandAndPiles)
{
    Show({1, 2, 3, 4, 5});
    const auto hand = Turn->Hand();
    const auto draw = Turn->DrawPile();
    // A repeated show in the middle of a turn must neither rebuild the piles nor refill the
    // attributes; the refill count stays at 1.
    Turn->PrepareShow(Deck);
    Start(Turn->StartPlayerTurn());
    RunFor(1);
    EXPECT_EQ(Turn->Hand(), hand);
    EXPECT_EQ(Turn->DrawPile(), draw);
    EXPECT_EQ(Refills, 1);
    EXPECT_EQ(HandCards().size(), 3u);
}

TEST_F(BattleCardsTurnTest, EndTurnCancelsPendingDrawsAndAReshuffleKeepsItsHeldId)
{
    Show({1, 2, 3, 4});
    // Play until the draw pile is empty, so the next play must reshuffle one card.
    Play(HandCards()[0]);
    RunFor(1);
    ASSERT_TRUE(Turn->DrawPile().empty());
    Play(HandCards()[0]);
    // Long enough for the reshuffle to begin and too short for it to finish, so the turn ends
    // while it is waiting.
    RunFor(0.05);
    ASSERT_TRUE(Turn->IsShuffling());
    Start(Turn->EndTurn());
    RunFor(2);
    EXPECT_FALSE(Turn->IsShuffling());
    EXPECT_TRUE(HandCards().empty()) << "nothing is drawn into the monster's turn";
    EXPECT_TRUE(Turn->Hand().empty());
    EXPECT_TRUE(Locked);
    // An id that was already on its way between the piles when the reshuffle was cancelled must
    // still be in one of the lists.
    CheckEveryIdOnce();
}

// Twenty turns of random plays over a seeded generator, a monster death and a reshuffle cut short: after
// every frame the four lists hold exactly the deck's ids.
TEST_F(BattleCardsTurnTest, ASeededRunOfTwentyTurnsNeverLosesOrDoublesAnId)
{
    Engine::Random::Seed(13);
    Consumables = {3, 11};
    // The id 3 appears twice and is also a consumable, so both copies have to be tracked
    // separately in the piles and in the used list.
    const std::vector<int> deck = {1, 2, 3, 3, 5, 8, 11, 13};
    Show(deck);
    // Advances one frame at a time and checks the ids after each, which catches a loss that would
    // be put right later. It stops at the first failure to keep one mistake from being reported
    // for all later frames.
    auto frames = [&](int count)
    {
        for (int i = 0; i < count; ++i)
        {
            Loop.Frames(1);
            CheckEveryIdOnce();
            if (HasFailure())
                return;
        }
    };
    int reshufflesCut = 0;
    for (int turn = 0; turn < 20 && !HasFailure(); ++turn)
    {
        const int plays = Engine::Random::Range(0, 4);
        for (int play = 0; play < plays; ++play)
        {
            // Asked for again before each play, since the last one changed the slots and new cards
            // may still be flying.
            auto cards = PlayableCards();
            if (cards.empty())
                break;
            // The upper bound of the range is exclusive, so the size of the list gives a valid
            // index.
            Play(cards[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(cards.size())))]);
            frames(Engine::Random::Range(1, 40));
            Monster->ClearAllCards();
        }
        // After this turn's plays the monster dies: the battle is reset and a new one begins with
        // the same deck. The loop then skips the normal end of the turn, and the next round plays
        // on in the turn just started.
        if (turn == 9)
        {
            Start(Turn->ResetBattle());
            frames(80);
            Turn->PrepareShow(deck);
            Start(Turn->StartPlayerTurn());
            frames(120);
            continue;
        }
        if (turn == 5)
        {
            // Play the draw pile dry, then once more, and end the turn while that reshuffle waits.
            for (int guard = 0; guard < 12 && !Turn->DrawPile().empty() && !PlayableCards().empty(); ++guard)
            {
                Play(PlayableCards()[0]);
                frames(40);
                Monster->ClearAllCards();
            }
            if (!PlayableCards().empty())
            {
                Play(PlayableCards()[0]);
                frames(2);
            }
        }
        if (Turn->IsShuffling())
            ++reshufflesCut;
        Start(Turn->EndTurn());
        frames(60);
        Turn->OnMonsterTurnEnded();
        // The wait varies from 2 to 159 frames, so the next round's plays can begin while cards
        // are still being dealt or after they have all landed.
        frames(Engine::Random::Range(2, 160));
    }
    // At least one turn must have ended during a reshuffle; otherwise the run would say nothing
    // about that case.
    EXPECT_GE(reshufflesCut, 1);
}

} // namespace

} // namespace CardsTests
