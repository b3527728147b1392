/*
 * Turns the state of one map cell into active flags and colours on the objects handed over in
 * SetParts, which has to come first. Colour, icon, arrows and masks are set by separate calls, and
 * each replaces only its own earlier choice. SetInvisible clears all four at once.
 */
#include "game/dungeon/MapRoomItem.h"

#include "engine/scene/GameObject.h"

namespace Cindervault::Dungeon
{

using GlobalEnums::DirectionType;

void MapRoomItem::SetParts(Parts parts)
{
    _parts = std::move(parts);
    // Filled from _parts, since parts has just been moved from.
    _icons = {_parts.IconMerchant, _parts.IconBoss, _parts.IconExit, _parts.IconCamp, _parts.IconAltar};
}

// Only the flag is reset: _roomId keeps its old value until SetRoomId, so check HasRoomId before
// reading it. The tile, icon, arrows and masks stay as they were.
void MapRoomItem::Setup(Engine::Vec2 coordinates)
{
    _coordinates = coordinates;
    _hasRoomId = false;
}

void MapRoomItem::SetRoomId(int roomId)
{
    _roomId = roomId;
    _hasRoomId = true;
}

void MapRoomItem::SetInvisible()
{
    _isInvisible = true;
    if (_parts.Underlay)
        _parts.Underlay->Object().SetActive(false);
    // Null matches no icon, so all of them go dark.
    ShowOnlyIcon(nullptr);
    ShowOnly(_parts.Arrows, {});
    ShowOnly(_parts.Masks, {});
}

void MapRoomItem::HideArrows()
{
    ShowOnly(_parts.Arrows, {});
}

void MapRoomItem::SetCurrent()
{
    SetVisible(_parts.CurrentColor);
}

void MapRoomItem::SetUnexplored()
{
    SetVisible(_parts.UnexploredColor);
}

void MapRoomItem::SetPassed()
{
    SetVisible(_parts.PassedColor);
}

// Brings back the tile only. After SetInvisible the icon, arrows and masks stay hidden until their
// own setters run. Hidden icons are tinted too, so the icon may be chosen before or after the
// state.
void MapRoomItem::SetVisible(Engine::Color color)
{
    _isInvisible = false;
    if (_parts.Underlay)
    {
        _parts.Underlay->Object().SetActive(true);
        _parts.Underlay->SetColor(color);
    }
    // The boss keeps its own colours whatever the room's state.
    for (const auto& icon : {_parts.IconExit, _parts.IconMerchant, _parts.IconCamp, _parts.IconAltar})
        if (icon)
            icon->SetColor(color);
}

void MapRoomItem::SetMerchant()
{
    ShowOnlyIcon(_parts.IconMerchant.Get());
}

void MapRoomItem::SetBoss()
{
    ShowOnlyIcon(_parts.IconBoss.Get());
}

void MapRoomItem::SetExit()
{
    ShowOnlyIcon(_parts.IconExit.Get());
}

void MapRoomItem::SetCamp()
{
    ShowOnlyIcon(_parts.IconCamp.Get());
}

void MapRoomItem::SetAltar()
{
    ShowOnlyIcon(_parts.IconAltar.Get());
}

void MapRoomItem::ShowOnlyIcon(Engine::Image* shown)
{
    for (const auto& icon : _icons)
        if (icon)
            icon->Object().SetActive(icon.Get() == shown);
}

void MapRoomItem::SetupArrows(const std::vector<DirectionType>& directions)
{
    ShowOnly(_parts.Arrows, directions);
}

void MapRoomItem::SetupMasks(const std::vector<DirectionType>& directions)
{
    ShowOnly(_parts.Masks, directions);
}

void MapRoomItem::ShowOnly(std::map<DirectionType, Engine::Ref<Engine::GameObject>>& objects,
                           const std::vector<DirectionType>& directions)
{
    // Hiding everything first makes each call a full replacement: {Left, Right} after {Forward}
    // leaves just Left and Right showing, and an empty list leaves none.
    for (auto& [direction, object] : objects)
        if (object)
            object->SetActive(false);
    // A direction without an object of its own (None, Up, Down...) has nothing to show.
    for (const DirectionType direction : directions)
        if (const auto found = objects.find(direction); found != objects.end() && found->second)
            found->second->SetActive(true);
}

} // namespace Cindervault::Dungeon
