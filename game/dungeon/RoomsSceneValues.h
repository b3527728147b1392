#pragma once

#include "game/foundation/GlobalEnums.h"

#include <vector>

namespace Cindervault::Dungeon
{

// The rooms manager's scene settings (assets/scene/rooms.json): which room and card kinds it handles how, and
// its fades, in seconds.
struct RoomsSceneValues
{
    // Card kinds after which no HUD panel opens (a character; a boss opens its own after its entrance).
    std::vector<GlobalEnums::RoomCardType> NoPanelCardTypes;
    // Room and card kinds whose content runs again on every visit, passed or not.
    std::vector<GlobalEnums::RoomType> AlwaysHandledRoomTypes;
    std::vector<GlobalEnums::RoomCardType> AlwaysHandledRoomCardTypes;
    // Card kinds whose passed room offers the central button that runs the content again.
    std::vector<GlobalEnums::RoomCardType> ShowCentralButtonRoomCardTypes;
    float BackFadeInDuration = 0.5f;
    float BackFadeOutDuration = 0.5f;
    float ArrowsFadeInDuration = 0.5f;
    float BottomPanelShowDelay = 0.5f;
};

} // namespace Cindervault::Dungeon
