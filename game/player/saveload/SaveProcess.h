#pragma once

#include "game/player/save/ISaveData.h"

#include <memory>
#include <string>

namespace Cindervault::SaveLoadLogic
{

// One save request. SaveData is a snapshot taken when the request was made, never the live record: the
// worker that serialises it must not see the main thread's later changes half-way.
struct SaveProcess
{
    std::string Path;
    std::shared_ptr<const ISaveData> SaveData;
};

} // namespace Cindervault::SaveLoadLogic
