#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/foundation/GlobalEnums.h"
#include "game/foundation/injection/ISceneInjectable.h"

#include <optional>

namespace Engine
{
class Button;
class Image;
class Prefs;
} // namespace Engine

namespace Cindervault::Dungeon
{

class RoomArrowAnimation;
class RoomsManager;

// One way out of the room: leads to a room id (or -1, the next level), plain when that room is passed and
// highlighted when not, bobbing in its direction while enabled. A tap moves the hero there.
class RoomArrowController : public Engine::Component, public Installers::ISceneInjectable
{
public:
    static constexpr Engine::Color PassedTint{0.72f, 0.68f, 0.64f, 0.8f};

    struct Parts
    {
        Engine::Image* ArrowImage = nullptr;
        Engine::Button* Button = nullptr;
        std::optional<Engine::Sprite> DefaultSprite;
        std::optional<Engine::Sprite> HighlightSprite;
        RoomArrowAnimation* Animation = nullptr;
    };

    RoomArrowController(GlobalEnums::DirectionType direction, Parts parts)
        : _direction(direction), _parts(std::move(parts))
    {
    }

    void Inject(Engine::Container& container) override;
    void SetRoomsManager(RoomsManager* roomsManager) { _roomsManager = roomsManager; }

    void Enable(int roomIdIndex);
    void Disable();
    void RefreshHighlight();
    void Pause(bool isPaused);

    GlobalEnums::DirectionType Direction() const { return _direction; }
    int RoomIdIndex() const { return _roomIdIndex; }
    bool IsHighlighted() const { return _isHighlighted; }
    Engine::Button* Button() const { return _parts.Button; }
    RoomArrowAnimation* Animation() const { return _parts.Animation; }

protected:
    void Awake() override;

private:
    void OnClick();

    GlobalEnums::DirectionType _direction;
    Parts _parts;
    int _roomIdIndex = -1;
    bool _isHighlighted = false;
    RoomsManager* _roomsManager = nullptr;
    const Engine::Prefs* _prefs = nullptr;
};

} // namespace Cindervault::Dungeon
