#include "support/ZonesRig.h"

#include "engine/core/Random.h"
#include "game/data/DropConfigStorage.h"
#include "game/dungeon/DropManager.h"
#include "game/dungeon/ILootDropContext.h"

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

// Records the save switch and the saves in order, with the drop-ended action among them.
struct FakeLootContext final : ILootDropContext
{
    std::vector<std::string> Events;
    bool SaveEnabled = true;
    bool Tutorial = false;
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

// Drop 1: three armour rows always kept. 2: one armour row. 3: ad rows only. 4: a row that never passes.
// 5: a resource row without the asked level, a card row naming no card, then a good card row.
const char* DropTable = R"([
 {"drop_id":1,"drop_chance":100,"drop_details":"{\"card_type\":3,\"card_id\":[{\"value\":1,\"chance\":1}],\"card_level\":[{\"value\":1,\"chance\":1}]}"},
 {"drop_id":1,"drop_chance":100,"drop_details":"{\"card_type\":3,\"card_id\":[{\"value\":1,\"chance\":1}],\"card_level\":[{\"value\":5,\"chance\":1}]}"},
 {"drop_id":1,"drop_chance":100,"drop_details":"{\"card_type\":3,\"card_id\":[{\"value\":1,\"chance\":1}],\"card_level\":[{\"value\":10,\"chance\":1}]}"},
 {"drop_id":2,"drop_chance":100,"drop_details":"{\"card_type\":3,\"card_id\":[{\"value\":1,\"chance\":1}],\"card_level\":[{\"value\":1,\"chance\":1}]}"},
 {"drop_id":3,"drop_chance":100,"drop_details":"{\"ad_drop_id\":2}"},
 {"drop_id":4,"drop_chance":-1,"drop_details":"{\"card_type\":3,\"card_id\":[{\"value\":1,\"chance\":1}],\"card_level\":[{\"value\":1,\"chance\":1}]}"},
 {"drop_id":5,"drop_chance":100,"drop_details":"{\"resource_type\":1,\"resource_value\":[{\"card_level\":2,\"resource_value\":[\"1\",\"2\"]}]}"},
 {"drop_id":5,"drop_chance":100,"drop_details":"{\"card_type\":3,\"card_id\":[{\"value\":999,\"chance\":1}],\"card_level\":[{\"value\":1,\"chance\":1}]}"},
 {"drop_id":5,"drop_chance":100,"drop_details":"{\"card_type\":3,\"card_id\":[{\"value\":1,\"chance\":1}],\"card_level\":[{\"value\":1,\"chance\":1}]}"}
])";

class DropManagerTest : public ZonesFixture
{
protected:
    DropManagerTest()
    {
        Cindervault::Storages::ConfigStorage::SetTextSource(
            [](const std::string& path)
            {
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
        DropZone = &MakeZone(DropZoneType::Drop, 1, {CardType::Armor});
        Engine::GameObject& managerObject = Scene.CreateObject("Drops");
        Blocker = &managerObject.CreateChild("Blocker");
        DropManager::SceneData scene;
        scene.DropsContainer = &managerObject.CreateChild("Container");
        scene.DropsDropZone = DropZone;
        scene.Blocker = Blocker;
        scene.CenterPosition = {0, 0};
        scene.SpawnPositions = {{-300, 0}, {300, 0}};
        Manager2 = &managerObject.AddComponent<DropManager>(scene);
        Manager2->Inject(Container);
        Manager2->Initialize();
        Source = TakeCard(CardType::Weapon);
    }
    ~DropManagerTest() override { Drops.Unload(); }

    void Drop(int dropId)
    {
        Manager2->ShowDrop(
            Source->AnimationController(), dropId, [this] { OnEnded(); }, 1);
        RunFor(3);
    }
    void OnEnded()
    {
        Context.Events.push_back(Manager2->IsDropProcessing() ? "action (processing)" : "action");
        ++Ended;
    }
    // The player takes the current card out of the Drop zone.
    void Take(DropZoneType to = DropZoneType::Backpack)
    {
        auto* card = Manager2->CurrentDropCard();
        ASSERT_NE(card, nullptr);
        card->Object().SetParent(Table, true);
        DropZone->RemoveCard();
        Bus.Fire(CardChangedZoneSignal(card->Object().GetComponent<Zones::DraggableCardController>(),
                                       DropZoneType::Drop, to));
        RunFor(3);
    }
    static Engine::Vec2 At(Cards::CardBase* card) { return card->Object().Transform().WorldPosition(); }

    Cindervault::Storages::DropConfigStorage Drops;
    FakeLootContext Context;
    Zones::DropZoneController* DropZone = nullptr;
    Engine::GameObject* Blocker = nullptr;
    DropManager* Manager2 = nullptr;
    TestCard* Source = nullptr;
    int Ended = 0;
};

TEST_F(DropManagerTest, ThreeCardsAreDealtOneAtATimeAndTheLastEndsTheDrop)
{
    Drop(1);
    ASSERT_EQ(Manager2->SpawnedCards().size(), 3u);
    auto cards = Manager2->SpawnedCards();
    EXPECT_EQ(Manager2->CurrentDropCard(), cards[0]);
    EXPECT_EQ(cards[0]->Object().Parent(), &DropZone->DropZoneRoot());
    EXPECT_EQ(cards[0]->CardId(), 1000);
    EXPECT_EQ(cards[1]->CardId(), 1001);
    EXPECT_EQ(At(cards[1]), (Engine::Vec2{-300, 0}));
    EXPECT_EQ(At(cards[2]), (Engine::Vec2{300, 0}));
    EXPECT_FALSE(Blocker->ActiveSelf());
    EXPECT_FALSE(Source->Object().ActiveSelf()) << "the dead monster leaves the table";
    EXPECT_EQ(Context.Events, (std::vector<std::string>{"save off"}));

    Take();
    EXPECT_EQ(Manager2->CurrentDropCard(), cards[1]);
    EXPECT_EQ(cards[1]->Object().Parent(), &DropZone->DropZoneRoot());
    EXPECT_EQ(At(cards[2]), (Engine::Vec2{-300, 0}));
    Take();
    EXPECT_EQ(Ended, 0);
    Take();
    EXPECT_EQ(Context.Events, (std::vector<std::string>{"save off", "save on", "action (processing)",
                                                        "SavePlayer", "SavePlayerCards"}));
    EXPECT_FALSE(Manager2->IsDropProcessing());
}

TEST_F(DropManagerTest, ADropThatKeepsNoCardEndsAtOnceAndTakesTheSourceCardOffTheTable)
{
    for (int dropId : {3, 4, 77})
    {
        SCOPED_TRACE(dropId);
        Source = TakeCard(CardType::Weapon);
        Context.Events.clear();
        Ended = 0;
        Drop(dropId);
        EXPECT_EQ(Ended, 1);
        EXPECT_TRUE(Manager2->SpawnedCards().empty());
        EXPECT_FALSE(Manager2->IsDropProcessing());
        EXPECT_FALSE(Source->Object().ActiveSelf()) << "no dead monster stays on the table";
        EXPECT_EQ(Context.Events, (std::vector<std::string>{"save off", "save on", "action (processing)"}));
    }
}

TEST_F(DropManagerTest, TheShopChestKeepsTheRoomCardOnTheTable)
{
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
    Bus.Fire(CardChangedZoneSignal(nullptr, DropZoneType::Drop, DropZoneType::Drop));
    Bus.Fire(CardChangedZoneSignal(nullptr, DropZoneType::Backpack, DropZoneType::Pouch));
    RunFor(2);
    EXPECT_EQ(Manager2->SpawnedCards().size(), 3u);
}

TEST_F(DropManagerTest, ClearAbortsARunningDropOnceAndChangesNothingWhenIdle)
{
    Manager2->Clear();
    EXPECT_TRUE(Context.Events.empty());
    Drop(1);
    const std::size_t idle = Pool->IdleCount();
    Manager2->Clear();
    EXPECT_EQ(Ended, 1);
    EXPECT_EQ(Pool->IdleCount(), idle + 3);
    EXPECT_FALSE(Manager2->IsDropProcessing());
    Manager2->Clear();
    Bus.Fire(CardChangedZoneSignal(nullptr, DropZoneType::Drop, DropZoneType::Backpack));
    EXPECT_EQ(Ended, 1) << "the action is this drop's alone";
    EXPECT_EQ(Context.Events, (std::vector<std::string>{"save off", "save on", "action (processing)"}));
}

TEST_F(DropManagerTest, ATutorialKeepsTheSaveSwitch)
{
    Context.Tutorial = true;
    Drop(2);
    Take();
    EXPECT_EQ(Context.Events,
              (std::vector<std::string>{"action (processing)", "SavePlayer", "SavePlayerCards"}));
}

TEST_F(DropManagerTest, RowsThatBreakTheTableRulesGiveNoCardAndTheOthersStillDrop)
{
    Drop(5);
    ASSERT_EQ(Manager2->SpawnedCards().size(), 1u);
    EXPECT_EQ(Manager2->SpawnedCards()[0]->CardId(), 1000);
}

TEST_F(DropManagerTest, RollsKeepCertainRowsAndLevelsAroundTheHeroAreEven)
{
    Engine::Random::Seed(7);
    for (int i = 0; i < 200; ++i)
        ASSERT_EQ(Manager2->GetDrop(1).size(), 3u);
    std::map<int, int> levels;
    for (int i = 0; i < 3000; ++i)
        ++levels[DropManager::AroundPlayerLevel(5)];
    ASSERT_EQ(levels.size(), 3u);
    for (int level : {4, 5, 6})
        EXPECT_NEAR(levels[level], 1000, 120) << level;
}

} // namespace
