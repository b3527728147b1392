#pragma once

namespace Cindervault::Dungeon
{

// The room screen's mini-map as the rooms and the panel-open buttons reach it: its grid is rebuilt when the
// rooms come up, and its map button is locked while the top player panel is open.
class IMiniMap
{
public:
    virtual ~IMiniMap() = default;
    virtual void Initialize() = 0;
    virtual void SetMapButtonInteractable(bool isInteractable) = 0;
};

} // namespace Cindervault::Dungeon
