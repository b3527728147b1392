#pragma once

namespace Cindervault::GameLogic
{

// Whether a scripted tutorial is running: a tutorial owns the save switch while it runs, so the battle and
// the dungeon leave it alone then. The tutorial engine answers it.
class ITutorialProgress
{
public:
    virtual ~ITutorialProgress() = default;
    virtual bool IsAnyTutorialInProgress() const = 0;
};

} // namespace Cindervault::GameLogic
