// The room's table: preparing a room card hidden and turning it up, the spawn lock, the shop chest over the
// room card, and a record that names no card.
#include "RoomCardsRig.h"

namespace CardsTests
{

namespace
{

// Adds nothing to the shared rig; it only gives these tests a suite name of their own. The pool
// test at the end runs on RoomCardsFixture directly.
class TableZoneTest : public RoomCardsFixture
{
};

TEST_F(TableZoneTest, RemoveCardOnABareTableChangesNothing)
{
    // The two flags start at opposite values, so a RemoveCard that wrote the same value to both
    // would be caught whichever value it was.
    Group->SetInteractable(true);
    Group->SetBlocksRaycasts(false);
    TableZone->RemoveCard();
    EXPECT_EQ(TableZone->CardsCount, 0);
    EXPECT_TRUE(Group->Interactable());
    EXPECT_FALSE(Group->BlocksRaycasts());
}

TEST_F(TableZoneTest, APreparedCardLiesHiddenAtFullAlphaUntilItIsSpawned)
{
    // The record is built from a table row's own chain and level, so the card that comes out can
    // be checked against that row's id.
    const auto& monster = FirstRow(CardType::Monster);
    ASSERT_TRUE(Prepare(RoomCardType::RandomMonster, monster.chain_id, monster.level));
    Cards::CardBase* card = TableZone->CurrentCard();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->CardId(), monster.id);
    EXPECT_FLOAT_EQ(Group->Alpha(), 1);
    // The group above is at full alpha, so it is the card's own inactive object that hides it, not
    // a faded group.
    EXPECT_FALSE(card->Object().ActiveSelf()) << "hidden until the room shows";
    EXPECT_EQ(TableZone->CardsCount, 1);
    EXPECT_TRUE(Group->Interactable() && Group->BlocksRaycasts());

    Run(TableZone->SpawnCard());
    EXPECT_TRUE(card->Object().ActiveSelf());
    EXPECT_TRUE(card->CardForeground()->ActiveSelf()) << "turned face up";
    EXPECT_NEAR(card->Transform().LocalScale().X, 1, 1e-3);
}

TEST_F(TableZoneTest, TheSpawnLockKeepsThePreparedCardHiddenUntilCleared)
{
    const auto& monster = FirstRow(CardType::Monster);
    ASSERT_TRUE(Prepare(RoomCardType::RandomMonster, monster.chain_id, monster.level));
    Cards::CardBase* card = TableZone->CurrentCard();
    TableZone->AddForceSpawnLock(true);
    // A spawn that played its turn-up would need time to pass, so an unchanged clock shows that
    // the locked call returned without animating.
    const double before = Clock.Time();
    Run(TableZone->SpawnCard());
    EXPECT_DOUBLE_EQ(Clock.Time(), before) << "completes at once";
    EXPECT_FALSE(card->Object().ActiveSelf());

    // The locked call left the card prepared, so clearing the lock and spawning again is enough;
    // no second Prepare is needed.
    TableZone->AddForceSpawnLock(false);
    Run(TableZone->SpawnCard());
    EXPECT_TRUE(card->Object().ActiveSelf());
}

TEST_F(TableZoneTest, AMonsterAnnouncesItsAppearanceAndABossDoesNot)
{
    const auto& monster = FirstRow(CardType::Monster);
    ASSERT_TRUE(Prepare(RoomCardType::RandomMonster, monster.chain_id, monster.level));
    // The count is already 1 although SpawnCard was not called: the announcement belongs to
    // preparing the card, not to turning it up.
    EXPECT_EQ(Appeared, 1);
    TableZone->RemoveCard();
    const auto& boss = FirstRow(CardType::Boss);
    ASSERT_TRUE(Prepare(RoomCardType::Boss, boss.chain_id, boss.level));
    EXPECT_EQ(TableZone->CurrentCard()->CardType, CardType::Boss);
    // Appeared adds up over the whole test, so 1 here means the boss added nothing to the
    // monster's count.
    EXPECT_EQ(Appeared, 1);
}

TEST_F(TableZoneTest, RemoveCardPoolsTheRoomCardAndEmptiesTheTable)
{
    RoomCards::CardChest* chest = PrepareChest();
    ASSERT_NE(chest, nullptr);
    // Read after the chest has been taken out, so its return must show as exactly one more idle
    // card.
    const std::size_t idle = Pool->IdleCount();
    TableZone->RemoveCard();
    EXPECT_EQ(TableZone->CurrentCard(), nullptr);
    EXPECT_EQ(TableZone->CardsCount, 0);
    EXPECT_EQ(Pool->IdleCount(), idle + 1);
    EXPECT_FALSE(Group->Interactable() || Group->BlocksRaycasts());
}

// A room record that names no card (chain -1) or a level the tables lack.
TEST_F(TableZoneTest, ACardWithoutARowGoesBackAndLeavesTheTableBare)
{
    // Read before any card is drawn, as the baseline for the pool check after the loop.
    const std::size_t idle = Pool->IdleCount();
    for (RoomCardType type : {RoomCardType::RandomChest, RoomCardType::RandomMonster, RoomCardType::RandomNpc,
                              RoomCardType::Boss})
    {
        SCOPED_TRACE(Cindervault::GlobalEnums::ToString(type));
        EXPECT_FALSE(Prepare(type, -1, 1)) << "reports that no card was prepared";
        EXPECT_EQ(TableZone->CurrentCard(), nullptr);
        EXPECT_EQ(TableZone->CardsCount, 0) << "not counted";
        EXPECT_FALSE(Group->BlocksRaycasts());
        EXPECT_FLOAT_EQ(Group->Alpha(), 1);
    }
    // The random monster was among the types tried, so a monster is announced only once its row
    // has been found.
    EXPECT_EQ(Appeared, 0);
    // Only a lower bound: a card drawn from the idle ones and returned leaves the count where it
    // was, while a newly made one raises it by one.
    EXPECT_GE(Pool->IdleCount(), idle + 1) << "the cards went back to the pool";
    Run(TableZone->SpawnCard()); // nothing on the table: nothing to turn up
    EXPECT_EQ(TableZone->CurrentCard(), nullptr);
}

TEST_F(TableZoneTest, TheShopChestHidesTheRoomCardAndGivesItBack)
{
    const auto& monster = FirstRow(CardType::Monster);
    ASSERT_TRUE(Prepare(RoomCardType::RandomMonster, monster.chain_id, monster.level));
    Run(TableZone->SpawnCard());
    Cards::CardBase* roomCard = TableZone->CurrentCard();

    RoomCards::CardChest* chest = Run(TableZone->PrepareShopChestCard(DrawingChestId));
    ASSERT_NE(chest, nullptr);
    EXPECT_TRUE(ShopBackground->ActiveSelf());
    EXPECT_FALSE(roomCard->Object().ActiveSelf());
    EXPECT_FALSE(chest->Object().ActiveSelf()) << "the shop turns it up itself";
    // The zone tracks the shop chest apart from the room card: the count rises to 2, yet
    // CurrentCard still names the monster. The room card can therefore be shown again without
    // preparing it anew.
    EXPECT_EQ(TableZone->CurrentCard(), roomCard);
    EXPECT_EQ(TableZone->CardsCount, 2);

    // Takes only the chest away; the count drops from 2 to 1 and the same monster object becomes
    // active again.
    TableZone->RemoveShopChestCard();
    EXPECT_FALSE(ShopBackground->ActiveSelf());
    EXPECT_TRUE(roomCard->Object().ActiveSelf());
    EXPECT_EQ(TableZone->CardsCount, 1);
}

// Room cards lie still but answer taps: the chest opens, the monster's own tap (info, debuffs) runs.
TEST_F(TableZoneTest, RoomCardsAreNotDraggableButStayTappable)
{
    const auto& monster = FirstRow(CardType::Monster);
    ASSERT_TRUE(Prepare(RoomCardType::RandomMonster, monster.chain_id, monster.level));
    Run(TableZone->SpawnCard());
    // The cast is unchecked, so it relies on the rig building its monster cards as TestCard.
    auto* card = static_cast<TestCard*>(TableZone->CurrentCard());
    FakeDraggable* drag = Drag(card);
    EXPECT_FALSE(drag->Draggable);
    EXPECT_TRUE(drag->BlocksRaycasts) << "turning dragging off must not leave the card deaf to taps";
    int taps = 0;
    card->SetCardClickAction([&] { ++taps; });
    Frame();
    Tap(*card);
    EXPECT_EQ(taps, 1);

    // The monster has to leave the table first, so that the chest becomes the current card that
    // SpawnCard turns up.
    TableZone->RemoveCard();
    RoomCards::CardChest* chest = PrepareChest();
    ASSERT_NE(chest, nullptr);
    Run(TableZone->SpawnCard());
    Frame();
    // No click action is set on the chest here: opening is its own answer to a tap.
    Tap(*chest);
    EXPECT_TRUE(chest->IsChestOpened());
}

} // namespace

} // namespace CardsTests

namespace CardsTests
{

namespace
{

// A card handed back twice (an ad card's two buttons, a flow and a reset both pooling it) must not be in
// the pool twice, or two callers would be handed the same card.
TEST_F(RoomCardsFixture, ACardReturnedTwiceIsHandedOutOnce)
{
    Cards::CardBase* card = Run(Pool->GetCard(CardType::Chest));
    // Read while the card is out, so the first return accounts for the one extra idle card and the
    // second must add nothing.
    const std::size_t idle = Pool->IdleCount();
    Pool->ReturnCard(card);
    Pool->ReturnCard(card);
    EXPECT_EQ(Pool->IdleCount(), idle + 1);
    Cards::CardBase* first = Run(Pool->GetCard(CardType::Chest));
    // With a duplicate entry in the pool this second draw would yield the same pointer as the
    // first.
    Cards::CardBase* second = Run(Pool->GetCard(CardType::Chest));
    EXPECT_EQ(first, card);
    EXPECT_NE(second, first);
}

} // namespace

} // namespace CardsTests
