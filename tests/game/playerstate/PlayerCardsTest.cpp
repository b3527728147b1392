/*
 * Tests what the player wears, holds and carries: equipping with its refusals, replacing, the
 * summed card values, taking items from containers, and saving and loading. Cards go in through
 * PlayerCardsService, which either changes the equipment save or reports the blocking cards or a
 * message key, and the tests compare that answer with the hands, the containers and the recorded
 * signals. The TryAdd calls leave blockers where they are, while the Change calls clear them away
 * first. The stored-cards tests build their own rigs, since they need two starts on one directory
 * or a start that fails.
 */
#include "PlayerStateRig.h"

#include "engine/core/Log.h"
#include "game/data/ConfigError.h"
#include "game/player/cards/EquipmentSaveDataExtensions.h"
#include "game/player/cards/IDragAndDropManager.h"
#include "game/player/cards/IDropZone.h"
#include "game/player/cards/InventorySaveDataExtensions.h"

#include <gtest/gtest.h>

using namespace PlayerStateTesting;
using SaveLoadLogic::InventorySaveDataExtensions;

namespace
{

class PlayerCardsTest : public ::testing::Test
{
protected:
    PlayerCardsTest() { Rig.Start(true); }

    // Hand contents as "right/left" by card id, "-" for an empty hand; a two-handed weapon shows in both.
    std::string Hands()
    {
        auto id = [](const auto& weapon)
        { return weapon ? std::to_string(weapon->CardId) : std::string("-"); };
        return id(Rig.Equipment().RightHandWeapon) + "/" + id(Rig.Equipment().LeftHandWeapon);
    }

    // Keeps the order in which the service reported the blockers, because the weapon test also
    // checks that the right hand comes before the left.
    static std::vector<int> Ids(const PlayerCards::BlockingCards& cards)
    {
        std::vector<int> ids;
        for (const auto& card : cards)
            ids.push_back(card->CardId);
        return ids;
    }

    TestSupport::TempDir Dir;
    PlayerStateRig Rig{Dir.Path()};
};

// Equipment is cleared per case, not per step, so each step meets the hands left by the one
// before. With no hand given, the right is filled before the left. A two-handed weapon needs both
// hands, so a single occupant is enough to refuse it; once held, it is listed as a blocker once,
// though it sits in both hands. These refusals carry no message: the blocking list alone explains
// them.
TEST_F(PlayerCardsTest, WeaponsFillTheHandsByTheirGripAndNameWhatBlocksThem)
{
    struct Step
    {
        int WeaponId;
        DirectionType Hand; // None: into any free hand
        bool Equipped;
        std::vector<int> Blocking;
        const char* HandsAfter;
    };
    struct Case
    {
        const char* Name;
        std::vector<Step> Steps;
    };
    using enum DirectionType;
    const Case cases[] = {
        {"one-handed fill right, then left, then are refused right first",
         {{1, None, true, {}, "1/-"}, {2, None, true, {}, "1/2"}, {1, None, false, {1, 2}, "1/2"}}},
        {"a given hand is the only one tried and only its occupant blocks",
         {{1, Left, true, {}, "-/1"},
          {2, Left, false, {1}, "-/1"},
          {2, Right, true, {}, "2/1"},
          {1, Right, false, {2}, "2/1"}}},
        {"two-handed needs both hands free and is one weapon in both",
         {{2, Left, true, {}, "-/2"},
          {10, None, false, {2}, "-/2"},
          {1, Right, true, {}, "1/2"},
          {10, None, false, {1, 2}, "1/2"}}},
        {"a held two-handed weapon alone blocks whatever comes",
         {{10, None, true, {}, "10/10"},
          {1, Left, false, {10}, "10/10"},
          {2, None, false, {10}, "10/10"},
          {11, None, false, {10}, "10/10"}}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Name);
        Rig.Equipment() = {};
        for (const auto& step : c.Steps)
        {
            SCOPED_TRACE(step.WeaponId);
            auto weapon = Rig.Card(CardType::Weapon, step.WeaponId);
            PlayerCards::BlockingCards blocking;
            std::string message;
            const bool equipped =
                step.Hand == None
                    ? Rig.PlayerCardsService->TryAddEquipment(&weapon, blocking, message)
                    : Rig.PlayerCardsService->TryAddWeaponByHand(&weapon, step.Hand, blocking, message);
            EXPECT_EQ(equipped, step.Equipped);
            EXPECT_EQ(Ids(blocking), step.Blocking);
            EXPECT_EQ(message, "");
            EXPECT_EQ(Hands(), step.HandsAfter);
        }
    }
    // The last case ends with weapon 10 held. Both hands must point to the same object, not to two
    // equal ones, so that it counts as a single weapon.
    EXPECT_EQ(Rig.Equipment().RightHandWeapon, Rig.Equipment().LeftHandWeapon);
}

// A weapon the hero may not hold must be turned down before anything is removed: ids 3 and 21
// leave the hands as they were. Otherwise only what is in the way goes. Putting 4 into the right
// hand keeps 2 in the left, while the two-handed 11 clears both hands although only Right was
// asked for.
TEST_F(PlayerCardsTest, ReplacingEquipmentRemovesWhatBlocksAndReportsTheRealOutcome)
{
    using enum DirectionType;
    struct Case
    {
        const char* Name;
        std::vector<std::pair<int, DirectionType>> Held;
        int NewWeapon;
        DirectionType Hand; // None: ChangeEquipment
        bool Equipped;
        const char* HandsAfter;
    };
    const Case cases[] = {
        {"one-handed into the left hand over a two-handed weapon", {{10, None}}, 2, Left, true, "-/2"},
        {"two-handed over two one-handed weapons", {{1, None}, {2, None}}, 11, Right, true, "11/11"},
        {"one-handed into the right hand keeps the left", {{1, None}, {2, None}}, 4, Right, true, "4/2"},
        {"another class's weapon removes nothing", {{1, None}, {2, None}}, 21, Right, false, "1/2"},
        {"anywhere over two one-handed weapons", {{1, None}, {2, None}}, 10, None, true, "10/10"},
        {"above the hero's level nothing is removed", {{1, None}}, 3, Right, false, "1/-"},
        {"above the hero's level, anywhere", {{1, None}, {2, None}}, 3, None, false, "1/2"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Name);
        Rig.Equipment() = {};
        for (auto [id, hand] : c.Held)
        {
            auto held = Rig.Card(CardType::Weapon, id);
            PlayerCards::BlockingCards blocking;
            std::string message;
            ASSERT_TRUE(hand == None
                            ? Rig.PlayerCardsService->TryAddEquipment(&held, blocking, message)
                            : Rig.PlayerCardsService->TryAddWeaponByHand(&held, hand, blocking, message));
        }
        auto weapon = Rig.Card(CardType::Weapon, c.NewWeapon);
        const bool equipped = c.Hand == None ? Rig.PlayerCardsService->ChangeEquipment(&weapon)
                                             : Rig.PlayerCardsService->ChangeWeaponByHand(&weapon, c.Hand);
        EXPECT_EQ(equipped, c.Equipped);
        EXPECT_EQ(Hands(), c.HandsAfter);
    }
}

// Armour is not cleared between rows: 101 is blocked by the 100 put on in the first row, so the
// order of the rows matters. In these rows a refusal gives either a blocker or a message, and it
// fires no signal. Success fires one equipment signal and then announces the health and mana
// maxima, in that order.
TEST_F(PlayerCardsTest, ArmourObeysLevelThenClassAndFiresTheMaximaSignals)
{
    struct Case
    {
        int ArmorId;
        PlayerClassType HeroClass;
        bool Equipped;
        const char* Message;
        std::vector<int> Blocking;
    };
    const Case cases[] = {
        {100, PlayerClassType::Base, true, "", {}},
        {101, PlayerClassType::Base, false, "", {100}},
        {103, PlayerClassType::Base, false, "floating_message_card_level_not_valid", {}},
        {104, PlayerClassType::Base, false, "floating_message_card_class_not_valid", {}},
        {104, PlayerClassType::Knight, true, "", {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.ArmorId);
        Rig.Save().PlayerClass = c.HeroClass;
        Rig.Signals.Clear();
        auto armor = Rig.Card(CardType::Armor, c.ArmorId);
        PlayerCards::BlockingCards blocking;
        std::string message;
        EXPECT_EQ(Rig.PlayerCardsService->TryAddEquipment(&armor, blocking, message), c.Equipped);
        EXPECT_EQ(message, c.Message);
        EXPECT_EQ(Ids(blocking), c.Blocking);
        EXPECT_EQ(Rig.Signals.Equipment, c.Equipped ? std::vector{CardType::Armor} : std::vector<CardType>{});
        const std::vector<PlayerAttributeType> maxima = {PlayerAttributeType::Health,
                                                         PlayerAttributeType::Mana};
        EXPECT_EQ(Rig.Signals.MaxAttributes, c.Equipped ? maxima : std::vector<PlayerAttributeType>{});
    }

    // A weapon leaves the maxima alone, so the equipment signal is the only one of the two kinds
    // expected.
    Rig.Signals.Clear();
    auto sword = Rig.Card(CardType::Weapon, 1);
    PlayerCards::BlockingCards blocking;
    std::string message;
    ASSERT_TRUE(Rig.PlayerCardsService->TryAddEquipment(&sword, blocking, message));
    EXPECT_EQ(Rig.Signals.Equipment, std::vector{CardType::Weapon});
    EXPECT_TRUE(Rig.Signals.MaxAttributes.empty());
}

// The armour with id 999 is pushed straight into the save and has no table row. It must add
// nothing and be logged, while the sums go on with the remaining cards. The totals come back in
// short form: "1.01K" is 1010 and "1.502K" is 1502.
TEST_F(PlayerCardsTest, EquipmentSumsSkipRowsThatAreMissing)
{
    auto chest = Rig.Card(CardType::Armor, 102);
    auto head = Rig.Card(CardType::Armor, 100);
    auto bow = Rig.Card(CardType::Weapon, 20);
    PlayerCards::BlockingCards blocking;
    std::string message;
    Rig.Save().PlayerClass = PlayerClassType::Archer;
    ASSERT_TRUE(Rig.PlayerCardsService->TryAddEquipment(&chest, blocking, message));
    ASSERT_TRUE(Rig.PlayerCardsService->TryAddEquipment(&head, blocking, message));
    ASSERT_TRUE(Rig.PlayerCardsService->TryAddEquipment(&bow, blocking, message));
    Rig.Equipment().ArmorSaveDatas.push_back(
        std::make_shared<SaveLoadLogic::ArmorCardSaveData>(CardType::Armor, 999, CardBodyType::Boots));

    Engine::LogCapture log;
    EXPECT_EQ(Rig.PlayerCardsService->GetEquippedCardsHp(), "1.01K");
    EXPECT_EQ(Rig.PlayerCardsService->GetEquippedCardsDef(), "1.502K");
    EXPECT_EQ(Rig.PlayerCardsService->GetEquippedCardsAtk(), "15");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "There is not armor card in save data: 999"));
}

// The layout holds three junk cards with id 7 and one potion with the same id. Asking for four
// junk cards fails, which also shows that the potion is not counted, and a request that cannot be
// met in full takes nothing. Taking two empties the backpack before the pouch is touched, with one
// removal signal per card that names its container.
TEST_F(PlayerCardsTest, TakingItemsEmptiesContainersInOrderOrChangesNothing)
{
    auto& inventory = Rig.PlayerCardsService->GetInventorySaveData();
    Rig.PlayerCardsService->AddCardToInventory(DropZoneType::Backpack, CardType::Junk, 7);
    Rig.PlayerCardsService->AddCardToInventory(DropZoneType::Backpack, CardType::Potion, 7);
    Rig.PlayerCardsService->AddCardToInventory(DropZoneType::Backpack, CardType::Junk, 7);
    Rig.PlayerCardsService->AddCardToInventory(DropZoneType::Pouch, CardType::Junk, 7);
    auto count = [&](DropZoneType zone)
    {
        return std::ranges::count_if(*InventorySaveDataExtensions::GetContainerCards(inventory, zone),
                                     [](const auto& card) { return card->CardType == CardType::Junk; });
    };

    EXPECT_FALSE(Rig.PlayerCardsService->TryGetCardFromInventory(CardType::Junk, 7, 4));
    EXPECT_FALSE(Rig.PlayerCardsService->TryGetCardFromInventory(CardType::Junk, 8, 0));
    EXPECT_EQ(count(DropZoneType::Backpack) + count(DropZoneType::Pouch), 3);
    EXPECT_TRUE(Rig.Signals.ForceRemoved.empty());

    EXPECT_TRUE(Rig.PlayerCardsService->TryGetCardFromInventory(CardType::Junk, 7, 2));
    EXPECT_EQ(count(DropZoneType::Backpack), 0);
    EXPECT_EQ(count(DropZoneType::Pouch), 1);
    ASSERT_EQ(Rig.Signals.ForceRemoved.size(), 2u);
    EXPECT_EQ(Rig.Signals.ForceRemoved[1].ParentDropZone, DropZoneType::Backpack);

    // A count below one still takes one item.
    EXPECT_TRUE(Rig.PlayerCardsService->TryGetCardFromInventory(CardType::Junk, 7, 0));
    EXPECT_EQ(count(DropZoneType::Pouch), 0);
    EXPECT_EQ(Rig.Signals.ForceRemoved.back().ParentDropZone, DropZoneType::Pouch);
}

// With no container records left, the pouch has no card list but still a size of 1. Raising it by
// 2 creates its record and gives 3. Table and Monster are no containers: adding a card to the one
// does nothing, the other has size 0, and the pouch's record stays the only one.
TEST_F(PlayerCardsTest, ContainerOperationsIgnoreZonesThatAreNoContainers)
{
    auto& inventory = Rig.PlayerCardsService->GetInventorySaveData();
    inventory.ContainerSaveDatas.clear();

    EXPECT_EQ(InventorySaveDataExtensions::GetContainerCards(inventory, DropZoneType::Pouch), nullptr);
    EXPECT_EQ(InventorySaveDataExtensions::GetContainerMaxCards(inventory, DropZoneType::Pouch), 1);
    InventorySaveDataExtensions::ChangeContainerAdditionalCards(inventory, DropZoneType::Pouch, 2);
    EXPECT_EQ(InventorySaveDataExtensions::GetContainerMaxCards(inventory, DropZoneType::Pouch), 3);

    Rig.PlayerCardsService->AddCardToInventory(DropZoneType::Table, CardType::Junk, 1);
    EXPECT_EQ(InventorySaveDataExtensions::GetContainerMaxCards(inventory, DropZoneType::Monster), 0);
    EXPECT_EQ(inventory.ContainerSaveDatas.size(), 1u);
}

// Hands back the cards a test puts in. The pointers are borrowed, so the cards must live as long
// as the zone is read.
struct FakeZone final : IDropZone
{
    std::vector<const ICard*> Cards;
    std::vector<const ICard*> GetAllZoneCards() const override { return Cards; }
};

// Knows just the zones a test registers and answers nullptr for the others, which is how a zone
// that is not there gets tested.
struct FakeDragAndDrop final : IDragAndDropManager
{
    std::map<DropZoneType, FakeZone*> Zones;
    IDropZone* GetDropZone(DropZoneType type) override
    {
        auto found = Zones.find(type);
        return found == Zones.end() ? nullptr : found->second;
    }
};

// The first rig lives in its own block, so it is gone before the second one opens the same
// directory. Repeats are put in on purpose: potion 5 twice in the backpack and 3 twice in the deck
// must come back with their number and order intact.
TEST(PlayerCardsStoredTest, CardsAreMirroredSavedAndReloadedWithTheTwoHandedWeaponShared)
{
    TestSupport::TempDir dir;
    {
        PlayerStateRig rig(dir.Path());
        FakeZone backpack;
        FakeDragAndDrop dragAndDrop;
        dragAndDrop.Zones[DropZoneType::Backpack] = &backpack;
        rig.Ioc.BindInstance<IDragAndDropManager>(dragAndDrop);
        rig.Start(true);

        TestCard potion(CardType::Potion, 5, nullptr);
        TestCard junk(CardType::Junk, 6, nullptr);
        backpack.Cards = {&potion, &junk, &potion};
        rig.PlayerCardsService->RefreshInventoryCards(DropZoneType::Backpack);
        // No zone is registered for the pouch, so this refresh gets a null zone and has to cope
        // with it.
        rig.PlayerCardsService->RefreshInventoryCards(DropZoneType::Pouch);
        auto axe = rig.Card(CardType::Weapon, 10);
        auto head = rig.Card(CardType::Armor, 100);
        ASSERT_TRUE(rig.PlayerCardsService->ChangeEquipment(&axe));
        ASSERT_TRUE(rig.PlayerCardsService->ChangeEquipment(&head));
        rig.PlayerCardsService->DeckCardsId() = {3, 3, 4};
        rig.Manager->SavePlayerCards(false);
    }

    PlayerStateRig again(dir.Path());
    again.Start(false);
    auto& inventory = again.PlayerCardsService->GetInventorySaveData();
    std::vector<std::pair<CardType, int>> backpack;
    for (const auto& card :
         *InventorySaveDataExtensions::GetContainerCards(inventory, DropZoneType::Backpack))
        backpack.emplace_back(card->CardType, card->CardId);
    EXPECT_EQ(backpack, (std::vector<std::pair<CardType, int>>{
                            {CardType::Potion, 5}, {CardType::Junk, 6}, {CardType::Potion, 5}}));
    EXPECT_EQ(InventorySaveDataExtensions::GetContainerMaxCards(inventory, DropZoneType::Memory), 9);
    ASSERT_TRUE(again.Equipment().RightHandWeapon);
    // Loading has to give back one weapon shared by both hands; two equal copies would fail this
    // pointer comparison.
    EXPECT_EQ(again.Equipment().RightHandWeapon, again.Equipment().LeftHandWeapon);
    EXPECT_EQ(again.PlayerCardsService->GetEquippedCardsHp(), "10");
    EXPECT_EQ(again.PlayerCardsService->DeckCardsId(), (std::vector<std::int32_t>{3, 3, 4}));

    // Naming the left hand is enough to take a two-handed weapon out of use: the attack drops to
    // 0.
    SaveLoadLogic::EquipmentSaveDataExtensions::RemoveWeapon(again.Equipment(), DirectionType::Left,
                                                             CardHandType::TwoHanded, 0);
    EXPECT_EQ(again.PlayerCardsService->GetEquippedCardsAtk(), "0");
}

// A container size the table gives as no number ends the first start with the table's error, and no card
// record is written with a guessed size.
TEST(PlayerCardsStoredTest, AContainerSizeThatIsNoNumberStopsTheFirstStartWithoutASave)
{
    TestSupport::TempDir dir;
    const std::string general = GeneralTableWith("player_backpack_cards_count", "many");
    PlayerStateRig rig(dir.Path(), general);
    std::string failure;
    // The start is a coroutine, so its error is caught around the co_await and handed out as text
    // through a reference. The lambda captures nothing; the string and the service are parameters
    // that outlive the coroutine, because Run is done with it before the checks read the text.
    auto initialize = [](PlayerCards& cards, std::string& error) -> Engine::Task<void>
    {
        try
        {
            co_await cards.Initialize(true);
        }
        catch (const Storages::ConfigError& e)
        {
            error = e.what();
        }
    };
    rig.Run(initialize(*rig.PlayerCardsService, failure));
    EXPECT_EQ(failure, "table \"Configs/General\", row 0 (\"player_backpack_cards_count\"), key \"value\": "
                       "\"many\" is not a whole number");
    EXPECT_EQ(rig.PlayerCardsService->GetPlayerCardsSaveData(), nullptr);
    EXPECT_FALSE(rig.ReadCardsFile().has_value()) << "nothing was saved";
}

} // namespace
