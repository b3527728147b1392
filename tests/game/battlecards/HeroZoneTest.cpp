/*
 * Runs the hero's drop zone and the equipment slots of the hero's sheet against real pool, drag
 * and player services, with cards from small JSON tables. A typical test builds a zone with
 * MakeHero, spawns a card into the pouch or backpack, and plays a whole drag on it with DropOn. It
 * then checks three places that have to agree: the equipment save data, the zone the card lies in,
 * and Spent, which counts the signals of cards that moved into the Player zone. Setup order
 * matters, because the services find each other through one shared container.
 */
#include "BattleCardsRig.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/battle/cards/CardsPoolManager.h"
#include "game/battle/zones/DragAndDropManager.h"
#include "game/battle/zones/DraggableCardController.h"
#include "game/battle/zones/DropZonePlayerController.h"
#include "game/battle/zones/DropZonePlayerItemArmor.h"
#include "game/battle/zones/DropZonePlayerItemWeapon.h"
#include "game/battle/zones/DropZoneTemplate.h"
#include "game/battle/zones/IPlayerEquipmentSlot.h"
#include "game/data/libraries/CardsLibrary.h"
#include "game/data/libraries/IconsLibrary.h"
#include "game/foundation/signals/CardSignals.h"
#include "game/player/cards/PlayerCards.h"

#include <gtest/gtest.h>

namespace BattleCardsTesting
{
namespace
{

using Cindervault::GameLogic::DragAndDropManager;
using Cindervault::GameLogic::DraggableCardController;
using Cindervault::GameLogic::DropZoneController;
using Cindervault::GameLogic::DropZonePlayerController;
using Cindervault::GameLogic::DropZonePlayerItemArmor;
using Cindervault::GameLogic::DropZonePlayerItemWeapon;
namespace PlayerModel = Cindervault::GameLogic::Player;
using GlobalEnums::CardBodyType;
using GlobalEnums::CardType;
using GlobalEnums::DirectionType;
using GlobalEnums::DropZoneType;

// Hand: OneHanded 1, TwoHanded 2; class: Any 0, Knight 2; body: Head 1, Chest 3.
const char* WeaponRows = R"([
 {"id": 1, "level": 1, "chain_id": 1, "image_key": "t_axe", "atk": "9", "subtype": 1, "rarity_type": 1,
  "hand_type": 2, "player_class": 0, "price": "4"},
 {"id": 2, "level": 1, "chain_id": 2, "image_key": "t_club", "atk": "2", "subtype": 1, "rarity_type": 1,
  "hand_type": 1, "player_class": 0, "price": "4"},
 {"id": 3, "level": 1, "chain_id": 3, "image_key": "t_knife", "atk": "3", "subtype": 1, "rarity_type": 1,
  "hand_type": 1, "player_class": 0, "price": "4"},
 {"id": 4, "level": 1, "chain_id": 4, "image_key": "t_lance", "atk": "5", "subtype": 1, "rarity_type": 1,
  "hand_type": 1, "player_class": 2, "price": "4"},
 {"id": 5, "level": 9, "chain_id": 5, "image_key": "t_glaive", "atk": "7", "subtype": 1, "rarity_type": 1,
  "hand_type": 1, "player_class": 2, "price": "4"}
])";

// Rows 1 and 2 are both for the head, so they compete for one slot in the swap test. Row 3 is for
// the chest and serves as the piece that does not belong in a head slot.
const char* ArmorRows = R"([
 {"id": 1, "level": 1, "chain_id": 1, "image_key": "t_cap", "def": "3", "hp": "", "rarity_type": 1,
  "body_type": 1, "player_class": 0, "price": "7"},
 {"id": 2, "level": 1, "chain_id": 2, "image_key": "t_helm", "def": "5", "hp": "", "rarity_type": 1,
  "body_type": 1, "player_class": 0, "price": "9"},
 {"id": 3, "level": 1, "chain_id": 3, "image_key": "t_mail", "def": "6", "hp": "", "rarity_type": 1,
  "body_type": 3, "player_class": 0, "price": "9"}
])";

// Row 2 is the damage spell that the hero has to refuse. It would cost the hero something without
// doing anything for him, so the tests expect it back in the pouch.
const char* SpellRows = R"([
 {"id": 1, "level": 1, "chain_id": 1, "image_key": "t_mend", "spell_type": 2, "spell_value": "20",
  "spell_cost_info": [{"attribute_type": 2, "attribute_value": "3"}], "price": "12"},
 {"id": 2, "level": 1, "chain_id": 2, "image_key": "t_bolt", "spell_type": 1, "spell_value": "99",
  "spell_cost_info": [{"attribute_type": 2, "attribute_value": "1"}], "price": "12"}
])";

const char* Texts = R"([{"key": "t_poison_desc", "en_US": "Poisons for {0} every {1} turns."}])";

// A slot of the hero's sheet as its drop zone sees it.
class FakeSlot final : public Engine::Component, public Cindervault::GameLogic::IPlayerEquipmentSlot
{
public:
    FakeSlot(CardType type, DirectionType hand, CardBodyType body) : _type(type), _hand(hand), _body(body) {}
    CardType SlotCardType() const override { return _type; }
    DirectionType HandSide() const override { return _hand; }
    CardBodyType ItemBodyType() const override { return _body; }
    // Finishes at once and just counts, so a test can tell that the zone asked the sheet to redraw
    // its slot after a change of equipment.
    Engine::Task<void> UpdateItem() override
    {
        ++Updates;
        co_return;
    }
    int Updates = 0;

private:
    CardType _type;
    DirectionType _hand;
    CardBodyType _body;
};

// The real player services and battle-card kinds, spawned by the pool into a pouch and a backpack, with the
// hero's zone or a slot of the sheet to drop them on.
class HeroZoneTest : public ::testing::Test
{
protected:
    // Builds the services in the order they depend on each other: library settings, libraries,
    // drag manager, pool, then the zones, which are injected from the same container. A new
    // service has to be bound before the first object that asks for it is injected.
    HeroZoneTest()
    {
        // The prefab pattern has to be loaded before the library below is constructed from these
        // settings.
        Rig.Libraries.LoadText(
            R"({"libraries":{"CardsLibrary":{"_cardPrefabs":{"patterns":["template_card_{0}"]}}}})", "test");
        Library.emplace(Rig.Catalog, Rig.Libraries);
        Cards::BattleCardTemplates::Register(Rig.Catalog);
        Ioc().BindInstance(*Library);
        Icons.emplace(Rig.Catalog, Rig.Libraries);
        Ioc().BindInstance(*Icons);
        Engine::GameObject& managerObject = Rig.Scene.CreateObject("DragAndDrop");
        Manager = &managerObject.AddComponent<DragAndDropManager>();
        // Bound here but injected further down. The pool is injected in between, so both the
        // manager and the pool are in the container before the manager resolves what it needs.
        Ioc().BindInstance(*Manager);
        Engine::GameObject& poolObject = Rig.Scene.CreateObject("CardsPool");
        Pool = &poolObject.AddComponent<Cards::CardsPoolManager>();
        Pool->Inject(Ioc());
        Pool->SetUnusedCardsContainer(&poolObject.CreateChild("Unused"));
        Ioc().BindInstance(*Pool);
        Manager->Inject(Ioc());
        Canvas = &Rig.Scene.CreateObject("Canvas");
        // Four places are enough for the fullest tests here, which leave four spawned cards lying
        // in the pouch. The backpack's two places are few enough to fill up on purpose.
        Pouch = &MakeZone(DropZoneType::Pouch, 4);
        Backpack = &MakeZone(DropZoneType::Backpack, 2);
        // Counts just the moves into the Player zone, so a card that returns to its pouch leaves
        // Spent at 0. The subscription is scoped because the handler captures the fixture.
        Moves = Bus().SubscribeScoped<GameEvents::CardChangedZoneSignal>(
            [this](const GameEvents::CardChangedZoneSignal& s)
            {
                if (s.DropZoneType == DropZoneType::Player)
                    ++Spent;
            });
        // A level 1 hero of the base class can wear the rows for any class, but neither the
        // knight's lance (row 4) nor the level 9 glaive (row 5).
        Rig.Player.Save().PlayerLevel = 1;
        Rig.Player.Save().PlayerClass = GlobalEnums::PlayerClassType::Base;
    }

    Engine::Container& Ioc() { return Rig.Player.Ioc; }
    Engine::SignalBus& Bus() { return Rig.Player.Bus; }
    PlayerModel::PlayerCards& Equipment() { return *Rig.Player.PlayerCardsService; }

    // Makes an ordinary card container that takes all four kinds of card used here, so a refusal
    // in a test comes from the hero's zone and not from the place the card started in.
    DropZoneController& MakeZone(DropZoneType type, int capacity)
    {
        DropZoneController::Settings settings;
        settings.DropZoneType = type;
        settings.MaxCardsAmount = capacity;
        settings.SupportedCardTypes = {CardType::Potion, CardType::Spell, CardType::Weapon, CardType::Armor};
        auto& zone = Cindervault::GameLogic::DropZoneTemplate::Build(
            *Canvas, {Cindervault::GlobalEnums::ToString(type), {}, -1}, settings);
        // The zone's visual is a separate component and needs its own injection; it gets it before
        // the zone that works with it.
        zone.Visual()->Inject(Ioc());
        zone.Inject(Ioc());
        return zone;
    }

    // The hero, or a slot of the sheet when the slot is given: a clear hit area over the object.
    template <typename TZone = DropZonePlayerController, typename... Extra>
    TZone& MakeHero(std::vector<CardType> kinds, FakeSlot* slot = nullptr, Extra... extra)
    {
        // A slot's zone goes on the same object as the FakeSlot, which is how it gets at the
        // slot's hand side and body part. Without a slot the zone gets an object of its own.
        Engine::GameObject& object = slot ? slot->Object() : Canvas->CreateChild("Hero");
        auto& image = object.AddComponent<Engine::Image>();
        DropZoneController::Settings settings;
        settings.DropZoneType = DropZoneType::Player;
        settings.MaxCardsAmount = 1;
        settings.SupportedCardTypes = std::move(kinds);
        settings.IsNeedToAddPlaceholder = false;
        DropZonePlayerController::Parts parts;
        parts.DropZoneImage = &image;
        // The hero alone has a button under the drop area. A slot's zone leaves parts.Button
        // unset.
        if (!slot)
        {
            Engine::GameObject& buttonObject = object.CreateChild("HeroButton");
            auto& graphic = buttonObject.AddComponent<Engine::Image>();
            parts.Button = &buttonObject.AddComponent<Engine::Button>();
            parts.Button->SetTargetGraphic(&graphic);
        }
        // Extra carries whatever the zone type takes after the two common arguments: armour zones
        // get their SlotParts, while weapon zones and the hero get nothing.
        auto& zone = object.AddComponent<TZone>(settings, parts, extra...);
        zone.Inject(Ioc());
        // Runs one frame of zero length, so the scene has processed the new zone before a test
        // uses it, while no time passes.
        Rig.Scene.Update(0);
        return zone;
    }
    FakeSlot& Slot(CardType type, DirectionType hand, CardBodyType body)
    {
        return Canvas->CreateChild("Slot").AddComponent<FakeSlot>(type, hand, body);
    }

    // Runs the spawn task to its end and returns the card's drag controller, or null when the zone
    // gave no card. The helpers below dereference that pointer, so the zone needs a free place
    // first.
    DraggableCardController* Spawn(DropZoneController& zone, CardType type, int id)
    {
        Cards::CardBase* card = Rig.Player.Run(zone.SpawnCard(type, id));
        return card ? card->Object().GetComponent<DraggableCardController>() : nullptr;
    }
    // Takes up places with healing potions. Since IdsIn filters by kind, these fillers do not show
    // up among the weapons or armour a test looks for.
    void Fill(DropZoneController& zone, int count)
    {
        for (int i = 0; i < count; ++i)
            Spawn(zone, CardType::Potion, 1);
    }
    Engine::PointerEventData Pointer(DraggableCardController* card)
    {
        Engine::PointerEventData event;
        event.PointerDrag = &card->Object();
        return event;
    }
    void Begin(DraggableCardController* card)
    {
        Engine::PointerEventData event = Pointer(card);
        card->OnBeginDrag(event);
    }
    // The engine delivers the drop on the zone under the finger, then the end of the drag.
    void DropOn(DraggableCardController* card, DropZoneController& zone)
    {
        // The drag has to begin first, because that is when the zones decide whether they light up
        // for this card.
        Begin(card);
        Engine::PointerEventData event = Pointer(card);
        zone.OnPointerEnter(event);
        zone.OnDrop(event);
        card->OnEndDrag(event);
        // Drops start work that runs over time, such as equipping or sending a card back. One
        // second lets it finish before the test looks at the result.
        Rig.Player.Advance(1.0);
    }
    // Gives the right hand for Right and the left hand for any other value. An empty hand comes
    // back as null, so check it before reading CardId.
    std::shared_ptr<SaveLoadLogic::WeaponCardSaveData> Hand(DirectionType side)
    {
        auto& equipment = Equipment().GetEquipmentSaveData();
        return side == DirectionType::Right ? equipment.RightHandWeapon : equipment.LeftHandWeapon;
    }
    // Collects the ids of all pieces on one body part instead of the first one, so a swap that
    // left the old piece on would show as two ids. Empty entries in the save data are skipped.
    std::vector<int> Worn(CardBodyType body)
    {
        std::vector<int> ids;
        for (const auto& armor : Equipment().GetEquipmentSaveData().ArmorSaveDatas)
            if (armor && armor->CardBodyType == body)
                ids.push_back(armor->CardId);
        return ids;
    }
    std::vector<int> IdsIn(DropZoneController& zone, CardType type)
    {
        std::vector<int> ids;
        for (Cards::CardBase* card : zone.GetZoneCards())
            if (card->CardType == type)
                ids.push_back(card->CardId());
        return ids;
    }
    // Puts the item on as the sheet would, with a card object of the row.
    void Wear(CardType type, int id)
    {
        DraggableCardController* card = Spawn(*Pouch, type, id);
        PlayerModel::PlayerCards::BlockingCards blocking;
        std::string message;
        // On failure this leaves Wear but not the calling test, which carries on with the item not
        // worn.
        ASSERT_TRUE(Equipment().TryAddEquipment(CardOf(card), blocking, message)) << message;
        // Frees the pouch place again. The item now lives in the equipment save data, and the card
        // object was needed just to put it on.
        Pouch->DestroyCard(CardOf(card));
        // Moves made during setup must not count, so each test sees only what its own drops spend.
        Spent = 0;
    }
    // The qualified call matters: an unqualified CardOf would find this member and call itself
    // without end.
    static Cards::CardBase* CardOf(DraggableCardController* card)
    {
        return Cindervault::GameLogic::CardOf(card);
    }

    // Declared first, so it is built before and destroyed after the libraries and the subscription
    // that depend on it.
    BattleCardsRig Rig{{{"Configs/Cards_Weapons", WeaponRows},
                        {"Configs/Cards_Armor", ArmorRows},
                        {"Configs/Cards_Potions", PotionRows},
                        {"Configs/Cards_Spells", SpellRows}},
                       Texts};
    std::optional<Libraries::CardsLibrary> Library;
    std::optional<Libraries::IconsLibrary> Icons;
    DragAndDropManager* Manager = nullptr;
    Cards::CardsPoolManager* Pool = nullptr;
    Engine::GameObject* Canvas = nullptr;
    DropZoneController* Pouch = nullptr;
    DropZoneController* Backpack = nullptr;
    Engine::ScopedSubscription Moves;
    // Cards moved into the Player zone since the start of the test or the last Wear.
    int Spent = 0;
};

// Two separate effects of one drag: the button goes deaf for every card tried here, while the hit
// area lights up just for those the hero can use. Both have to be undone when the drag ends.
TEST_F(HeroZoneTest, TheHeroButtonIgnoresTapsWhileAnyCardIsDragged)
{
    auto& hero = MakeHero(DropZonePlayerController::HeroCardTypes());
    Engine::Graphic* graphic = hero.Object().GetComponentInChildren<Engine::Button>()->TargetGraphic();
    struct Case
    {
        const char* Name;
        CardType Type;
        int Id;
        bool HitArea;
    };
    for (const Case& c :
         {Case{"healing potion", CardType::Potion, 1, true}, Case{"poison", CardType::Potion, 2, false},
          Case{"damage spell", CardType::Spell, 2, false}, Case{"armour", CardType::Armor, 1, true}})
    {
        SCOPED_TRACE(c.Name);
        DraggableCardController* card = Spawn(*Pouch, c.Type, c.Id);
        Begin(card);
        EXPECT_FALSE(graphic->RaycastTarget()) << "a tap on the hero mid-drag opens nothing";
        EXPECT_EQ(hero.IsHitAreaOn(), c.HitArea);
        Engine::PointerEventData event = Pointer(card);
        // The drag ends without a drop, so the card stays unused and the next case adds another.
        // The four cases together fill the pouch's four places.
        card->OnEndDrag(event);
        EXPECT_TRUE(graphic->RaycastTarget());
        EXPECT_FALSE(hero.IsHitAreaOn());
    }
}

// Cards of a supported kind can still be useless on the hero. Such a card has to come back without
// being counted as spent and without changing his health.
TEST_F(HeroZoneTest, WhatWouldDoNothingOnTheHeroGoesBackUnspent)
{
    auto& hero = MakeHero(DropZonePlayerController::HeroCardTypes());
    // Makes room for healing. At full health, an unchanged value would not show whether a potion
    // had been refused or had simply healed nothing.
    Rig.Player.Vitals().ChangeAttribute(PlayerAttributeType::Health, "-40");
    const std::string health = Rig.Current(PlayerAttributeType::Health);
    struct Case
    {
        const char* Name;
        CardType Type;
        int Id;
    };
    for (const Case& c :
         {Case{"poison", CardType::Potion, 2}, Case{"potion without a value", CardType::Potion, 3},
          Case{"damage spell", CardType::Spell, 2}})
    {
        SCOPED_TRACE(c.Name);
        DraggableCardController* card = Spawn(*Pouch, c.Type, c.Id);
        // Taken after the spawn, so it includes the dragged card. An equal count afterwards means
        // that this very card came back.
        const int before = Pouch->CardsCount;
        DropOn(card, hero);
        EXPECT_EQ(Pouch->CardsCount, before);
        EXPECT_EQ(Spent, 0);
        EXPECT_EQ(CardOf(card)->Object().Parent(), &Pouch->DropZoneRoot());
        EXPECT_EQ(Rig.Current(PlayerAttributeType::Health), health);
    }
    // The counterpart to the refusals: the healing potion goes through the same drag, is spent
    // once and gives 10 health. It takes the pouch's last place beside the three returned cards.
    DropOn(Spawn(*Pouch, CardType::Potion, 1), hero);
    EXPECT_EQ(Spent, 1);
    EXPECT_EQ(std::stoi(Rig.Current(PlayerAttributeType::Health)), std::stoi(health) + 10);
}

TEST_F(HeroZoneTest, EquipmentTheHeroMayNotWearIsRefusedWithItsReason)
{
    auto& hero = MakeHero(DropZonePlayerController::HeroCardTypes());
    struct Case
    {
        const char* Name;
        int Id;
        const char* Message;
    };
    // Row 5 fails on both level and class but is expected to report the level, which fixes the
    // order of the two checks.
    for (const Case& c : {Case{"knight only", 4, "floating_message_card_class_not_valid"},
                          Case{"higher level, knight only", 5, "floating_message_card_level_not_valid"}})
    {
        SCOPED_TRACE(c.Name);
        Rig.Messages.Shown.clear();
        DropOn(Spawn(*Pouch, CardType::Weapon, c.Id), hero);
        ASSERT_EQ(Rig.Messages.Shown.size(), 1u);
        EXPECT_EQ(Rig.Messages.Shown[0], Rig.Player.Localization.GetText(c.Message));
        EXPECT_EQ(Hand(DirectionType::Right), nullptr);
        EXPECT_EQ(Spent, 0);
    }
    // The one-handed club suits any class at level 1. With both hands empty it goes to the right
    // one.
    DropOn(Spawn(*Pouch, CardType::Weapon, 2), hero);
    ASSERT_NE(Hand(DirectionType::Right), nullptr);
    EXPECT_EQ(Hand(DirectionType::Right)->CardId, 2);
    EXPECT_EQ(Spent, 1) << "the equipped card lives in the equipment now";
}

TEST_F(HeroZoneTest, ATwoHandedWeaponOverTwoOneHandedOnesNeedsBackpackRoomForBoth)
{
    // The order decides the hands: the club (2) goes to the right, then the knife (3) to the left.
    Wear(CardType::Weapon, 2);
    Wear(CardType::Weapon, 3);
    FakeSlot& slot = Slot(CardType::Weapon, DirectionType::Right, CardBodyType::None);
    auto& zone = MakeHero<DropZonePlayerItemWeapon>({CardType::Weapon}, &slot);
    ASSERT_EQ(zone.HandSide(), DirectionType::Right);

    // Leaves one of two backpack places free. The axe would push out two weapons, so the swap has
    // to fail as a whole and not move just one of them.
    Fill(*Backpack, 1);
    DraggableCardController* axe = Spawn(*Pouch, CardType::Weapon, 1);
    DropOn(axe, zone);
    ASSERT_EQ(Rig.Messages.Shown.size(), 1u);
    EXPECT_EQ(Rig.Messages.Shown[0], Rig.Player.Localization.GetText("label_cant_unequip") + "\n" +
                                         Rig.Player.Localization.GetText("floating_message_backpack_full"));
    EXPECT_EQ(Hand(DirectionType::Right)->CardId, 2);
    EXPECT_EQ(Hand(DirectionType::Left)->CardId, 3);
    EXPECT_EQ(CardOf(axe)->Object().Parent(), &Pouch->DropZoneRoot());
    EXPECT_EQ(Spent, 0);

    // The refused axe still lies in the pouch, so the same controller can be dragged again. Now
    // both places are free and both weapons fit.
    Backpack->ClearAllCards();
    DropOn(axe, zone);
    EXPECT_EQ(Hand(DirectionType::Right)->CardId, 1);
    // The weapon from the right hand arrives before the one from the left.
    EXPECT_EQ(IdsIn(*Backpack, CardType::Weapon), (std::vector<int>{2, 3}));
    EXPECT_EQ(Spent, 1);
    EXPECT_GE(slot.Updates, 1);
}

// The same helmet is dropped on the same worn cap twice. What differs is where it comes from,
// since leaving the backpack frees the place that the cap needs.
TEST_F(HeroZoneTest, ArmourOntoAWornSlotSwapsOnlyWhenTheOldPieceHasAPlace)
{
    Wear(CardType::Armor, 1);
    FakeSlot& slot = Slot(CardType::Armor, DirectionType::None, CardBodyType::Head);
    auto& zone =
        MakeHero<DropZonePlayerItemArmor>({CardType::Armor}, &slot, DropZonePlayerItemArmor::SlotParts{});
    ASSERT_EQ(zone.SupportedBodyType(), CardBodyType::Head);

    // From the pouch into a full backpack: the cap has nowhere to go.
    Fill(*Backpack, 2);
    DropOn(Spawn(*Pouch, CardType::Armor, 2), zone);
    EXPECT_EQ(Worn(CardBodyType::Head), (std::vector<int>{1}));
    EXPECT_EQ(Rig.Messages.Shown.size(), 1u);
    EXPECT_EQ(Spent, 0);

    // From that full backpack: the helmet's own place takes the cap.
    Backpack->ClearAllCards();
    // One filler plus the helmet make two cards, so the backpack is full again when the drag
    // starts.
    Fill(*Backpack, 1);
    DropOn(Spawn(*Backpack, CardType::Armor, 2), zone);
    EXPECT_EQ(Worn(CardBodyType::Head), (std::vector<int>{2}));
    EXPECT_EQ(IdsIn(*Backpack, CardType::Armor), (std::vector<int>{1}));
    EXPECT_EQ(Spent, 1);
}

// The zone accepts armour in general, so here the body part alone has to stop the chest piece at a
// head slot.
TEST_F(HeroZoneTest, ArmourForAnotherBodyPartNeitherLightsNorTakesTheSlot)
{
    FakeSlot& slot = Slot(CardType::Armor, DirectionType::None, CardBodyType::Head);
    auto& zone =
        MakeHero<DropZonePlayerItemArmor>({CardType::Armor}, &slot, DropZonePlayerItemArmor::SlotParts{});
    DraggableCardController* mail = Spawn(*Pouch, CardType::Armor, 3);
    Begin(mail);
    EXPECT_FALSE(zone.IsHitAreaOn());
    Engine::PointerEventData event = Pointer(mail);
    // Delivers the drop by hand although the hit area is off, to check that the zone itself
    // refuses the piece and does not rely on being unreachable.
    zone.OnDrop(event);
    mail->OnEndDrag(event);
    Rig.Player.Advance(1.0);
    EXPECT_TRUE(Worn(CardBodyType::Chest).empty());
    EXPECT_EQ(CardOf(mail)->Object().Parent(), &Pouch->DropZoneRoot());
    EXPECT_EQ(Spent, 0);
}

} // namespace
} // namespace BattleCardsTesting
