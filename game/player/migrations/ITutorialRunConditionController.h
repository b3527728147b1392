#pragma once

namespace Cindervault::Utils::GameUpdate
{

// The tutorial engine's run conditions, as the migrations that reset progress need them.
class ITutorialRunConditionController
{
public:
    virtual ~ITutorialRunConditionController() = default;
    // Drops every run condition, so the tutorials' start conditions are evaluated anew when the tutorial
    // engine initialises.
    virtual void Reset() = 0;
};

} // namespace Cindervault::Utils::GameUpdate
