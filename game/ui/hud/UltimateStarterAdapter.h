#pragma once

#include "game/battle/PlayerUltimateManager.h"
#include "game/ui/hud/IUltimateStarter.h"

namespace Cindervault::UI
{

// Kept header-only so the HUD library does not link the battle one; the composition root, which links
// both, binds it as IUltimateStarter.
class UltimateStarterAdapter : public IUltimateStarter
{
public:
    explicit UltimateStarterAdapter(GameLogic::Player::PlayerUltimateManager& manager) : _manager(manager) {}
    bool CanStartUltimate() const override { return _manager.CanStartUltimate(); }
    void StartUltimate(bool isForce) override { _manager.StartUltimate(isForce); }

private:
    GameLogic::Player::PlayerUltimateManager& _manager;
};

} // namespace Cindervault::UI
