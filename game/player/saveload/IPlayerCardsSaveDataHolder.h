#pragma once

#include "game/player/save/PlayerCardsSaveData.h"

namespace Cindervault::SaveLoadLogic
{

// The owner of the live card record (the player's cards), as the save manager sees it.
class IPlayerCardsSaveDataHolder
{
public:
    virtual ~IPlayerCardsSaveDataHolder() = default;
    // Null until the owner has created or loaded its record.
    virtual const PlayerCardsSaveData* GetPlayerCardsSaveData() const = 0;
};

} // namespace Cindervault::SaveLoadLogic
