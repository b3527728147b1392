/*
 * Deals a chosen card into whichever inventory zone is open. The button's callback starts Apply, a
 * coroutine that finds the zone, checks the typed id and the picked type, and then waits for the
 * zone to spawn the card.
 */
#include "game/cheats/CheatSpawnHandCard.h"

#include "engine/async/Scheduler.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "game/battle/zones/DropZoneController.h"
#include "game/cheats/CheatButtonInputDropdown.h"

namespace Cindervault::Cheats
{

using GlobalEnums::CardType;
using GlobalEnums::DropZoneType;

// Leaving None out shifts the positions, so a dropdown index is a place in this list and not the
// enum's number.
CheatSpawnHandCard::CheatSpawnHandCard()
    : _options(ValuesOf<CardType>([](CardType type) { return type != CardType::None; }))
{
}

void CheatSpawnHandCard::Inject(Engine::Container& container)
{
    _services.Inject(container);
}

void CheatSpawnHandCard::AddCheat(CheatManager& cheatManager)
{
    // A button callback cannot wait, so the task is started and its result dropped; a failed spawn
    // shows no message here.
    AddView<CheatButtonInputDropdown>(
        cheatManager, "Spawn Hand Card", false,
        [this](CheatButtonInputDropdown& view) { Engine::Forget(Apply(view.CurIndex(), view.InputText())); },
        NamesOf(_options));
}

GameLogic::DropZoneController* CheatSpawnHandCard::OpenInventoryZone() const
{
    for (const DropZoneType type : {DropZoneType::Backpack, DropZoneType::Pouch, DropZoneType::Memory})
        if (GameLogic::DropZoneController* zone = _services.Zone(type);
            zone && zone->Object().ActiveInHierarchy())
            return zone;
    return nullptr;
}

// The id text is taken by value: the coroutine then owns its copy and does not depend on the input
// field or a temporary still being there.
Engine::Task<bool> CheatSpawnHandCard::Apply(int index, std::string cardId)
{
    GameLogic::DropZoneController* zone = OpenInventoryZone();
    const auto id = ParseInt(cardId);
    const auto cardType = At(_options, index);
    if (!zone || !id || !cardType)
        co_return false;
    // The zone deals it whatever its capacity, as a card arriving from nowhere.
    co_return co_await zone->SpawnCard(*cardType, *id) != nullptr;
}

} // namespace Cindervault::Cheats
