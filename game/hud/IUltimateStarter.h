#pragma once

namespace Cindervault::UI
{

// The ultimate service as its HUD button sees it.
class IUltimateStarter
{
public:
    virtual ~IUltimateStarter() = default;
    virtual bool CanStartUltimate() const = 0;
    // A living monster (a boss counts) on the table: the fight the bar goes with.
    virtual bool IsMonsterInBattle() const = 0;
    virtual void StartUltimate(bool isForce) = 0;
};

} // namespace Cindervault::UI
