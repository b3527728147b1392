#pragma once

#include "game/foundation/GlobalEnums.h"
#include "game/player/save/ProfileSaveData.h"

#include <vector>

namespace Cindervault::SaveLoadLogic
{

// The record operations of the three perk slots. None of them saves.
class PlayerPerkSaveDataExtensions
{
public:
    // The non-empty slots' types, first slot first.
    static std::vector<GlobalEnums::PlayerPerkType> GetActivePerks(const PlayerPerkSaveData& perks);
    // False, with a logged error and nothing changed, for an index past the slots.
    static bool ChangePerk(PlayerPerkSaveData& perks, int perkIndex, GlobalEnums::PlayerPerkType newPerkType);
    // None sets every slot; another type sets the first slot holding it.
    static void UpdatePerkUnlockLevel(PlayerPerkSaveData& perks, int level,
                                      GlobalEnums::PlayerPerkType perkType);
    static void UpdatePerkUnlockLevelByIndex(PlayerPerkSaveData& perks, int perkIndex, int level);
};

} // namespace Cindervault::SaveLoadLogic
