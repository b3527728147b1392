#pragma once

#include "game/ui/IUIWindowArgs.h"

#include <string>
#include <utility>

namespace Cindervault::UI
{

// A campfire room: its id (carried for the caller, the window does not read it), the key of its small picture
// and the interface key of its description (empty: the window's default description).
class CampfireWindowArgs : public IUIWindowArgs
{
public:
    CampfireWindowArgs(int roomId, std::string smallBackKey, std::string descKey)
        : RoomId(roomId), SmallBackKey(std::move(smallBackKey)), DescKey(std::move(descKey))
    {
    }

    int RoomId = 0;
    std::string SmallBackKey;
    std::string DescKey;
};

} // namespace Cindervault::UI
