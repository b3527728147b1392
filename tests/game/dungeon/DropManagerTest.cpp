/*
 * Checks how a drop's rows become cards and how those cards are dealt one by one into the Drop
 * zone until the last is gone. The fixture feeds a small loot table through the config text
 * source, builds the manager over a bare scene and takes a weapon card as the source of the loot.
 * Drop starts a drop and runs it until the first card waits, and Take plays the player's part by
 * emptying the zone and firing the zone-change signal. The recorded events show when saving is
 * switched, when the drop-ended action runs and when the saves follow.
 */
#include "game/roomcards/RoomCardsRig.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/battle/roomcards/CardAd.h"
#include "game/battle/roomcards/CardResource.h"
#include "game/data/DropConfigStorage.h"
#include "game/dungeon/DropManager.h"
#include "game/dungeon/ILootDropContext.h"
#include "game/dungeon/ILootDropInventory.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace
{

using namespace CardsTests;
using Cindervault::Dungeon::DropManager;
using Cindervault::Dungeon::ILootDropContext;
using Cindervault::Dungeon::ILootDropInventory;

// Records the save switch and the saves in order, with the drop-ended action among them.
struct FakeLootContext final : ILootDropContext
{
    // The fixture's drop-ended action writes here too, so one comparison shows on which side of it
    // each save falls.
    std::vector<std::string> Events;
    bool SaveEnabled = true;
    bool Tutorial = false;
    // Differs from the source level 1 that Drop passes. Drop 6 has no amount for level 5, so the
    // resource test can tell which of the two levels is used.
    int Level = 5;
    void ChangeSaveEnabled(bool isEnabled) override
    {
        SaveEnabled = isEnabled;
        Events.push_back(isEnabled ? "save on" : "save off");
    }
    void SavePlayer(bool) override { Events.push_back("SavePlayer"); }
    void SavePlayerCards(bool) override { Events.push_back("SavePlayerCards"); }
    bool IsAnyTutorialInProgress() const override { return Tutorial; }
    int PlayerLevel() const override { return Level; }
};

// The kinds the strip was asked to find a place for, in order.
struct FakeLootInventory final : ILootDropInventory
{
    // A resource leaves no entry here, and an advertisement leaves the type of the card it hides.
    std::vector<CardType> Offered;
    void OfferPlaceFor(CardType cardType) override { Offered.push_back(cardType); }
};

// Drop 1: three armour rows always kept. 2: one armour row. 3: ad rows only. 4: a row that never passes.
// 5: a resource row without the asked level, a card row naming no card, then a good card row. 6: gold for
// levels 1 and 2. 7: a card row and an advertisement hiding drop 2's card. 8: an advertisement over drop 6,
// which holds no card rows. 9: a spell, whose card the rig has no template for, then an armour row.
const char* DropTable = R"([
 {"drop_id":1,"drop_chance":100,"drop_details":"{\"card_type\":3,\"card_id\":[{\"value\":1,\"chance\":1}],\"card_level\":[{\"value\":1,\"chance\":1}]}"},
 {"drop_id":1,"drop_chance":100,"drop_details":"{\"card_type\":3,\"card_id\":[{\"value\":1,\"chance\":1}],\"card_level\":[{\"value\":5,\"chance\":1}]}"},
 {"drop_id":1,"drop_chance":100,"drop_details":"{\"card_type\":3,\"card_id\":[{\"value\":1,\"chance\":1}],\"card_level\":[{\"value\":10,\"chance\":1}]}"},
 {"drop_id":2,"drop_chance":100,"drop_details":"{\"card_type\":3,\"card_id\":[{\"value\":1,\"chance\":1}],\"card_level\":[{\"value\":1,\"chance\":1}]}"},
 {"drop_id":3,"drop_chance":100,"drop_details":"{\"ad_drop_id\":2}"},
 {"drop_id":4,"drop_chance":-1,"drop_details":"{\"card_type\":3,\"card_id\":[{\"value\":1,\"chance\":1}],\"card_level\":[{\"value\":1,\"chance\":1}]}"},
 {"drop_id":5,"drop_chance":100,"drop_details":"{\"resource_type\":1,\"resource_value\":[{\"card_level\":2,\"resource_value\":[\"1\",\"2\"]}]}"},
 {"drop_id":5,"drop_chance":100,"drop_details":"{\"card_type\":3,\"card_id\":[{\"value\":999,\"chance\":1}],\"card_level\":[{\"value\":1,\"chance\":1}]}"},
 {"drop_id":5,"drop_chance":100,"drop_details":"{\"card_type\":3,\"card_id\":[{\"value\":1,\"chance\":1}],\"card_level\":[{\"value\":1,\"chance\":1}]}"},
 {"drop_id":6,"drop_chance":100,"drop_details":"{\"resource_type\":1,\"resource_value\":[{\"card_level\":1,\"resource_value\":[\"10\",\"20\"]},{\"card_level\":2,\"resource_value\":[\"1K\",\"2K\"]}]}"},
 {"drop_id":7,"drop_chance":100,"drop_details":"{\"card_type\":3,\"card_id\":[{\"value\":1,\"chance\":1}],\"card_level\":[{\"value\":5,\"chance\":1}]}"},
 {"drop_id":7,"drop_chance":100,"drop_details":"{\"ad_drop_id\":2}"},
 {"drop_id":8,"drop_chance":100,"drop_details":"{\"card_type\":3,\"card_id\":[{\"value\":1,\"chance\":1}],\"card_level\":[{\"value\":1,\"chance\":1}]}"},
 {"drop_id":8,"drop_chance":100,"drop_details":"{\"ad_drop_id\":6}"},
 {"drop_id":9,"drop_chance":100,"drop_details":"{\"card_type\":11,\"card_id\":[{\"value\":1,\"chance\":1}],\"card_level\":[{\"value\":1,\"chance\":1}]}"},
 {"drop_id":9,"drop_chance":100,"drop_details":"{\"card_type\":3,\"card_id\":[{\"value\":1,\"chance\":1}],\"card_level\":[{\"value\":1,\"chance\":1}]}"}
])";

// The real resource and ad cards (the room cards' rig), with the loot tables above.
class DropManagerTest : public RoomCardsFixture
{
protected:
    DropManagerTest()
    {
        // Must be set before the storage is configured, which is when the drop table is read.
        Cindervault::Storages::ConfigStorage::SetTextSource(
            [](const std::string& path)
            {
                // Only paths ending in "Drop" get the table above. Other configs come from the
                // real asset files, and a file that cannot be opened gives an empty text.
                if (path.ends_with("Drop"))
                    return std::string(DropTable);
                std::ifstream file(TestSupport::SourceDir() / "assets" / (path + ".json"));
                std::stringstream text;
                text << file.rdbuf();
                return text.str();
            });
        Drops.Configure();
        Container.BindInstance(Drops);
        Container.BindInstance<ILootDropContext>(Context);
        Container.BindInstance<ILootDropInventory>(Inventory);
        DropZone = &MakeZone(DropZoneType::Drop, 1, {CardType::Armor}, {0, 0, 300, 400});
        Engine::GameObject& managerObject = Scene.CreateObject("Drops");
        Blocker = &managerObject.CreateChild("Blocker");
        Effect = &managerObject.CreateChild("Effect");
        DropManager::SceneObjects scene;
        scene.DropsContainer = &managerObject.CreateChild("Container");
        scene.DropsDropZone = DropZone;
        scene.Blocker = Blocker;
        scene.Effect = Effect;
        Discard = &managerObject.CreateChild("Discard");
        // Starts closed, so a test that finds it open knows the manager opened it.
        Discard->SetActive(false);
        scene.Discard = Discard;
        scene.CenterPlace = &Place(managerObject, "Centre", {0, 0});
        // The waiting cards fill these in order, the second card on the left and the third on the
        // right. When a card is taken, the rest move up by one.
        scene.SpawnPlaces = {&Place(managerObject, "Left", {-300, 0}),
                             &Place(managerObject, "Right", {300, 0})};
        Manager2 = &managerObject.AddComponent<DropManager>(DropManager::SceneValues{}, scene);
        Manager2->Inject(Container);
        Manager2->Initialize();
        // Plays the dead monster whose loot is dropped. Tests check whether it is still active to
        // see if it left the table.
        Source = TakeCard(CardType::Weapon);
    }
    ~DropManagerTest() override { Drops.Unload(); }

    // Starts a drop at source level 1 and runs long enough for the first card to be dealt, or for
    // an empty drop to end.
    void Drop(int dropId)
    {
        Manager2->ShowDropFromCard(
            Source->AnimationController(), dropId, [this] { OnEnded(); }, 1);
        RunFor(3);
    }
    void OnEnded()
    {
        // Records whether the manager still counts the drop as running when the action is called.
        // The tests expect that it does, so the processing flag is cleared only after the action.
        Context.Events.push_back(Manager2->IsDropProcessing() ? "action (processing)" : "action");
        ++Ended;
    }
    // The player takes the current card out of the Drop zone.
    void Take(DropZoneType to = DropZoneType::Backpack)
    {
        // An assertion in a helper leaves only the helper, so the calling test goes on after a
        // failure here.
        auto* card = Manager2->CurrentDropCard();
        ASSERT_NE(card, nullptr);
        card->Object().SetParent(Table, true);
        // The zone is emptied before the signal is fired, because the signal makes the manager
        // deal the next card into that same zone.
        DropZone->RemoveCard();
        Bus.Fire(CardChangedZoneSignal(card->Object().GetComponent<Zones::DraggableCardController>(),
                                       DropZoneType::Drop, to));
        RunFor(3);
    }
    static Engine::RectTransform& Place(Engine::GameObject& parent, const std::string& name, Engine::Vec2 at)
    {
        Engine::RectTransform& place = parent.CreateChild(name).Transform();
        place.SetWorldPosition(at);
        return place;
    }
    static Engine::Vec2 At(Cards::CardBase* card) { return card->Object().Transform().WorldPosition(); }

    Cindervault::Storages::DropConfigStorage Drops;
    FakeLootContext Context;
    FakeLootInventory Inventory;
    Engine::GameObject* Discard = nullptr;
    Zones::DropZoneController* DropZone = nullptr;
    Engine::GameObject* Blocker = nullptr;
    Engine::GameObject* Effect = nullptr;
    DropManager* Manager2 = nullptr;
    TestCard* Source = nullptr;
    // Counts how often the drop-ended action ran. It should be once for each drop, including one
    // that is aborted.
    int Ended = 0;
};

TEST_F(DropManagerTest, ThreeCardsAreDealtOneAtATimeAndTheLastEndsTheDrop)
{
    Drop(1);
    ASSERT_EQ(Manager2->SpawnedCards().size(), 3u);
    auto cards = Manager2->SpawnedCards();
    EXPECT_EQ(Manager2->CurrentDropCard(), cards[0]);
    EXPECT_EQ(cards[0]->Object().Parent(), &DropZone->DropZoneRoot());
    // The rows of drop 1 differ only in level: level 1 gives card 1000 and level 5 gives card
    // 1001, so the ids also prove that cards are dealt in row order.
    EXPECT_EQ(cards[0]->CardId(), 1000);
    EXPECT_EQ(cards[1]->CardId(), 1001);
    EXPECT_EQ(At(cards[1]), (Engine::Vec2{-300, 0}));
    EXPECT_EQ(At(cards[2]), (Engine::Vec2{300, 0}));
    EXPECT_FALSE(Blocker->ActiveSelf());
    EXPECT_FALSE(Source->Object().ActiveSelf()) << "the dead monster leaves the table";
    // Saving stays off for as long as cards are waiting, so no other event may appear yet.
    EXPECT_EQ(Context.Events, (std::vector<std::string>{"save off"}));

    Take();
    EXPECT_EQ(Manager2->CurrentDropCard(), cards[1]);
    EXPECT_EQ(cards[1]->Object().Parent(), &DropZone->DropZoneRoot());
    // With the first card gone, the third moves from the right place to the left one that the
    // second has just given up.
    EXPECT_EQ(At(cards[2]), (Engine::Vec2{-300, 0}));
    Take();
    // Two of the three cards are taken, and the last one still holds the drop open.
    EXPECT_EQ(Ended, 0);
    Take();
    // Saving comes back on before the action, and the saves follow after it, so they include
    // whatever the action changed.
    EXPECT_EQ(Context.Events, (std::vector<std::string>{"save off", "save on", "action (processing)",
                                                        "SavePlayer", "SavePlayerCards"}));
    EXPECT_FALSE(Manager2->IsDropProcessing());
}

TEST_F(DropManagerTest, ADropThatKeepsNoCardEndsAtOnceAndTakesTheSourceCardOffTheTable)
{
    // Three ways to end up with no card: only an advertisement row, a row whose chance of -1 never
    // passes, and an id the table does not have.
    for (int dropId : {3, 4, 77})
    {
        SCOPED_TRACE(dropId);
        // The previous pass took its source off the table, so each pass needs a fresh one for the
        // check to mean anything.
        Source = TakeCard(CardType::Weapon);
        Context.Events.clear();
        Ended = 0;
        Drop(dropId);
        EXPECT_EQ(Ended, 1);
        EXPECT_TRUE(Manager2->SpawnedCards().empty());
        EXPECT_FALSE(Manager2->IsDropProcessing());
        EXPECT_FALSE(Source->Object().ActiveSelf()) << "no dead monster stays on the table";
        // With no card dealt, the switch and the action still run, but no save follows.
        EXPECT_EQ(Context.Events, (std::vector<std::string>{"save off", "save on", "action (processing)"}));
    }
}

TEST_F(DropManagerTest, TheShopChestKeepsTheRoomCardOnTheTable)
{
    // The setting holds for later drops as well. It is checked for a drop that deals a card and
    // for one that keeps none, since both would otherwise take the source off the table.
    Manager2->SetDisableTableCard(false);
    Drop(2);
    EXPECT_TRUE(Source->Object().ActiveSelf());
    Drop(4);
    EXPECT_TRUE(Source->Object().ActiveSelf());
}

TEST_F(DropManagerTest, OnlyACardLeavingTheDropZoneDuringADropCounts)
{
    Bus.Fire(CardChangedZoneSignal(nullptr, DropZoneType::Drop, DropZoneType::Backpack));
    EXPECT_TRUE(Context.Events.empty()) << "no drop runs";
    Drop(1);
    // A card that returns to the Drop zone has not left it, and the next signal does not start
    // from the Drop zone at all. Neither may shorten the list of three.
    Bus.Fire(CardChangedZoneSignal(nullptr, DropZoneType::Drop, DropZoneType::Drop));
    Bus.Fire(CardChangedZoneSignal(nullptr, DropZoneType::Backpack, DropZoneType::Pouch));
    RunFor(2);
    EXPECT_EQ(Manager2->SpawnedCards().size(), 3u);
}

TEST_F(DropManagerTest, ACardRefusedWhereItWasDroppedSlidesBackToTheMiddleOfTheTable)
{
    Drop(2);
    auto* card = Manager2->CurrentDropCard();
    ASSERT_NE(card, nullptr);
    // Let go over the hero's portrait, refused and handed back to the Drop zone where it lies.
    card->Object().Transform().SetWorldPosition({-420, 860});
    // Both ends of the signal are the Drop zone, which is how a refused card is reported. The
    // manager answers by moving the card back to the centre place at 0, 0.
    Bus.Fire(CardChangedZoneSignal(card->Object().GetComponent<Zones::DraggableCardController>(),
                                   DropZoneType::Drop, DropZoneType::Drop));
    RunFor(1);
    EXPECT_EQ(At(card), (Engine::Vec2{0, 0}));
    EXPECT_TRUE(Manager2->IsDropProcessing()) << "still this drop's card to take";
    EXPECT_EQ(Manager2->CurrentDropCard(), card);
}

TEST_F(DropManagerTest, ClearAbortsARunningDropOnceAndChangesNothingWhenIdle)
{
    Manager2->Clear();
    EXPECT_TRUE(Context.Events.empty());
    Drop(1);
    // Measured while the three cards are in use, so the count must rise by exactly three when
    // Clear gives them back.
    const std::size_t idle = Pool->IdleCount();
    Manager2->Clear();
    EXPECT_EQ(Ended, 1);
    EXPECT_EQ(Pool->IdleCount(), idle + 3);
    EXPECT_FALSE(Manager2->IsDropProcessing());
    // The drop is already over, so neither this second call nor the signal after it may run the
    // action again.
    Manager2->Clear();
    Bus.Fire(CardChangedZoneSignal(nullptr, DropZoneType::Drop, DropZoneType::Backpack));
    EXPECT_EQ(Ended, 1) << "the action is this drop's alone";
    // An aborted drop switches saving back on and runs the action, but does not save.
    EXPECT_EQ(Context.Events, (std::vector<std::string>{"save off", "save on", "action (processing)"}));
}

TEST_F(DropManagerTest, ATutorialKeepsTheSaveSwitch)
{
    Context.Tutorial = true;
    Drop(2);
    Take();
    // The switch is left alone in both directions, yet the two saves at the end still happen.
    EXPECT_EQ(Context.Events,
              (std::vector<std::string>{"action (processing)", "SavePlayer", "SavePlayerCards"}));
}

TEST_F(DropManagerTest, RowsThatBreakTheTableRulesGiveNoCardAndTheOthersStillDrop)
{
    // The source level is 1, but the resource row only has amounts for level 2, and card 999 does
    // not exist. The third row gives card 1000, so a bad row is skipped and does not stop the
    // drop.
    Drop(5);
    ASSERT_EQ(Manager2->SpawnedCards().size(), 1u);
    EXPECT_EQ(Manager2->SpawnedCards()[0]->CardId(), 1000);
}

TEST_F(DropManagerTest, RollsKeepCertainRowsAndLevelsAroundTheHeroAreEven)
{
    // A fixed seed makes the rolls the same on every run, so the tolerance below cannot fail now
    // and then.
    Engine::Random::Seed(7);
    for (int i = 0; i < 200; ++i)
        ASSERT_EQ(Manager2->GetDrop(1).size(), 3u);
    std::map<int, int> levels;
    // Level 5 must give only 4, 5 and 6. Over 3000 rolls an even spread is about 1000 each, with a
    // standard deviation near 26, so a margin of 120 is wide for an even roll but still catches a
    // skewed one.
    for (int i = 0; i < 3000; ++i)
        ++levels[DropManager::AroundPlayerLevel(5)];
    ASSERT_EQ(levels.size(), 3u);
    for (int level : {4, 5, 6})
        EXPECT_NEAR(levels[level], 1000, 120) << level;
}

TEST_F(DropManagerTest, AResourceRowDealsItsAmountForTheSourceLevelAndATapEndsTheDrop)
{
    Drop(6);
    ASSERT_EQ(Manager2->SpawnedCards().size(), 1u);
    auto* gold = dynamic_cast<RoomCards::CardResource*>(Manager2->CurrentDropCard());
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->GetResourceType(), Cindervault::GlobalEnums::ResourceType::Gold);
    // std::stoi stops at the first character that is not a digit, so an amount from the level 2
    // entry, such as "1K", would read as 1 and fail the lower bound.
    const int amount = std::stoi(gold->Amount());
    EXPECT_GE(amount, 10);
    EXPECT_LE(amount, 20) << "the row of level 1, the source's level";
    EXPECT_TRUE(Effect->ActiveSelf()) << "the effect shines behind the dealt card";

    // A resource is never dragged out of the zone, so the tap takes the place of the zone signal.
    // The drop then ends with the same events as one of ordinary cards.
    Tap(*gold);
    RunFor(2);
    EXPECT_FALSE(Manager2->IsDropProcessing());
    EXPECT_EQ(Context.Events, (std::vector<std::string>{"save off", "save on", "action (processing)",
                                                        "SavePlayer", "SavePlayerCards"}));
    EXPECT_FALSE(Effect->ActiveSelf());
}

TEST_F(DropManagerTest, AnAdvertisementHidesACardOfItsDropAndCancellingItDealsOn)
{
    Drop(7);
    // The armour and the advertisement are the two dealt cards. The card hidden behind the
    // advertisement is not counted.
    ASSERT_EQ(Manager2->SpawnedCards().size(), 2u);
    auto* ad = dynamic_cast<RoomCards::CardAd*>(Manager2->SpawnedCards()[1]);
    ASSERT_NE(ad, nullptr);
    ASSERT_NE(ad->ResultCard(), nullptr);
    EXPECT_EQ(ad->ResultCard()->CardId(), 1000) << "drop 2's card: chain 1, level 1";
    EXPECT_EQ(ad->ResultCard()->Object().Transform().LocalScale().X, 0) << "hidden until watched";

    Take();
    EXPECT_EQ(Manager2->CurrentDropCard(), ad);
    EXPECT_EQ(ad->Object().Parent(), &DropZone->DropZoneRoot());
    // Cancelling counts as dealing with the card. It was the last one, so the drop ends here
    // without the hidden card being handed out.
    ad->OnCancelBtnClick();
    RunFor(2);
    EXPECT_EQ(Ended, 1);
    EXPECT_FALSE(Manager2->IsDropProcessing());
}

// A card only the memory store takes, or one no full container can hold, must still leave the Drop zone:
// every dealt card asks the strip for its place (an advertisement for the card it hides, a resource never),
// and the discard area is open exactly while a dealt card waits to be taken.
TEST_F(DropManagerTest, EachDealtCardAsksForItsPlaceAndTheDiscardAreaOpensWhileOneWaits)
{
    // Calls the manager directly, because Drop would run the rig and the moment before the card is
    // dealt would be missed.
    Manager2->ShowDropFromCard(
        Source->AnimationController(), 7, [this] { OnEnded(); }, 1);
    EXPECT_FALSE(Discard->ActiveSelf()) << "closed while the card is dealt";
    RunFor(3);
    EXPECT_EQ(Inventory.Offered, std::vector<CardType>{CardType::Armor});
    EXPECT_TRUE(Discard->ActiveSelf());
    // The same kind is asked for a second time when the advertisement comes up, so the strip is
    // asked as each card is dealt and not once for the whole drop.
    Take(DropZoneType::Remove);
    EXPECT_EQ(Inventory.Offered, (std::vector<CardType>{CardType::Armor, CardType::Armor}))
        << "the advertisement's hidden armour";
    EXPECT_TRUE(Discard->ActiveSelf());
    Take(DropZoneType::Remove);
    EXPECT_EQ(Ended, 1);
    EXPECT_FALSE(Discard->ActiveSelf()) << "no drop, no discard area";

    Inventory.Offered.clear();
    Drop(6);
    EXPECT_TRUE(Inventory.Offered.empty()) << "gold is collected by a tap";
    EXPECT_TRUE(Discard->ActiveSelf());
    // Aborting a drop must close the area too, not only taking the last card.
    Manager2->Clear();
    EXPECT_FALSE(Discard->ActiveSelf());
}

TEST_F(DropManagerTest, AnAdvertisementOverRowsThatAreNoCardsGivesNoCardAndNamesItsDrop)
{
    Engine::LogCapture capture;
    // Drop 6 holds only a resource row, so the advertisement has no card to hide and is left out.
    // The armour row of drop 8 is dealt as usual, and the warning names both drops so the table
    // row can be found.
    Drop(8);
    ASSERT_EQ(Manager2->SpawnedCards().size(), 1u);
    EXPECT_EQ(Manager2->SpawnedCards()[0]->CardId(), 1000);
    EXPECT_TRUE(
        capture.Contains("Drop 8 offers drop 6 behind an advertisement, whose rows must be card rows"));
}

TEST_F(DropManagerTest, ClearReturnsTheCardAnAdvertisementHides)
{
    Drop(7);
    // Two cards are on the table at this point but three are out of the pool, as the hidden one is
    // in use from the start of the drop.
    const std::size_t idle = Pool->IdleCount();
    Manager2->Clear();
    EXPECT_EQ(Pool->IdleCount(), idle + 3) << "the armour, the ad card and the card it hides";
}

TEST_F(DropManagerTest, WithoutADropZoneTheDropEndsAtOnceAndSaysWhy)
{
    DropManager::SceneObjects bare;
    // Only the blocker is kept, so the test can still see that it is not left on. With no zone in
    // the scene objects, the manager has to look for a registered one.
    bare.Blocker = Blocker;
    Manager2->SetSceneObjects(bare);
    // The registered zone is found by its kind; without one the drop cannot be dealt.
    Manager->RemoveDropZone(DropZone);
    Engine::LogCapture capture;
    Drop(1);
    EXPECT_EQ(Ended, 1);
    EXPECT_TRUE(Manager2->SpawnedCards().empty());
    EXPECT_FALSE(Blocker->ActiveSelf());
    EXPECT_TRUE(capture.Contains("Drop 1 cannot be dealt: the room has no Drop zone"));
}

TEST_F(DropManagerTest, ACardThatCannotBeMadeIsLoggedAndTheOthersAreDealt)
{
    Engine::LogCapture capture;
    // The spell row comes first, so its failure must not stop the armour row behind it. The
    // blocker must also come down, or the player could not reach the card that was dealt.
    Drop(9);
    ASSERT_EQ(Manager2->SpawnedCards().size(), 1u);
    EXPECT_EQ(Manager2->SpawnedCards()[0]->CardId(), 1000);
    EXPECT_FALSE(Blocker->ActiveSelf()) << "the player is not left behind the blocker";
    EXPECT_TRUE(capture.Contains("Drop 9: a card could not be made"));
}

} // namespace
