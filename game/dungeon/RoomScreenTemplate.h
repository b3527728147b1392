#pragma once

#include "engine/core/Geometry.h"
#include "game/dungeon/RoomsManager.h"
#include "game/foundation/GlobalEnums.h"

#include <map>
#include <vector>

namespace Engine
{
class AssetCatalog;
class GameObject;
class RectTransform;
} // namespace Engine

namespace Cindervault::GameLogic
{
class DropZoneController;
class DropZoneTableController;
} // namespace Cindervault::GameLogic

namespace Cindervault::Dungeon
{

// Where the room screen's parts stand on the 1080 x 1920 interface canvas (centres, y down) and how the
// arrows move: the layout of assets/scene/rooms.json.
struct RoomScreenLayout
{
    // The table's place and its cards' scale are the room cards' (assets/scene/roomcards.json).
    Engine::RectF TableRect{330, 500, 420, 580};
    float TableCardScale = 1.3f;
    float ArrowSize = 150;
    std::map<GlobalEnums::DirectionType, Engine::Vec2> ArrowPlaces{
        {GlobalEnums::DirectionType::Forward, {540, 400}},
        {GlobalEnums::DirectionType::Back, {540, 1190}},
        {GlobalEnums::DirectionType::Left, {170, 790}},
        {GlobalEnums::DirectionType::Right, {910, 790}},
        {GlobalEnums::DirectionType::ForwardLeft, {210, 440}},
        {GlobalEnums::DirectionType::ForwardRight, {870, 440}},
        {GlobalEnums::DirectionType::BackLeft, {210, 1140}},
        {GlobalEnums::DirectionType::BackRight, {870, 1140}}};
    // How far an arrow bobs out in its direction, and the two legs' times.
    float ArrowBobDistance = 26;
    float ArrowStartMoveDuration = 0.45f;
    float ArrowBackMoveDuration = 0.45f;
    Engine::Vec2 CentralButtonPlace{540, 790};
    float CentralButtonSize = 180;
    // The row of the three panel-open buttons.
    float PanelButtonsY = 1690;
    float PanelButtonsSpacing = 220;
    float PanelButtonSize = 150;
    float PanelButtonsFade = 0.25f;
    // The loot: the current card's place and those of the waiting cards, relative to the table's centre; the
    // two below beside the table, the last (where further cards pile up) left of the current card, clear of
    // the inventory strip.
    std::vector<Engine::Vec2> DropSpawnOffsets{{-350, 380}, {350, 380}, {-350, -30}};
    // The discard area of a loot (top-left corner and size): where the right arrow stands, hidden while
    // a loot is dealt.
    Engine::RectF DiscardRect{800, 640, 220, 300};
    // The mini-map's corner (top-left) and size, left free for it.
    Engine::RectF MiniMapRect{780, 30, 270, 270};
    // Its top while the top player panel (300 high) is up, and the time it takes to step there and back.
    float MiniMapUnderTopPanelY = 320;
    float MiniMapMoveTime = 0.25f;
};

// The room screen: the room's picture, the table zone over it, the dark layer that hides the room while the
// hero moves, one arrow per direction on the floor's plane, the central button of a passed room, the three
// panel-open buttons, the place of the mini-map, and the Drop zone where a loot is dealt with its waiting
// places, its glow and its blocker.
class RoomScreenTemplate
{
public:
    // What a loot drop deals into.
    struct DropParts
    {
        Engine::GameObject* DropsContainer = nullptr;
        GameLogic::DropZoneController* DropsDropZone = nullptr;
        Engine::GameObject* Blocker = nullptr;
        Engine::GameObject* Effect = nullptr;
        // Places, not points: their world positions are read when a card goes there, after the layout.
        Engine::RectTransform* CenterPlace = nullptr;
        std::vector<Engine::RectTransform*> SpawnPlaces;
        // Shown by the loot drop while a card waits to be taken.
        Engine::GameObject* Discard = nullptr;
    };

    struct Screen
    {
        RoomsManager::View Rooms;
        GameLogic::DropZoneTableController* Table = nullptr;
        Engine::GameObject* MiniMapPlace = nullptr;
        DropParts Drop;
    };

    // Builds everything under the parent (the interface's table layer), back to front.
    static Screen Build(Engine::GameObject& parent, Engine::AssetCatalog* catalog,
                        const RoomScreenLayout& layout);
};

} // namespace Cindervault::Dungeon
