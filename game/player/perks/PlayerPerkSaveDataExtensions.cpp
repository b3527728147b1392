/*
 * Reads and edits the perk slots of a save record in memory. Edits by index go through SlotAt,
 * which answers a bad index and an empty slot pointer with the same null, so callers log one error
 * for both and change nothing.
 */
#include "game/player/perks/PlayerPerkSaveDataExtensions.h"

#include "engine/core/Log.h"

namespace Cindervault::SaveLoadLogic
{

using GlobalEnums::PlayerPerkType;

namespace
{

PlayerPerkSaveItem* SlotAt(PlayerPerkSaveData& perks, int perkIndex)
{
    // With three slots, 0 to 2 pass and 3 gives null; a negative index has to stop here, as the
    // cast to size_t would make it huge.
    if (perkIndex < 0 || perkIndex >= static_cast<int>(perks.AllPerks.size()))
        return nullptr;
    return perks.AllPerks[static_cast<size_t>(perkIndex)].get();
}

} // namespace

std::vector<PlayerPerkType> PlayerPerkSaveDataExtensions::GetActivePerks(const PlayerPerkSaveData& perks)
{
    std::vector<PlayerPerkType> active;
    // Reads the three named slots, while the edits go through AllPerks: an edit shows here only if
    // both point to the same slot objects.
    for (const auto* slot : {perks.FirstPerk.get(), perks.SecondPerk.get(), perks.ThirdPerk.get()})
        if (slot && slot->PerkType != PlayerPerkType::None)
            active.push_back(slot->PerkType);
    return active;
}

bool PlayerPerkSaveDataExtensions::ChangePerk(PlayerPerkSaveData& perks, int perkIndex,
                                              PlayerPerkType newPerkType)
{
    auto* slot = SlotAt(perks, perkIndex);
    if (!slot)
    {
        Engine::Log::Error("Cant update perk with index {}. It does not exist in save!", perkIndex);
        return false;
    }
    slot->PerkType = newPerkType;
    return true;
}

void PlayerPerkSaveDataExtensions::UpdatePerkUnlockLevel(PlayerPerkSaveData& perks, int level,
                                                         PlayerPerkType perkType)
{
    if (perkType == PlayerPerkType::None)
    {
        // None acts as a wildcard, reaching filled slots too, and the search below never runs for
        // it.
        for (auto& slot : perks.AllPerks)
            if (slot)
                slot->UnlockLevel = level;
        return;
    }
    for (auto& slot : perks.AllPerks)
        if (slot && slot->PerkType == perkType)
        {
            slot->UnlockLevel = level;
            return;
        }
    Engine::Log::Error("Cant update unlock level for perk {}. It does not exist in save!",
                       GlobalEnums::ToString(perkType));
}

void PlayerPerkSaveDataExtensions::UpdatePerkUnlockLevelByIndex(PlayerPerkSaveData& perks, int perkIndex,
                                                                int level)
{
    // Index comes before level here, while the method above takes the level first; both are ints,
    // so the compiler accepts swapped arguments.
    if (auto* slot = SlotAt(perks, perkIndex))
        slot->UnlockLevel = level;
    else
        Engine::Log::Error("Cant update unlock level for perk with index {}. It does not exist in save!",
                           perkIndex);
}

} // namespace Cindervault::SaveLoadLogic
