#pragma once

#include "game/foundation/GlobalEnums.h"
#include "game/ui/IUIWindowArgs.h"

#include <string>

namespace Cindervault::UI
{

// An altar room: its small picture and the attribute the altar raises.
class AltarWindowArgs : public IUIWindowArgs
{
public:
    AltarWindowArgs(std::string smallBackKey, GlobalEnums::RoomAltarType altarType)
        : SmallBackKey(std::move(smallBackKey)), AltarType(altarType)
    {
    }

    std::string SmallBackKey;
    GlobalEnums::RoomAltarType AltarType;
};

} // namespace Cindervault::UI
