#pragma once

namespace Cindervault::Dungeon
{

// The level map model as the start-up brings it up.
class IMapManager
{
public:
    virtual ~IMapManager() = default;
    virtual void Initialize() = 0;
};

} // namespace Cindervault::Dungeon
