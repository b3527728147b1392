/*
 * Drives the drop zone on a monster card with signals and pointer events, and pins which dragged
 * cards it takes and when. The fixture puts a drag-and-drop manager into the scene and the
 * container; a test then makes a monster, finds the zone in its object tree and builds cards to
 * drag over it. Some tests only announce a drag and look at the zone's hit area, others replay the
 * whole gesture through the drop. The last fixture adds a live hero, since a battle card is paid
 * for from his vitals.
 */
#include "game/monsters/MonstersTestSupport.h"

#include "engine/ui/Image.h"
#include "game/battle/cards/BattleCardTemplates.h"
#include "game/battle/cards/CardMemory.h"
#include "game/battle/cards/CardPotion.h"
#include "game/battle/monsters/MonsterDebuffController.h"
#include "game/battle/zones/DragAndDropManager.h"
#include "game/battle/zones/DraggableCardController.h"
#include "game/battle/zones/DropZoneMonster.h"
#include "game/foundation/signals/CardSignals.h"
#include "support/PlayerRig.h"

#include <gtest/gtest.h>

namespace MonstersTests
{
namespace
{

using GlobalEnums::DropZoneType;

// The monster card from the game's template, with the drag-and-drop manager its zone registers with.
class MonsterZoneTest : public MonstersFixture
{
protected:
    // Runs before a test can call MakeMonster, and that order matters: the zone registers with the
    // manager as soon as its monster is shown, so the manager has to be in the container and the
    // signals declared by then.
    MonsterZoneTest()
    {
        Bus.DeclareSignal<GameEvents::CardBeginDragSignal>().OptionalSubscriber();
        Bus.DeclareSignal<GameEvents::CardEndDragSignal>().OptionalSubscriber();
        Bus.DeclareSignal<GameEvents::CardChangedZoneSignal>().OptionalSubscriber();
        Manager = &Scene.CreateObject("DragAndDrop").AddComponent<DragAndDropManager>();
        Manager->SetServices(Bus, nullptr);
        Container.BindInstance(*Manager);
    }

    // The result is dereferenced without a check, so the monster template has to carry a
    // DropZoneMonster.
    DropZoneMonster& ZoneOf(CardMonster& monster)
    {
        return *monster.Object().GetComponentInChildren<DropZoneMonster>();
    }

    // A card of the kind, set up from the shipped tables, to be dragged.
    template <typename T>
    T& Dragged(Engine::GameObject& (*build)(Engine::GameObject&, Engine::AssetCatalog*), int cardId,
               Cards::ICardDropZone* from = nullptr)
    {
        // The order is build, inject, initialize. Initialize is run to its end on the loop, so the
        // card comes back ready to drag. With no starting zone given, the fixture's own Zone is
        // used; a test that follows the card's moves passes the pouch instead.
        Engine::GameObject& root = build(*Table, &Catalog);
        Installers::SceneInjector::InjectTree(Container, root);
        auto& card = *root.GetComponent<T>();
        Loop.Run(card.Initialize(cardId, from ? from : &Zone));
        return card;
    }
    // A pouch the manager knows, for cards whose drag it follows to the end.
    DropZoneController& Pouch()
    {
        // One pouch serves both kinds of card the tests drag from it, potions and battle cards, so
        // both types are listed as supported.
        DropZoneController::Settings settings;
        settings.DropZoneType = DropZoneType::Pouch;
        settings.MaxCardsAmount = 4;
        settings.SupportedCardTypes = {GlobalEnums::CardType::Potion, GlobalEnums::CardType::Memory};
        auto& pouch = Scene.CreateObject("Pouch").AddComponent<DropZoneController>(settings);
        pouch.SetServices(Bus, *Manager, nullptr);
        return pouch;
    }
    void DropOn(Cards::CardBase& card, DropZoneController& zone)
    {
        // Replays one gesture in the order pointer events arrive: begin, enter the zone, drop,
        // end. The same event object goes through all four steps, and its PointerDrag tells the
        // zone which card is held. The drop comes before the end of the drag, so the zone has
        // decided about the card by the time the card hears that the drag is over.
        auto* drag = card.Object().GetComponent<DraggableCardController>();
        Engine::PointerEventData event;
        event.PointerDrag = &card.Object();
        drag->OnBeginDrag(event);
        zone.OnPointerEnter(event);
        zone.OnDrop(event);
        drag->OnEndDrag(event);
    }
    void BeginDrag(Cards::CardBase& card)
    {
        // Fires the signal alone, with no pointer event, so the test sees how the zone answers the
        // announcement by itself.
        Bus.Fire(GameEvents::CardBeginDragSignal(card.Object().GetComponent<DraggableCardController>()));
    }

    // Owned by its scene object; tests use it to ask which zone is registered for a type.
    DragAndDropManager* Manager = nullptr;
};

TEST_F(MonsterZoneTest, TheZoneIsRegisteredExactlyWhileItsMonsterIsShown)
{
    auto& monster = MakeMonster();
    auto& zone = ZoneOf(monster);
    EXPECT_EQ(Manager->GetDropZoneController(DropZoneType::Monster), &zone);
    // The lock is set before the monster is hidden, so the later check for no lock can pass just
    // because hiding cleared it.
    zone.ChangeForceLock(true);
    monster.Object().SetActive(false);
    EXPECT_EQ(Manager->GetDropZoneController(DropZoneType::Monster), nullptr);
    EXPECT_FALSE(zone.IsForceLocked()) << "a hidden zone forgets its lock";
    // Showing the monster again must register the same zone object, not leave the slot empty after
    // the first hide.
    monster.Object().SetActive(true);
    EXPECT_EQ(Manager->GetDropZoneController(DropZoneType::Monster), &zone);
}

TEST_F(MonsterZoneTest, OnlyUsableCardsOnALiveUnlockedMonsterTurnTheHitAreaOn)
{
    auto& monster = MakeMonster();
    auto& zone = ZoneOf(monster);
    auto& memory = Dragged<Cards::CardMemory>(&Cards::BattleCardTemplates::BuildMemory, 1);
    // Both potions are of the same class and are told apart by their rows alone, so the zone
    // cannot decide by the type of card.
    auto& heal = Dragged<Cards::CardPotion>(&Cards::BattleCardTemplates::BuildPotion, 1000);
    auto& poison = Dragged<Cards::CardPotion>(&Cards::BattleCardTemplates::BuildPotion, 1305);
    EXPECT_FALSE(zone.IsHitAreaOn());

    struct Case
    {
        const char* Name;
        Cards::CardBase* Card;
        bool Locked;
        bool On;
    };
    // The locked case reuses the memory card that the first case accepted, so the lock is the one
    // difference that can explain the refusal. Each case sets the lock afresh, which keeps the
    // cases independent of their order.
    for (const Case& c : {Case{"battle card", &memory, false, true}, Case{"poison", &poison, false, true},
                          Case{"healing potion", &heal, false, false}, Case{"locked", &memory, true, false}})
    {
        SCOPED_TRACE(c.Name);
        zone.ChangeForceLock(c.Locked);
        BeginDrag(*c.Card);
        EXPECT_EQ(zone.IsHitAreaOn(), c.On);
        // Ending the drag turns the area off again; otherwise the next case could pass or fail on
        // a state left by this one.
        Bus.Fire(GameEvents::CardEndDragSignal(false));
        EXPECT_FALSE(zone.IsHitAreaOn());
    }
}

TEST_F(MonsterZoneTest, ADeadMonsterTakesNoCard)
{
    auto& monster = MakeMonster();
    auto& zone = ZoneOf(monster);
    auto& memory = Dragged<Cards::CardMemory>(&Cards::BattleCardTemplates::BuildMemory, 1);
    // The amount is text, and a positive one lowers health here. The assert after it makes sure
    // the blow was big enough to kill, or the refusal below would prove nothing about dead
    // monsters.
    monster.ApplyFixedHpChange("100000");
    ASSERT_FALSE(monster.IsAlive());
    BeginDrag(memory);
    EXPECT_FALSE(zone.IsHitAreaOn());
}

TEST_F(MonsterZoneTest, APoisonDroppedOnTheMonsterPoisonsItAndIsSpent)
{
    auto& monster = MakeMonster();
    auto& zone = ZoneOf(monster);
    auto& pouch = Pouch();
    int spent = 0;
    // The returned handle is kept in a local so that the subscription lasts through both drops.
    // The filter counts just moves from the pouch to the monster, so a card going back to its
    // pouch does not count as spent.
    auto moves = Bus.SubscribeScoped<GameEvents::CardChangedZoneSignal>(
        [&spent](const GameEvents::CardChangedZoneSignal& s)
        {
            if (s.InitialZoneType == DropZoneType::Pouch && s.DropZoneType == DropZoneType::Monster)
                ++spent;
        });
    auto* debuffs = monster.Object().GetComponentInChildren<MonsterDebuffController>();
    ASSERT_NE(debuffs, nullptr);

    // A healing potion would do nothing to the monster: it goes back.
    auto& heal = Dragged<Cards::CardPotion>(&Cards::BattleCardTemplates::BuildPotion, 1000, &pouch);
    // The healing potion goes first, while the monster has no debuff yet. After the poison,
    // HasDebuffs would be true whatever the healing potion did.
    DropOn(heal, zone);
    EXPECT_EQ(spent, 0);
    EXPECT_FALSE(debuffs->HasDebuffs());

    auto& poison = Dragged<Cards::CardPotion>(&Cards::BattleCardTemplates::BuildPotion, 1305, &pouch);
    DropOn(poison, zone);
    EXPECT_EQ(spent, 1);
    EXPECT_TRUE(debuffs->HasDebuffs());
}

// With the hero's own services, whose vitals pay for battle cards.
class MonsterZoneWithHeroTest : public MonsterZoneTest
{
protected:
    // The base fixture and Hero are already built when this body runs; the signal is declared here
    // so that a played battle card can announce itself.
    MonsterZoneWithHeroTest()
    {
        Bus.DeclareSignal<GameEvents::CardMemoryAppliedSignal>().OptionalSubscriber();
    }
    // Members of this class are destroyed before those of the base, so Hero would go while the
    // scene still held cards and monsters that use his services. Clearing the scene first removes
    // them while he is alive.
    ~MonsterZoneWithHeroTest() override { Scene.Clear(); }

    // Shares the fixture's container, so cards injected later find this hero's services in it.
    PlayerTesting::LivePlayer Hero{Container};
};

// A battle card played on the monster ends the drag for every listener from the zone, before the card's own
// end of drag says so a second time.
TEST_F(MonsterZoneWithHeroTest, APlayedBattleCardEndsTheDragTwiceTheZoneFirst)
{
    auto& monster = MakeMonster();
    auto& zone = ZoneOf(monster);
    auto& pouch = Pouch();
    auto& strike = Dragged<Cards::CardMemory>(&Cards::BattleCardTemplates::BuildMemory, 1, &pouch);
    int ends = 0;
    auto endings = Bus.SubscribeScoped<GameEvents::CardEndDragSignal>(
        [&ends](const GameEvents::CardEndDragSignal& s)
        {
            // Both ends of the drag have to carry the same answer, so the check sits in the
            // listener and runs for each of them.
            EXPECT_TRUE(s.NeedDrop);
            ++ends;
        });
    // Kept as text and later compared for a difference alone, so the test does not depend on the
    // cost written in the card's row.
    const std::string energy = Hero.Vitals.GetAttributeCurMax(GlobalEnums::PlayerAttributeType::Energy).first;

    auto* drag = strike.Object().GetComponent<DraggableCardController>();
    Engine::PointerEventData event;
    event.PointerDrag = &strike.Object();
    drag->OnBeginDrag(event);
    zone.OnPointerEnter(event);
    // A drop on a zone whose area is off would test the refusal instead, so the test stops here if
    // the card was not accepted.
    ASSERT_TRUE(zone.IsHitAreaOn());
    zone.OnDrop(event);
    EXPECT_EQ(ends, 1) << "the zone's own";
    EXPECT_FALSE(zone.IsHitAreaOn()) << "the zone has heard it";
    drag->OnEndDrag(event);
    EXPECT_EQ(ends, 2) << "then the card's";
    EXPECT_NE(Hero.Vitals.GetAttributeCurMax(GlobalEnums::PlayerAttributeType::Energy).first, energy)
        << "the card was paid";
}

} // namespace
} // namespace MonstersTests
