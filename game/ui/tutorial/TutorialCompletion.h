#pragma once

#include "game/player/save/TutorialType.h"
#include "game/player/saveload/IProfileSaveDataHolder.h"

#include <algorithm>

namespace Cindervault::Tutorial
{

// A tutorial's only lasting trace is its type in the profile's completed list.
inline bool IsTutorialCompleteIn(const SaveLoadLogic::IProfileSaveDataHolder* profile, TutorialType type)
{
    const SaveLoadLogic::ProfileSaveData* data = profile ? profile->GetProfileSaveData() : nullptr;
    if (!data || !data->CompletedTutorials)
        return false;
    const auto& completed = *data->CompletedTutorials;
    return std::find(completed.begin(), completed.end(), type) != completed.end();
}

} // namespace Cindervault::Tutorial
