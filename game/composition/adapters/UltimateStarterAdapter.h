#pragma once

#include "game/battle/PlayerUltimateManager.h"
#include "game/hud/IUltimateStarter.h"

namespace Cindervault::Composition
{

// The HUD's ultimate button over the battle's ultimate manager; the HUD names only its own interface.
class UltimateStarterAdapter : public UI::IUltimateStarter
{
public:
    explicit UltimateStarterAdapter(GameLogic::Player::PlayerUltimateManager& manager) : _manager(manager) {}
    bool CanStartUltimate() const override { return _manager.CanStartUltimate(); }
    bool IsMonsterInBattle() const override { return _manager.IsMonsterInBattle(); }
    void StartUltimate(bool isForce) override { _manager.StartUltimate(isForce); }

private:
    GameLogic::Player::PlayerUltimateManager& _manager;
};

} // namespace Cindervault::Composition
