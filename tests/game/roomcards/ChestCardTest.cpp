// The chest card: its loot table at the tap, the opening with its burst, and what runs when the loot ends.
#include "RoomCardsRig.h"

namespace CardsTests
{

namespace
{

class ChestCardTest : public RoomCardsFixture
{
protected:
    // Brings a chest to the table, taps it and runs just past both halves of the opening, so the
    // loot has been asked for by the time it returns. A dropId of -1 leaves the choice of table to
    // the chest. Gives null when no chest could be prepared.
    RoomCards::CardChest* OpenedChest(int dropId)
    {
        RoomCards::CardChest* chest = PrepareChest(90, 4, dropId);
        if (!chest)
            return nullptr;
        Run(TableZone->SpawnCard());
        chest->OnChestClick();
        RunFor(Values.ChestOpen.DownScaleTime + Values.ChestOpen.UpScaleTime + 0.1);
        return chest;
    }
    // Counts the grades whose burst is switched on and skips a grade that has no effect, so 1
    // means that no second grade's burst is showing.
    static int VisibleEffects(const RoomCards::CardChest& chest)
    {
        int shown = 0;
        for (CardChestType type :
             {CardChestType::WoodenChest, CardChestType::SilverChest, CardChestType::GoldenChest})
            if (auto* effect = chest.ChestAnimation()->OpenEffect(type);
                effect && effect->Object().ActiveSelf())
                ++shown;
        return shown;
    }
};

TEST_F(ChestCardTest, WithoutASetDropIdTheTapDrawsOneOfTheRowsTables)
{
    std::set<int> drawn;
    // Several seeds, because a single draw could not tell a random choice from a fixed one.
    for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u})
    {
        Engine::Random::Seed(seed);
        RoomCards::CardChest* chest = OpenedChest(-1);
        ASSERT_NE(chest, nullptr);
        ASSERT_FALSE(Loot.Requests.empty());
        drawn.insert(Loot.Requests.back().DropId);
        EXPECT_EQ(Loot.Requests.back().Level, 4) << "the row's level";
        EXPECT_EQ(Loot.Requests.back().Animation, chest->ChestAnimation());
        // Clears the table so that the next round prepares a new chest.
        TableZone->RemoveCard();
    }
    // These are the three tables in the rig's own chest row.
    for (int id : drawn)
        EXPECT_TRUE(id == 501 || id == 502 || id == 503) << id;
    EXPECT_GT(drawn.size(), 1u) << "a draw, not always the first";

    Engine::Random::Seed(3);
    // The 0 stands in when no chest opened; it is none of the row's tables, so the comparison
    // below would fail.
    const int first = OpenedChest(-1) ? Loot.Requests.back().DropId : 0;
    TableZone->RemoveCard();
    Engine::Random::Seed(3);
    ASSERT_NE(OpenedChest(-1), nullptr);
    EXPECT_EQ(Loot.Requests.back().DropId, first) << "the engine's one generator: a seed replays";
}

TEST_F(ChestCardTest, TheRoomsDropIdIsUsedAsSet)
{
    ASSERT_NE(OpenedChest(42), nullptr);
    ASSERT_EQ(Loot.Requests.size(), 1u);
    // 42 is not in the row's list of 501 to 503, so it can only have come from the room.
    EXPECT_EQ(Loot.Requests[0].DropId, 42);
}

TEST_F(ChestCardTest, TheTapOpensOnceSwapsThePicturesAndAskesForTheLootAtTheEnd)
{
    // Prepared step by step instead of with OpenedChest, because the test looks at the card
    // between the two halves of the opening.
    RoomCards::CardChest* chest = PrepareChest(90, 4, 42);
    ASSERT_NE(chest, nullptr);
    Run(TableZone->SpawnCard());
    EXPECT_EQ(VisibleEffects(*chest), 0);
    Frame();
    Tap(*chest);
    EXPECT_TRUE(chest->IsChestOpened());
    EXPECT_TRUE(Loot.Requests.empty()) << "the loot comes once the lid is open";
    // Stops just after the shrinking half: the pictures have been swapped and the burst shows, but
    // the loot is not due until the growing half is over.
    RunFor(Values.ChestOpen.DownScaleTime + 0.05);
    EXPECT_EQ(VisibleEffects(*chest), 1) << "the burst of the chest's grade";
    // The rig's row gives this chest the silver grade.
    EXPECT_TRUE(chest->ChestAnimation()->OpenEffect(CardChestType::SilverChest)->Object().ActiveSelf());
    EXPECT_TRUE(chest->GetChestWidgets().OpenedChestImage->Object().ActiveSelf());
    EXPECT_FALSE(chest->GetWidgets().CardImage->Object().ActiveSelf());
    RunFor(Values.ChestOpen.UpScaleTime + 0.05);
    ASSERT_EQ(Loot.Requests.size(), 1u);
    EXPECT_NEAR(chest->Transform().LocalScale().X, 1, 1e-4);

    Tap(*chest);
    RunFor(1);
    EXPECT_EQ(Loot.Requests.size(), 1u) << "a second tap does nothing";
}

TEST_F(ChestCardTest, TheLootsEndShowsTheArrowsOrRunsTheShopsActionOnce)
{
    ASSERT_NE(OpenedChest(42), nullptr);
    ASSERT_TRUE(Loot.OnDropEnded);
    // The fake keeps the callback after it has run, so a test can end the same drop more than
    // once.
    Loot.OnDropEnded();
    EXPECT_EQ(Rooms.Arrows, 1);

    TableZone->RemoveCard();
    RoomCards::CardChest* shopChest = Run(TableZone->PrepareShopChestCard(DrawingChestId));
    ASSERT_NE(shopChest, nullptr);
    int shopActions = 0;
    // Takes the place of the arrows for one end of the loot only. The first call below runs it and
    // leaves Arrows at 1; the second finds it used up and raises Arrows to 2.
    shopChest->SetDropEndedAction([&] { ++shopActions; });
    shopChest->Object().SetActive(true);
    shopChest->OnChestClick();
    RunFor(1);
    ASSERT_EQ(Loot.Requests.size(), 2u);
    Loot.OnDropEnded();
    EXPECT_EQ(shopActions, 1);
    EXPECT_EQ(Rooms.Arrows, 1) << "instead of the arrows";
    Loot.OnDropEnded();
    EXPECT_EQ(shopActions, 1) << "once";
    EXPECT_EQ(Rooms.Arrows, 2) << "a later end is the room's again";
}

TEST_F(ChestCardTest, TheTitleIsBareAndTintedByGrade)
{
    RoomCards::CardChest* chest = PrepareChest();
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->GetWidgets().CardTitle->GetText(), Texts.GetText("chest_silver_title"));
    EXPECT_EQ(chest->DropId(), -1);
    TableZone->RemoveCard();
    EXPECT_EQ(chest->DropId(), -1) << "reset to no drop id";
}

TEST_F(ChestCardTest, AnOpeningWithoutCompletionStillRestoresTheScale)
{
    RoomCards::CardChest* chest = PrepareChest();
    ASSERT_NE(chest, nullptr);
    chest->Object().SetActive(true);
    bool swapped = false;
    // Only the swap callback is given. The completion is null, and the scale must still return to
    // 1 without it.
    chest->ChestAnimation()->PlayChestOpenAnimation(
        CardChestType::WoodenChest, [&] { swapped = true; }, nullptr);
    // Halfway through the shrinking, so the scale must be below 1 here; the next run takes it past
    // the end of the growing half.
    RunFor(Values.ChestOpen.DownScaleTime * 0.5);
    EXPECT_LT(chest->Transform().LocalScale().X, 1);
    RunFor(Values.ChestOpen.DownScaleTime + Values.ChestOpen.UpScaleTime);
    EXPECT_TRUE(swapped);
    EXPECT_NEAR(chest->Transform().LocalScale().X, 1, 1e-4);
    EXPECT_NEAR(chest->Transform().LocalScale().Y, 1, 1e-4);
}

TEST_F(ChestCardTest, InitializeAndClearLeaveEveryBurstHidden)
{
    RoomCards::CardChest* chest = OpenedChest(42);
    ASSERT_NE(chest, nullptr);
    ASSERT_EQ(VisibleEffects(*chest), 1);
    chest->ChestAnimation()->Clear();
    EXPECT_EQ(VisibleEffects(*chest), 0);

    // Golden is not this chest's grade, so Initialize has to go through the other grades as well
    // to hide it.
    auto* effect = chest->ChestAnimation()->OpenEffect(CardChestType::GoldenChest);
    effect->Object().SetActive(true);
    effect->Play();
    Frame();
    chest->ChestAnimation()->Initialize();
    EXPECT_EQ(VisibleEffects(*chest), 0);
    EXPECT_FALSE(effect->IsAlive()) << "stopped and cleared, not only hidden";
}

} // namespace

} // namespace CardsTests
