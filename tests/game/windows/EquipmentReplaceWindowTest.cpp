/*
 * Exercises the window that asks what to do with worn equipment when a new weapon or armour piece
 * needs its slot. The fixture builds a rig with small card tables, a card pool, a backpack of four
 * places and a loot zone, then a test fills the hands or the head, spawns a card and drops it. The
 * drop must first be refused by the player's cards, which hand back the blocking cards that the
 * window is opened with. The tests then tap a button, let simulated time run, and compare the
 * equipment record, the zone counts and the recorded zone-change signals.
 */
#include "support/WindowRig.h"

#include "game/battle/cards/BattleCardTemplates.h"
#include "game/battle/cards/CardBase.h"
#include "game/battle/cards/CardsPoolManager.h"
#include "game/battle/zones/DragAndDropManager.h"
#include "game/battle/zones/DraggableCardPlaceholder.h"
#include "game/battle/zones/DropZoneController.h"
#include "game/battle/zones/DropZoneTemplate.h"
#include "game/data/libraries/ArmorImagesLibrary.h"
#include "game/data/libraries/CardBackgroundsLibrary.h"
#include "game/data/libraries/CardsLibrary.h"
#include "game/data/libraries/WeaponImagesLibrary.h"
#include "game/foundation/signals/CardSignals.h"
#include "game/ui/args/EquipmentReplaceWindowArgs.h"
#include "game/windows/EquipmentReplaceWindow.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace
{

using namespace WindowTesting;
namespace UI = Cindervault::UI;
namespace Cards = Cindervault::GameLogic::Cards;
namespace Zones = Cindervault::GameLogic;
namespace Save = Cindervault::SaveLoadLogic;
using Cindervault::GlobalEnums::CardBodyType;
using Cindervault::GlobalEnums::CardHandType;
using Cindervault::GlobalEnums::CardType;
using Cindervault::GlobalEnums::DirectionType;
using Cindervault::GlobalEnums::DropZoneType;
using CaseType = UI::EquipmentReplaceWindowCaseType;

// Swords 1 and 2 and axe 4 take one hand, hammer 3 both; helm 10 and 11 sit on the head.
const char* WeaponsTable = R"([
 {"id":1,"level":1,"chain_id":1,"image_key":"w_sword","atk":"5","subtype":1,"rarity_type":1,"hand_type":1,"player_class":0,"price":"1"},
 {"id":2,"level":1,"chain_id":2,"image_key":"w_dagger","atk":"3","subtype":1,"rarity_type":1,"hand_type":1,"player_class":0,"price":"1"},
 {"id":3,"level":1,"chain_id":3,"image_key":"w_hammer","atk":"9","subtype":4,"rarity_type":2,"hand_type":2,"player_class":0,"price":"1"},
 {"id":4,"level":1,"chain_id":4,"image_key":"w_axe","atk":"6","subtype":6,"rarity_type":1,"hand_type":1,"player_class":0,"price":"1"}
])";
// Both rows share body type 1, so wearing one blocks the other. The low values of row 10 and the
// higher ones of row 11 let a test tell which of the two a view shows.
const char* ArmourTable = R"([
 {"id":10,"level":1,"chain_id":10,"image_key":"a_cap","def":"1","hp":"4","rarity_type":1,"body_type":1,"player_class":0,"price":"1"},
 {"id":11,"level":1,"chain_id":11,"image_key":"a_helm","def":"3","hp":"9","rarity_type":2,"body_type":1,"player_class":0,"price":"1"}
])";

class EquipmentReplaceWindowTest : public ::testing::Test
{
protected:
    // Tests get the small tables without asking. One that needs a fresh state per case, or the
    // shipped tables, calls Start again.
    EquipmentReplaceWindowTest() { Start(); }

    // Builds a whole new rig, so equipment, zones and messages from an earlier call are gone. With
    // shipped set, the real tables are loaded and pictures are turned on; otherwise the ids and
    // texts come from the small tables above.
    void Start(bool shipped = false, std::string language = "en_US")
    {
        // The old rig has to go before the new one is built: Assemble replaces the libraries, and
        // the old rig's container was given references to them.
        Rig.reset();
        WindowRig::Options options;
        if (shipped)
            options.ShippedTables = true;
        else
        {
            options.Tables["Cards_Weapons"] = WeaponsTable;
            options.Tables["Cards_Armor"] = ArmourTable;
            options.Tables["Localization"] = TextTable(
                {TextRow("label_cant_unequip", "Cannot"), TextRow("floating_message_backpack_full", "Full"),
                 TextRow("label_equipment_replace_title_two", "Both?"),
                 TextRow("label_equipment_replace_info", "Move it"),
                 TextRow("label_equipment_replace_info_two", "Move them")});
        }
        options.Picture = shipped;
        options.Language = std::move(language);
        options.Setup = [this](Engine::Application& app) { Assemble(app); };
        Rig = std::make_unique<WindowRig>(std::move(options));
        // A new equipment record is put in before a test calls Hold or Wear, which write into the
        // player's equipment.
        Rig->Cards.GetPlayerCardsSaveData()->EquipmentSaveData = std::make_shared<Save::EquipmentSaveData>();
        // Each zone change is kept as a pair of the zone left and the zone entered. Start does not
        // empty the list, so a test that counts moves clears it just before the press it wants to
        // measure.
        Moves = Rig->Bus.SubscribeScoped<Cindervault::GameEvents::CardChangedZoneSignal>(
            [this](const Cindervault::GameEvents::CardChangedZoneSignal& signal)
            { Changes.emplace_back(signal.InitialZoneType, signal.DropZoneType); });
    }

    // Runs as the rig's setup step and adds what the cards and zones need. The order matters:
    // Inject is handed the container, so the libraries are bound before the pool is injected, and
    // the pool and drag manager before the zones are.
    void Assemble(Engine::Application& app)
    {
        Engine::Container& ioc = app.GetContainer();
        Cindervault::Libraries::LibrariesData libraries;
        libraries.LoadFile(TestSupport::SourceDir() / "assets" /
                           std::string(Cindervault::Libraries::LibrariesData::DefaultFile));
        Backgrounds =
            std::make_unique<Cindervault::Libraries::CardBackgroundsLibrary>(app.Catalog(), libraries);
        Library = std::make_unique<Cindervault::Libraries::CardsLibrary>(app.Catalog(), libraries);
        ioc.BindInstance(*Backgrounds);
        ioc.BindInstance(*Library);
        Weapons = std::make_unique<Cindervault::Libraries::WeaponImagesLibrary>(app.Catalog(), libraries);
        Armours = std::make_unique<Cindervault::Libraries::ArmorImagesLibrary>(app.Catalog(), libraries);
        ioc.BindInstance(*Weapons);
        ioc.BindInstance(*Armours);
        // Bound only when the container has no catalogue yet, so an existing binding is not
        // doubled.
        if (!ioc.HasBinding<Engine::AssetCatalog>())
            ioc.BindInstance(app.Catalog());
        Cards::BattleCardTemplates::Register(app.Catalog());
        Engine::GameObject& poolObject = app.GetScene().CreateObject("CardsPool");
        Pool = &poolObject.AddComponent<Cards::CardsPoolManager>();
        Pool->Inject(ioc);
        Pool->SetUnusedCardsContainer(&poolObject.CreateChild("Unused"));
        ioc.BindInstance(*Pool);
        Engine::GameObject& managerObject = app.GetScene().CreateObject("DragAndDrop");
        Engine::GameObject& idle = managerObject.CreateChild("PlaceholderParent");
        Engine::GameObject& placeholder = idle.CreateChild("Placeholder");
        auto& holder = placeholder.AddComponent<Zones::DraggableCardPlaceholder>(&idle, nullptr);
        // The placeholder starts switched off under its idle parent. No test drags a card; Drop
        // asks the player's cards directly.
        placeholder.SetActive(false);
        Manager = &managerObject.AddComponent<Zones::DragAndDropManager>(&holder);
        ioc.BindInstance(*Manager);
        Manager->Inject(ioc);
        Canvas = &app.GetScene().CreateObject("Canvas");
        // The four places are the limit the capacity tests count against: two armour pieces plus
        // two returned weapons fill the backpack exactly.
        Backpack = &Zone(ioc, DropZoneType::Backpack, 4);
        Loot = &Zone(ioc, DropZoneType::Drop, 3);
    }

    // Builds a zone under Canvas, which therefore has to exist first. Both zones take weapons and
    // armour, so one card type can start in the loot or in the backpack.
    Zones::DropZoneController& Zone(Engine::Container& ioc, DropZoneType type, int capacity)
    {
        Zones::DropZoneController::Settings settings;
        settings.DropZoneType = type;
        settings.MaxCardsAmount = capacity;
        settings.SupportedCardTypes = {CardType::Weapon, CardType::Armor};
        Zones::DropZoneLayout layout{Cindervault::GlobalEnums::ToString(type), {}, -1};
        auto& zone = Zones::DropZoneTemplate::Build<Zones::DropZoneController>(*Canvas, layout, settings);
        zone.Visual()->Inject(ioc);
        zone.Inject(ioc);
        return zone;
    }

    // Spawning is a task; the rig runs it to its end and hands back the card. The result can be
    // null, which some tests check before going on.
    Cards::CardBase* Spawn(Zones::DropZoneController& zone, CardType type, int id)
    {
        return Rig->Run(zone.SpawnCard(type, id));
    }
    // Writes the hands straight into the save record, without the equip rules. An id of 0 empties
    // a hand, and id 3 is marked two-handed to agree with the hammer's row. Hold(1, 2) gives sword
    // 1 on the right and sword 2 on the left.
    void Hold(int right, int left)
    {
        auto& equipment = Rig->Cards.GetEquipmentSaveData();
        auto weapon = [](DirectionType hand, int id)
        {
            return std::make_shared<Save::WeaponCardSaveData>(
                hand, CardType::Weapon, id, id == 3 ? CardHandType::TwoHanded : CardHandType::OneHanded);
        };
        equipment.RightHandWeapon = right ? weapon(DirectionType::Right, right) : nullptr;
        equipment.LeftHandWeapon = left ? weapon(DirectionType::Left, left) : nullptr;
    }
    // Replaces the whole armour list with one head piece, so anything worn before is dropped from
    // the record.
    void Wear(int helm)
    {
        Rig->Cards.GetEquipmentSaveData().ArmorSaveDatas = {
            std::make_shared<Save::ArmorCardSaveData>(CardType::Armor, helm, CardBodyType::Head)};
    }
    // The drop on the hero, as its zone asks: the blocking cards from the player's cards.
    UI::EquipmentReplaceWindow& Drop(Cards::CardBase& card)
    {
        Cindervault::GameLogic::Player::PlayerCards::BlockingCards blocking;
        std::string message;
        // The refusal is a precondition of the window: the same call fills the list of blocking
        // cards, which is then moved into the window's arguments. A test must therefore take the
        // needed slots before it calls Drop.
        EXPECT_FALSE(Rig->Cards.TryAddEquipment(&card, blocking, message)) << "the slots are taken";
        auto& window = Rig->Show<UI::EquipmentReplaceWindow>(
            WindowType::EquipmentReplaceWindow,
            std::make_shared<UI::EquipmentReplaceWindowArgs>(&card, std::move(blocking)), true);
        // Half a second of simulated time lets the opening proceed before the caller reads or taps
        // the window.
        Rig->RunFor(0.5);
        return window;
    }
    // Keeps the zone's own order, so comparing the list also checks the order in which cards
    // arrived.
    std::vector<int> BackpackIds()
    {
        std::vector<int> ids;
        for (const auto* card : Backpack->GetAllZoneCards())
            ids.push_back(card->GetCardId());
        return ids;
    }
    // An empty hand gives -1 and not 0, because 0 is a real card id in the shipped tables.
    int Right()
    {
        return Rig->Cards.GetEquipmentSaveData().RightHandWeapon
                   ? Rig->Cards.GetEquipmentSaveData().RightHandWeapon->CardId
                   : -1;
    }
    int Left()
    {
        return Rig->Cards.GetEquipmentSaveData().LeftHandWeapon
                   ? Rig->Cards.GetEquipmentSaveData().LeftHandWeapon->CardId
                   : -1;
    }

    // The fixture owns the libraries, while the container works with references to them, so they
    // have to outlive the rig.
    std::unique_ptr<Cindervault::Libraries::CardBackgroundsLibrary> Backgrounds;
    std::unique_ptr<Cindervault::Libraries::CardsLibrary> Library;
    std::unique_ptr<Cindervault::Libraries::WeaponImagesLibrary> Weapons;
    std::unique_ptr<Cindervault::Libraries::ArmorImagesLibrary> Armours;
    // These point into the scene of the current rig and are set anew by Assemble. A zone or card
    // pointer kept from before another Start must not be used.
    Cards::CardsPoolManager* Pool = nullptr;
    Zones::DragAndDropManager* Manager = nullptr;
    Engine::GameObject* Canvas = nullptr;
    Zones::DropZoneController* Backpack = nullptr;
    Zones::DropZoneController* Loot = nullptr;
    std::vector<std::pair<DropZoneType, DropZoneType>> Changes;
    Engine::ScopedSubscription Moves;
    // Declared last so that it is destroyed first, while the libraries above still exist.
    std::unique_ptr<WindowRig> Rig;
};

// Two armour pieces leave two of the four places free, just enough for both weapons. The expected
// order 10, 11, 2, 1 shows the left weapon going in before the right one.
TEST_F(EquipmentReplaceWindowTest, ATwoHandedWeaponOnTwoWeaponsSendsBothToTheBackpackLeftFirst)
{
    Hold(1, 2);
    Spawn(*Backpack, CardType::Armor, 10);
    Spawn(*Backpack, CardType::Armor, 11);
    Cards::CardBase* hammer = Spawn(*Loot, CardType::Weapon, 3);
    ASSERT_NE(hammer, nullptr);
    auto& window = Drop(*hammer);
    ASSERT_TRUE(window.IsShown());
    EXPECT_EQ(window.CaseType(), CaseType::TwoItems);
    EXPECT_EQ(window.GetParts().TitleText->GetText(), "Both?");
    EXPECT_EQ(window.GetParts().InfoText->GetText(), "Move them") << "both weapons go";
    auto& two = *window.GetParts().TwoItemsContainer;
    EXPECT_TRUE(two.Object().ActiveSelf());
    EXPECT_FALSE(window.GetParts().OneItemContainer->Object().ActiveSelf());
    EXPECT_EQ(two.WeaponRight()->WeaponSaveData()->CardId, 1);
    EXPECT_EQ(two.WeaponLeft()->WeaponSaveData()->CardId, 2);
    EXPECT_FALSE(two.WeaponLeft()->GetParts().ItemBtn->IsInteractable()) << "both go: nothing to select";

    // Drops what was recorded while the cards were spawned, so the count below covers the exchange
    // alone.
    Changes.clear();
    WindowRig::Tap(window.GetParts().MoveToBackpackBtn.Get());
    // A second press right after the tap must not repeat the exchange. A repeat would show in the
    // backpack's count or in the number of signals.
    window.GetParts().MoveToBackpackBtn->Press();
    Rig->RunFor(1);
    EXPECT_FALSE(window.IsShown());
    // A two-handed weapon is recorded in both hands, so both report the hammer.
    EXPECT_EQ(Right(), 3);
    EXPECT_EQ(Left(), 3);
    EXPECT_EQ(BackpackIds(), (std::vector<int>{10, 11, 2, 1}));
    EXPECT_EQ(Backpack->CardsCount, 4);
    EXPECT_EQ(Loot->CardsCount, 0) << "the hammer left the loot's count";
    // One signal covers the exchange, though two weapons moved. It pairs the zone the new card
    // left with the place the old pieces went to.
    EXPECT_EQ(std::count(Changes.begin(), Changes.end(),
                         std::make_pair(DropZoneType::Drop, DropZoneType::Backpack)),
              1);
}

// Two weapons need two free places, and a hammer that comes from the backpack frees one itself.
// From the loot, 3 cards leave 1 place and fail, while 2 leave 2 and pass. From the backpack, 3
// cards leave 1 plus the hammer's own and pass, while 4 leave only the hammer's and fail.
TEST_F(EquipmentReplaceWindowTest, BothWeaponsNeedTwoPlacesOrOneWhenTheNewWeaponLeavesTheBackpack)
{
    struct Case
    {
        bool FromBackpack;
        // Includes the hammer when it starts in the backpack.
        int CardsBefore; // of 4
        bool Moves;
    };
    const Case cases[] = {{false, 3, false}, {false, 2, true}, {true, 3, true}, {true, 4, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.FromBackpack) + " " + std::to_string(c.CardsBefore));
        // Each case needs its own rig, since equipment, backpack cards and shown messages would
        // carry over.
        Start();
        Hold(1, 2);
        // Starting at 1 keeps a place for the hammer. With 4 cards from the backpack, three armour
        // pieces are spawned and the hammer is the fourth.
        for (int card = c.FromBackpack ? 1 : 0; card < c.CardsBefore; ++card)
            Spawn(*Backpack, CardType::Armor, 10);
        Cards::CardBase* hammer = Spawn(c.FromBackpack ? *Backpack : *Loot, CardType::Weapon, 3);
        auto& window = Drop(*hammer);
        WindowRig::Tap(window.GetParts().MoveToBackpackBtn.Get());
        Rig->RunFor(1);
        EXPECT_FALSE(window.IsShown()) << "the window closes either way";
        EXPECT_EQ(Right(), c.Moves ? 3 : 1);
        EXPECT_EQ(Left(), c.Moves ? 3 : 2);
        // Both passing cases end with a full backpack: 2 + 2 = 4 from the loot, and 3 + 2 - 1 = 4
        // from the backpack. A refused move leaves the count as it was.
        EXPECT_EQ(Backpack->CardsCount,
                  c.Moves ? c.CardsBefore + 2 - (c.FromBackpack ? 1 : 0) : c.CardsBefore);
        EXPECT_EQ(Rig->Messages.Shown.size(), c.Moves ? 0u : 1u);
        if (!c.Moves)
        {
            // The message joins the "cannot unequip" text and the "backpack full" text with a line
            // break.
            EXPECT_EQ(Rig->Messages.Shown.back(), "Cannot\nFull");
        }
    }
}

// The axe needs one hand, so one of the two weapons can stay and the player picks which goes. The
// first pass accepts the preset choice, the second taps the left weapon before confirming.
TEST_F(EquipmentReplaceWindowTest, AOneHandedWeaponReplacesTheSelectedHandTheRightOneAtFirst)
{
    for (const bool tapLeft : {false, true})
    {
        SCOPED_TRACE(tapLeft);
        Start();
        Hold(1, 2);
        Cards::CardBase* axe = Spawn(*Loot, CardType::Weapon, 4);
        auto& window = Drop(*axe);
        EXPECT_EQ(window.CaseType(), CaseType::TwoItemsSelectable);
        EXPECT_EQ(window.GetParts().InfoText->GetText(), "Move it") << "only the selected weapon goes";
        auto& two = *window.GetParts().TwoItemsContainer;
        EXPECT_TRUE(two.WeaponRight()->IsSelected());
        EXPECT_FALSE(two.WeaponLeft()->IsSelected());
        if (tapLeft)
        {
            // The choice is exclusive: selecting the left weapon must also clear the right one, or
            // it would be unclear which hand to empty.
            WindowRig::Tap(two.WeaponLeft()->GetParts().ItemBtn.Get());
            EXPECT_TRUE(two.WeaponLeft()->IsSelected());
            EXPECT_FALSE(two.WeaponRight()->IsSelected());
        }
        WindowRig::Tap(window.GetParts().MoveToBackpackBtn.Get());
        Rig->RunFor(1);
        // With the left weapon tapped, axe 4 takes the left hand, 2 goes to the backpack and 1
        // stays. Without the tap, 4 takes the right hand, 1 goes and 2 stays.
        EXPECT_EQ(Left(), tapLeft ? 4 : 2);
        EXPECT_EQ(Right(), tapLeft ? 1 : 4);
        EXPECT_EQ(BackpackIds(), (std::vector<int>{tapLeft ? 2 : 1}));
        EXPECT_EQ(Loot->CardsCount, 0);
    }
}

// The view shows the worn piece and not the new one: "+1" and "+4" are the values of row 10, where
// row 11 would give "+3" and "+9".
TEST_F(EquipmentReplaceWindowTest, ArmourOnATakenSlotShowsOneViewAndADiscardLosesTheOldPiece)
{
    Wear(10);
    Cards::CardBase* helm = Spawn(*Loot, CardType::Armor, 11);
    auto& window = Drop(*helm);
    EXPECT_EQ(window.CaseType(), CaseType::OneItem);
    auto& one = *window.GetParts().OneItemContainer;
    EXPECT_TRUE(one.ItemArmor()->Object().ActiveSelf());
    EXPECT_FALSE(one.ItemWeapon()->Object().ActiveSelf());
    EXPECT_EQ(one.ItemArmor()->GetParts().DefText->GetText(), "+1");
    EXPECT_EQ(one.ItemArmor()->GetParts().HpText->GetText(), "+4");
    Changes.clear();
    WindowRig::Tap(window.GetParts().DiscardBtn.Get());
    Rig->RunFor(1);
    const auto& worn = Rig->Cards.GetEquipmentSaveData().ArmorSaveDatas;
    // Exactly one entry means the new helm replaced the old one instead of being added beside it.
    ASSERT_EQ(worn.size(), 1u);
    EXPECT_EQ(worn[0]->CardId, 11);
    EXPECT_TRUE(BackpackIds().empty());
    EXPECT_EQ(Loot->CardsCount, 0) << "a discard also takes the new card off its zone's count";
    // A discard reports None as its target, where a move to the backpack reports Backpack.
    EXPECT_EQ(
        std::count(Changes.begin(), Changes.end(), std::make_pair(DropZoneType::Drop, DropZoneType::None)),
        1);
}

// Closing is a refusal of the exchange: both hands keep their weapons and the sword still counts
// in the loot.
TEST_F(EquipmentReplaceWindowTest, ClosingChangesNothing)
{
    Hold(1, 0);
    Cards::CardBase* sword = Spawn(*Loot, CardType::Weapon, 2);
    // The second hand is filled before the drop, because Drop expects the slots to be taken.
    Rig->Cards.GetEquipmentSaveData().LeftHandWeapon = std::make_shared<Save::WeaponCardSaveData>(
        DirectionType::Left, CardType::Weapon, 4, CardHandType::OneHanded);
    auto& window = Drop(*sword);
    WindowRig::Tap(window.GetParts().CloseBtn.Get());
    Rig->RunFor(1);
    EXPECT_FALSE(window.IsShown());
    EXPECT_EQ(Right(), 1);
    EXPECT_EQ(Left(), 4);
    EXPECT_EQ(Loot->CardsCount, 1);
}

TEST_F(EquipmentReplaceWindowTest, ARecordWithoutACardOrWithoutBlockersIsRefused)
{
    // Goes past Drop, which needs a real card, and hands the window a null card with an empty list
    // of blockers.
    Rig->Run(Rig->Manager().ShowWindow(WindowType::EquipmentReplaceWindow,
                                       std::make_shared<UI::EquipmentReplaceWindowArgs>(
                                           nullptr, UI::EquipmentReplaceWindowArgs::BlockingCardsList{})));
    // The window object does exist after the refusal, so the check is that it was not shown, not
    // that it is missing.
    ASSERT_NE(Rig->Window(WindowType::EquipmentReplaceWindow), nullptr);
    EXPECT_FALSE(Rig->Window(WindowType::EquipmentReplaceWindow)->IsShown());
}

// The two-weapon case as the player sees it, with the shipped cards, in English and Japanese.
TEST_F(EquipmentReplaceWindowTest, DrawsAFinishedScreen)
{
    for (const char* language : {"en_US", "ja_JP"})
    {
        Start(true, language);
        // Hold reads 0 as an empty hand, but the card used here from the shipped tables has the id
        // 0. The hands are therefore emptied first and their records built directly.
        Hold(0, 0);
        auto& equipment = Rig->Cards.GetEquipmentSaveData();
        equipment.RightHandWeapon = std::make_shared<Save::WeaponCardSaveData>(
            DirectionType::Right, CardType::Weapon, 0, CardHandType::OneHanded);
        equipment.LeftHandWeapon = std::make_shared<Save::WeaponCardSaveData>(
            DirectionType::Left, CardType::Weapon, 0, CardHandType::OneHanded);
        Cards::CardBase* weapon = Spawn(*Loot, CardType::Weapon, 0);
        ASSERT_NE(weapon, nullptr);
        Drop(*weapon);
        Rig->RunFor(1);
        // The language is part of the picture's name, so the second pass does not overwrite the
        // first.
        EXPECT_TRUE(Rig->Picture(std::string("EquipmentReplaceWindow_") + language));
    }
}

} // namespace
