#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "game/foundation/GlobalEnums.h"

#include <map>
#include <vector>

namespace Cindervault::Dungeon
{

// One cell of the level map, on the map window and on the mini-map: a room's tile in the colour of its
// state, one room icon, the arrows out of the current room and the openings towards its neighbours.
class MapRoomItem : public Engine::Component
{
public:
    struct Parts
    {
        Engine::Ref<Engine::Image> Underlay;
        Engine::Ref<Engine::Image> IconMerchant;
        Engine::Ref<Engine::Image> IconBoss;
        Engine::Ref<Engine::Image> IconExit;
        Engine::Ref<Engine::Image> IconCamp;
        Engine::Ref<Engine::Image> IconAltar;
        std::map<GlobalEnums::DirectionType, Engine::Ref<Engine::GameObject>> Arrows;
        std::map<GlobalEnums::DirectionType, Engine::Ref<Engine::GameObject>> Masks;
        Engine::Color CurrentColor = Engine::Color::White();
        Engine::Color UnexploredColor = Engine::Color::White();
        Engine::Color PassedColor = Engine::Color::White();
    };

    void SetParts(Parts parts);
    const Parts& GetParts() const { return _parts; }

    Engine::Vec2 Coordinates() const { return _coordinates; }
    int RoomId() const { return _roomId; }
    bool HasRoomId() const { return _hasRoomId; }
    bool IsInvisible() const { return _isInvisible; }

    void Setup(Engine::Vec2 coordinates);
    void SetRoomId(int roomId);
    void SetInvisible();
    void HideArrows();
    void SetCurrent();
    void SetUnexplored();
    void SetPassed();
    void SetMerchant();
    void SetBoss();
    void SetExit();
    void SetCamp();
    void SetAltar();
    void SetupArrows(const std::vector<GlobalEnums::DirectionType>& directions);
    void SetupMasks(const std::vector<GlobalEnums::DirectionType>& directions);

private:
    void SetVisible(Engine::Color color);
    void ShowOnlyIcon(Engine::Image* icon);
    static void ShowOnly(std::map<GlobalEnums::DirectionType, Engine::Ref<Engine::GameObject>>& objects,
                         const std::vector<GlobalEnums::DirectionType>& directions);

    Parts _parts;
    // Merchant, boss, exit, camp, altar.
    std::vector<Engine::Ref<Engine::Image>> _icons;
    Engine::Vec2 _coordinates{0, 0};
    int _roomId = 0;
    bool _hasRoomId = false;
    bool _isInvisible = false;
};

} // namespace Cindervault::Dungeon
