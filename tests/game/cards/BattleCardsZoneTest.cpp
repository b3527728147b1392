/*
 * Exercises the three battle card slots: cards are spawned from the pool, fly to a slot, are
 * dragged or used, and go back to the pool when the hand is discarded. Time moves just when a test
 * calls Frame or RunFor, so a test can stop in the middle of a flight and act there. A slot counts
 * as taken from the start of the flight, not from the landing, and several tests lean on this.
 * Pool counts and parents are checked as well as slots, so that no card is lost or left lying in
 * the zone.
 */
#include "support/ZonesRig.h"

#include "engine/core/Log.h"
#include "game/battle/zones/DropZoneBattleCards.h"

namespace CardsTests
{

namespace
{

class BattleCardsZoneTest : public ZonesFixture
{
protected:
    BattleCardsZoneTest()
    {
        Slots = &MakeBattleCardSlots();
        Monster = &MakeZone(DropZoneType::Monster, 1, {CardType::Memory});
    }

    // Slot positions are read from named marks on the canvas, so expected places follow the layout
    // and are not copied into the tests.
    Engine::Vec2 SlotMark(const char* name)
    {
        return Canvas->Find(std::string("Marks/") + name)->Transform().WorldPosition();
    }
    // Starts a spawn without waiting for it. The flag turns true when the task ends, and out is
    // written just then, so it must stay alive until the task is over.
    std::shared_ptr<bool> StartSpawn(Cards::CardBase** out)
    {
        return Start(Keep(Slots->SpawnCard(CardType::Memory, 1), out));
    }
    // The task and pointer are passed as parameters because a coroutine keeps its parameters in
    // its own frame. They remain valid after StartSpawn has returned.
    static Engine::Task<void> Keep(Engine::Task<Cards::CardBase*> task, Cards::CardBase** out)
    {
        *out = co_await task;
    }
    Cards::CardBase* SpawnLanded()
    {
        Cards::CardBase* card = nullptr;
        auto done = StartSpawn(&card);
        // One second is longer than a flight, so the card has landed on return. With no free slot
        // the task still ends, and the result is null.
        RunFor(1.0);
        EXPECT_TRUE(*done);
        return card;
    }
    static Zones::DraggableCardController* DragOf(Cards::CardBase* card)
    {
        return card->Object().GetComponent<Zones::DraggableCardController>();
    }
    std::size_t FreeSlots() const
    {
        // A null entry is a free slot; a card in flight already fills its entry.
        std::size_t free = 0;
        for (Cards::CardBase* card : Slots->SlotCards())
            free += card == nullptr;
        return free;
    }

    Zones::DropZoneBattleCards* Slots = nullptr;
    Zones::DropZoneController* Monster = nullptr;
};

TEST_F(BattleCardsZoneTest, CardsFlyIntoTheFirstFreeSlotAndAFourthSpawnsNothing)
{
    Cards::CardBase* left = SpawnLanded();
    Cards::CardBase* center = SpawnLanded();
    Cards::CardBase* right = SpawnLanded();
    ASSERT_TRUE(left && center && right);
    EXPECT_EQ(left->Transform().WorldPosition(), SlotMark("Left"));
    EXPECT_EQ(right->Transform().WorldPosition(), SlotMark("Right"));
    EXPECT_TRUE(DragOf(center)->IsDraggable());
    // Taken before the fourth spawn to show that a refused draw leaves the number of idle cards as
    // it was.
    const std::size_t idle = Pool->IdleCount();
    EXPECT_EQ(SpawnLanded(), nullptr);
    EXPECT_EQ(Pool->IdleCount(), idle);

    // Used on the monster, the centre card frees its slot; the next drawn card flies there.
    ASSERT_TRUE(BeginDrag(DragOf(center)));
    // The card is used while the drag is still on, and the release comes after. That late release
    // must not bring it back into the slot.
    Manager->DropCardWithDestroy(DropZoneType::None, DropZoneType::Monster);
    Release(DragOf(center));
    EXPECT_EQ(FreeSlots(), 1u);
    Cards::CardBase* next = SpawnLanded();
    ASSERT_NE(next, nullptr);
    // Index 1 is the centre, between left at 0 and right at 2. The new card takes the gap and does
    // not shift its neighbours.
    EXPECT_EQ(Slots->SlotCards()[1], next);
    EXPECT_EQ(next->Transform().WorldPosition(), SlotMark("Center"));
}

TEST_F(BattleCardsZoneTest, ARightCardReleasedOverNothingReturnsToTheRightSlot)
{
    SpawnLanded();
    SpawnLanded();
    Cards::CardBase* right = SpawnLanded();
    ASSERT_TRUE(BeginDrag(DragOf(right)));
    // The pointer leaves the slots and the card is moved well away, so the release happens over no
    // zone and the return to the mark is a real move.
    Exit(*Slots);
    right->Transform().SetWorldPosition({300, 100});
    Release(DragOf(right));
    EXPECT_TRUE(right->Object().ActiveSelf());
    EXPECT_EQ(right->Transform().WorldPosition(), SlotMark("Right"));
    EXPECT_EQ(Slots->SlotCards()[2], right);
}

TEST_F(BattleCardsZoneTest, TwoSpawnsRacingForTheLastSlotLeaveNoCardOutside)
{
    SpawnLanded();
    SpawnLanded();
    Cards::CardBase* first = nullptr;
    Cards::CardBase* second = nullptr;
    // One slot is free and both spawns start before any frame runs. The first claims the slot, and
    // the second has to notice that and end with null.
    auto a = StartSpawn(&first);
    auto b = StartSpawn(&second);
    RunFor(1.0);
    ASSERT_TRUE(*a && *b);
    EXPECT_NE(first, nullptr);
    EXPECT_EQ(second, nullptr);
    // Counts cards under the zone itself, so a card taken for the losing spawn and left there
    // would show up as a fourth.
    EXPECT_EQ(Slots->DropZoneRoot().GetComponentsInChildren<Cards::CardBase>().size(), 3u);
}

TEST_F(BattleCardsZoneTest, EndingTheTurnDuringFlightsStopsEveryFlightAndPoolsAllCards)
{
    Engine::LogCapture log;
    SpawnLanded();
    Cards::CardBase* flyingA = nullptr;
    Cards::CardBase* flyingB = nullptr;
    StartSpawn(&flyingA);
    StartSpawn(&flyingB);
    // Long enough for both flights to begin and too short for either to land.
    RunFor(0.1);
    ASSERT_EQ(FreeSlots(), 0u) << "both cards are on their way";
    // Read from the slots because flyingA and flyingB stay null until their spawns end.
    Cards::CardBase* inFlightA = Slots->SlotCards()[1];
    Cards::CardBase* inFlightB = Slots->SlotCards()[2];
    // Three cards are out of the pool at this point, one landed and two flying, which is why the
    // count must rise by 3.
    const std::size_t idle = Pool->IdleCount();
    auto discarded = Start(Slots->DiscardAllCardsAsync());
    Frame();
    EXPECT_FALSE(DragOf(inFlightA)->IsDraggable()) << "a stopped flight hands its card to the discard";
    EXPECT_FALSE(DragOf(inFlightB)->IsDraggable());
    EXPECT_NE(inFlightA->Transform().WorldPosition(), SlotMark("Center")) << "stopped where it was";
    RunFor(1.0);
    ASSERT_TRUE(*discarded);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u) << "a stopped flight is how every late draw ends";
    EXPECT_TRUE(log.Contains("Spawn animation for card Memory was canceled."));
    EXPECT_EQ(FreeSlots(), 3u);
    EXPECT_EQ(Pool->IdleCount(), idle + 3);
    // The argument includes inactive objects, which pooled cards are; without it the loop could
    // find nothing and pass.
    for (Cards::CardBase* card : Pool->UnusedCardsContainer()->GetComponentsInChildren<Cards::CardBase>(true))
        EXPECT_TRUE(DragOf(card)->IsDraggable()) << "reset for its next use";
}

TEST_F(BattleCardsZoneTest, DiscardWhileASlotCardIsDraggedEndsTheDragFirst)
{
    Cards::CardBase* card = SpawnLanded();
    SpawnLanded();
    ASSERT_TRUE(BeginDrag(DragOf(card)));
    Exit(*Slots);
    auto discarded = Start(Slots->DiscardAllCardsAsync());
    // Checked before another frame runs: the drag has to be over as soon as the discard starts, or
    // the card would be held and put away at once.
    EXPECT_FALSE(Manager->IsDraggingNow());
    RunFor(1.0);
    ASSERT_TRUE(*discarded);
    EXPECT_EQ(card->Object().Parent(), Pool->UnusedCardsContainer());
    EXPECT_EQ(FreeSlots(), 3u);
    Release(DragOf(card));
    EXPECT_EQ(card->Object().Parent(), Pool->UnusedCardsContainer())
        << "a late end of the drag moves nothing";
}

// A blow that ends the battle puts the hand away while the card that struck it is still being played: the
// monster's zone then says the card left the hand, mid-flight. It still goes back to the pool with the hand;
// left on the pile's mark it would count as a card in hand for good (the next fight's lesson aimed at it).
TEST_F(BattleCardsZoneTest, TheCardThatEndedTheBattleLeavesWithTheDiscardedHand)
{
    Cards::CardBase* striker = SpawnLanded();
    SpawnLanded();
    const std::size_t idle = Pool->IdleCount();
    auto discarded = Start(Slots->DiscardAllCardsAsync());
    // One frame lets the discard get going, so the signal below reaches a card that is already on
    // its way out.
    Frame();
    Bus.Fire(CardChangedZoneSignal(DragOf(striker), DropZoneType::BattleCards, DropZoneType::None));
    RunFor(1.0);
    ASSERT_TRUE(*discarded);
    EXPECT_EQ(striker->Object().Parent(), Pool->UnusedCardsContainer());
    EXPECT_TRUE(Slots->GetZoneCards().empty()) << "no card of the last battle is left in the hand";
    EXPECT_EQ(Pool->IdleCount(), idle + 2);
}

TEST_F(BattleCardsZoneTest, AZoneChangeWithoutACardIsIgnored)
{
    SpawnLanded();
    Bus.Fire(CardChangedZoneSignal(nullptr, DropZoneType::BattleCards, DropZoneType::None));
    // A null card is tried both leaving the slots and entering them. The one spawned card keeps
    // its slot, so two stay free.
    Bus.Fire(CardChangedZoneSignal(nullptr, DropZoneType::None, DropZoneType::BattleCards));
    EXPECT_EQ(FreeSlots(), 2u);
}

} // namespace

} // namespace CardsTests
