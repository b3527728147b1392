/*
 * Keeps the card lists and capacities of the inventory containers in the save record. Operations
 * find their container by zone in one of two ways: GetContainer creates a missing one, while
 * FindContainer only looks. Which of the two a method uses decides whether calling it can add to
 * the record. Capacity is a base amount plus an additional amount, changed separately and summed
 * on reading.
 */
#include "game/player/cards/InventorySaveDataExtensions.h"

#include <algorithm>

namespace Cindervault::SaveLoadLogic
{

using GlobalEnums::CardType;
using GlobalEnums::DropZoneType;

namespace
{

// The lookup without side effects: null means the zone is no container or the record does not have
// it yet. Null entries are passed over, and the first container of the zone wins.
InventorySaveDataExtensions::Container* FindContainer(InventorySaveData& inventory, DropZoneType zone)
{
    if (!InventorySaveDataExtensions::IsContainerZone(zone))
        return nullptr;
    for (auto& container : inventory.ContainerSaveDatas)
        if (container && container->InventoryZoneType == zone)
            return container.get();
    return nullptr;
}

} // namespace

bool InventorySaveDataExtensions::IsContainerZone(DropZoneType zone)
{
    return zone == DropZoneType::Backpack || zone == DropZoneType::Pouch || zone == DropZoneType::Memory;
}

InventorySaveDataExtensions::Container*
InventorySaveDataExtensions::GetContainer(InventorySaveData& inventory, DropZoneType zone)
{
    if (!IsContainerZone(zone))
        return nullptr;
    if (auto* found = FindContainer(inventory, zone))
        return found;
    // The new container starts empty, and its base capacity of 1 stands until SetContainerMaxCards
    // or ChangeContainerMaxCards alters it.
    inventory.ContainerSaveDatas.push_back(std::make_shared<Container>(zone, Cards{}, 1));
    // The container lives in its own shared allocation, so this pointer stays good when the list
    // grows, for as long as the record keeps the entry.
    return inventory.ContainerSaveDatas.back().get();
}

InventorySaveDataExtensions::Cards*
InventorySaveDataExtensions::GetContainerCards(InventorySaveData& inventory, DropZoneType zone)
{
    auto* container = FindContainer(inventory, zone);
    // Points at the live list inside the record, so edits through it change the record directly.
    return container ? &container->Cards : nullptr;
}

void InventorySaveDataExtensions::AddCard(InventorySaveData& inventory, DropZoneType zone, CardType cardType,
                                          int cardId)
{
    // Appends at the end and allows duplicates of the same card. The capacity is not consulted
    // here; a caller that needs the limit reads it from GetContainerMaxCards.
    if (auto* container = GetContainer(inventory, zone))
        container->Cards.push_back(std::make_shared<CardSaveData>(cardType, cardId));
}

void InventorySaveDataExtensions::RemoveCard(InventorySaveData& inventory, DropZoneType zone,
                                             CardType cardType, int cardId)
{
    // Goes through GetContainer, so a container zone the record lacks gains an empty container
    // even though there is no card to remove.
    auto* container = GetContainer(inventory, zone);
    if (!container)
        return;
    // Type and id must both match, and only the first match goes: with two copies of a card in the
    // list, one stays.
    auto found =
        std::ranges::find_if(container->Cards, [&](const auto& card)
                             { return card && card->CardType == cardType && card->CardId == cardId; });
    if (found != container->Cards.end())
        container->Cards.erase(found);
}

void InventorySaveDataExtensions::RefreshCards(InventorySaveData& inventory, DropZoneType zone, Cards cards)
{
    // The given list replaces the old one whole, order included; cards missing from it are gone
    // from the container.
    if (auto* container = GetContainer(inventory, zone))
        container->Cards = std::move(cards);
}

void InventorySaveDataExtensions::ClearCards(InventorySaveData& inventory, DropZoneType zone)
{
    // Uses the plain lookup, as a container that does not exist has nothing to clear and need not
    // be created.
    if (auto* container = FindContainer(inventory, zone))
        container->Cards.clear();
}

int InventorySaveDataExtensions::GetContainerMaxCards(InventorySaveData& inventory, DropZoneType zone)
{
    auto* container = GetContainer(inventory, zone);
    // With a base of 5 and an additional 2 the limit is 7. A missing container is created first,
    // so its base of 1 is counted.
    return container ? container->MaxCardsAmount + container->AdditionalCardsAmount : 0;
}

int InventorySaveDataExtensions::GetContainerAdditionalCards(InventorySaveData& inventory, DropZoneType zone)
{
    auto* container = GetContainer(inventory, zone);
    return container ? container->AdditionalCardsAmount : 0;
}

void InventorySaveDataExtensions::SetContainerMaxCards(InventorySaveData& inventory, DropZoneType zone,
                                                       int maxCards)
{
    // Replaces the base amount only; the additional amount is kept and still added on top.
    if (auto* container = GetContainer(inventory, zone))
        container->MaxCardsAmount = maxCards;
}

void InventorySaveDataExtensions::ChangeContainerMaxCards(InventorySaveData& inventory, DropZoneType zone,
                                                          int delta)
{
    // A negative delta lowers the base. Nothing is clamped and no card is removed, so the list may
    // then hold more than the new limit.
    if (auto* container = GetContainer(inventory, zone))
        container->MaxCardsAmount += delta;
}

void InventorySaveDataExtensions::ChangeContainerAdditionalCards(InventorySaveData& inventory,
                                                                 DropZoneType zone, int delta)
{
    // Kept apart from the base, so a later SetContainerMaxCards does not wipe it out; the opposite
    // delta takes the change back.
    if (auto* container = GetContainer(inventory, zone))
        container->AdditionalCardsAmount += delta;
}

} // namespace Cindervault::SaveLoadLogic
