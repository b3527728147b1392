#pragma once

#include "game/player/save/PlayerCardsSaveData.h"
#include "game/player/save/ProfileSaveData.h"

namespace Cindervault::SaveLoadLogic
{

// Deep copies of the save roots that share nothing with the original, so a worker can serialise the copy
// while the main thread goes on changing the live record. Objects the original reaches more than once
// (the perk slots in AllPerks, a two-handed weapon in both hands) are one object in the copy too, since the
// file format keeps that sharing.
ProfileSaveData DeepCopy(const ProfileSaveData& profile);
PlayerCardsSaveData DeepCopy(const PlayerCardsSaveData& cards);

} // namespace Cindervault::SaveLoadLogic
