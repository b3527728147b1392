/*
 * Builds the step list for the opening scene and writes the borrowed veteran into the live player
 * records. Inject fills the kit and the rooms manager, Configure fetches the finger pointer
 * through the kit's manager, and GetSteps then hands both pointers to the steps, so the three have
 * to run in that order. Step 2 calls PreparePlayerProfile; the later steps only drive the room,
 * the dialogues and the finger. The step lambdas refer back to this object, which therefore has to
 * outlive the list it returns.
 */
#include "game/tutorial/scripts/PrologueStartTutorial.h"

#include "engine/async/Scheduler.h"
#include "engine/di/Container.h"
#include "engine/signals/SignalBus.h"
#include "game/dungeon/RoomsManager.h"
#include "game/foundation/signals/CardSignals.h"
#include "game/foundation/signals/LevelSignals.h"
#include "game/foundation/signals/PlayerSignals.h"
#include "game/player/cards/EquipmentSaveDataExtensions.h"
#include "game/player/cards/InventorySaveDataExtensions.h"
#include "game/player/cards/PlayerCards.h"
#include "game/player/profile/PlayerProfile.h"
#include "game/player/vitals/PlayerAttributeManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/objects/TutorialObjectFingerPointer.h"

namespace Cindervault::Tutorial
{

using GlobalEnums::CardBodyType;
using GlobalEnums::CardType;
using GlobalEnums::DropZoneType;
using GlobalEnums::PlayerAttributeType;

namespace
{

struct InventoryCard
{
    CardType Type;
    DropZoneType Zone;
    int CardId;
    // Place within the zone, counted from 0, with -1 for a card that stays where it was dealt.
    // After four backpack cards the order is 1, 200157, 200488, 200489; 200487 at index 1 and
    // 200156 at index 2 then make it 1, 200487, 200156, 200157, 200488, 200489.
    int SiblingIndex;
};

// Dealt in this order; the helmet and the sword the first battle has the player equip are moved to the
// second and third places of the backpack.
constexpr InventoryCard InventoryCards[] = {
    {CardType::Junk, DropZoneType::Backpack, 1, -1},
    {CardType::Weapon, DropZoneType::Backpack, 200157, -1},
    {CardType::Armor, DropZoneType::Backpack, 200488, -1},
    {CardType::Armor, DropZoneType::Backpack, 200489, -1},
    {CardType::Armor, DropZoneType::Backpack, 200487, 1},
    {CardType::Weapon, DropZoneType::Backpack, 200156, 2},
    {CardType::Spell, DropZoneType::Pouch, 200008, -1},
    {CardType::Potion, DropZoneType::Pouch, 200046, -1},
    {CardType::Junk, DropZoneType::Pouch, 3, -1},
};

constexpr std::pair<CardBodyType, int> WornArmour[] = {
    {CardBodyType::Head, 200480},     {CardBodyType::Cloak, 200481},    {CardBodyType::Chest, 200482},
    {CardBodyType::Shoulder, 200483}, {CardBodyType::Vambrace, 200484}, {CardBodyType::Pants, 200485},
    {CardBodyType::Boots, 200486},
};

constexpr int BackpackCapacity = 55;
constexpr int PouchCapacity = 31;

// One card after another, so the backpack's order is the table's whatever the pool's timing.
Engine::Task<void> DealInventory(TutorialScriptKit kit)
{
    // Awaiting inside the loop holds each spawn back until the one before has finished, and the
    // two explicit indexes depend on that, since they count cards already in the backpack. The kit
    // is taken by value, so the detached flow keeps its own copy.
    for (const InventoryCard& card : InventoryCards)
        co_await kit.SpawnInventoryCard(card.Type, card.Zone, card.CardId, card.SiblingIndex);
}

} // namespace

const std::vector<int>& PrologueStartTutorial::InitialCardsId()
{
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid.
    static const std::vector<int> ids = {200007, 200008, 200009, 200010, 200007, 200008,
                                         200009, 200010, 200007, 200008, 200009, 200010};
    return ids;
}

void PrologueStartTutorial::Inject(Engine::Container& container)
{
    _kit.Inject(container, Name);
    _roomsManager = container.TryResolve<Dungeon::RoomsManager>();
}

void PrologueStartTutorial::Configure()
{
    if (_kit.Manager())
        _fingerPointer = _kit.Manager()->GetTutorialObject<TutorialObjectFingerPointer>();
}

void PrologueStartTutorial::PreparePlayerProfile()
{
    auto* profile = _kit.Profile();
    auto* cards = _kit.Cards();
    // Nothing is written unless both save records exist. After an early return the script still
    // plays on, with the profile as it was.
    if (!profile || !profile->GetProfileSaveData() || !cards || !cards->GetPlayerCardsSaveData())
        return;
    auto& record = *profile->GetProfileSaveData();
    record.PlayerName = "*****";
    record.PlayerLevel = 99;
    record.PlayerClass = GlobalEnums::PlayerClassType::Knight;
    profile->RefreshPlayerConfig();
    profile->ChangeResource(GlobalEnums::ResourceType::Exp, "1253", false);

    // The old deck is replaced, not extended, so a second run leaves twelve ids again and not
    // twenty-four.
    cards->DeckCardsId().assign(InitialCardsId().begin(), InitialCardsId().end());
    Engine::Forget(DealInventory(_kit));

    auto& inventory = cards->GetInventorySaveData();
    SaveLoadLogic::InventorySaveDataExtensions::SetContainerMaxCards(inventory, DropZoneType::Backpack,
                                                                     BackpackCapacity);
    SaveLoadLogic::InventorySaveDataExtensions::SetContainerMaxCards(inventory, DropZoneType::Pouch,
                                                                     PouchCapacity);
    for (const auto& [bodyType, cardId] : WornArmour)
    {
        // Filled, if at all, by the call below and dropped at the end of each pass; this loop does
        // nothing with a piece that comes back.
        std::shared_ptr<SaveLoadLogic::ArmorCardSaveData> displaced;
        SaveLoadLogic::EquipmentSaveDataExtensions::TryAddArmor(cards->GetEquipmentSaveData(), bodyType,
                                                                cardId, displaced);
    }

    // The signals wait until the level, deck, capacities and armour are in the records, so a
    // listener that reads them back finds the new values.
    if (auto* bus = _kit.Bus())
    {
        bus->Fire(GameEvents::PlayerLevelChangedSignal{});
        for (auto type :
             {PlayerAttributeType::Health, PlayerAttributeType::Mana, PlayerAttributeType::Energy})
            bus->Fire(GameEvents::MaxAttributeChangedSignal(type));
    }
    if (auto* attributes = _kit.Attributes())
        for (auto type :
             {PlayerAttributeType::Health, PlayerAttributeType::Mana, PlayerAttributeType::Energy})
            attributes->ChangeAttribute(type, 100.0f);
    if (auto* bus = _kit.Bus())
        for (auto zone : {DropZoneType::Backpack, DropZoneType::Pouch})
            bus->Fire(GameEvents::DropZoneMaxCardsChangedSignal(zone));
}

TutorialSteps PrologueStartTutorial::GetSteps()
{
    const TutorialScriptKit& kit = _kit;
    Dungeon::RoomsManager* rooms = _roomsManager;
    TutorialScriptKit::StepList steps;
    // 1
    steps << kit.Start();
    // 2
    steps << kit.Action([this] { PreparePlayerProfile(); });
    // 3
    steps << kit.Action(
        [&kit, rooms]
        {
            if (rooms)
            {
                // Neither room change is awaited, so the dialogue is requested while they may
                // still be running.
                Engine::Forget(rooms->ChangeBackVisibility(false, false, true));
                Engine::Forget(rooms->HideArrows(false));
            }
            kit.ShowDialogue(0);
        });
    // 4
    steps << kit.DialogueClosed();
    // 5
    steps << kit.Action(
        [rooms]
        {
            if (rooms)
                Engine::Forget(rooms->ChangeBackVisibility(true, false, false));
        });
    // 6
    steps << kit.WaitForTime(1);
    // 7
    steps << kit.Action([&kit] { kit.ShowDialogue(1); });
    // 8
    steps << kit.DialogueClosed();
    // 9
    steps << kit.AsyncAction(
        [rooms]() -> Engine::Task<void>
        {
            // Awaited, unlike the room changes in steps 3 and 5: the task ends only when
            // ShowArrows does, because step 10 points the finger at one of those arrows. Without a
            // rooms manager it ends at once.
            if (rooms)
                co_await rooms->ShowArrows(true, false);
        });
    // 10
    steps << kit.Chain({kit.Finger(TutorialTargetType::RoomArrowForward, _fingerPointer)
                            ->FlipX()
                            ->AddText(kit.Text("tutorial_message_tap")),
                        kit.WaitForSignal<GameEvents::RoomStartedLoadingSignal>()});
    // 11
    steps << kit.End(TutorialType::PrologueStartTutorial);
    return steps.Take();
}

} // namespace Cindervault::Tutorial
