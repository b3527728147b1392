#pragma once

#include "game/player/save/ProfileSaveData.h"

namespace Cindervault::SaveLoadLogic
{

// The owner of the live profile record (the player profile), as the save manager sees it.
class IProfileSaveDataHolder
{
public:
    virtual ~IProfileSaveDataHolder() = default;
    // Null until the owner has created or loaded its record.
    virtual const ProfileSaveData* GetProfileSaveData() const = 0;
};

} // namespace Cindervault::SaveLoadLogic
