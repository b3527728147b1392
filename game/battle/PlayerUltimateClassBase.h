#pragma once

#include "engine/signals/ScopedSubscription.h"
#include "game/battle/PlayerUltimateBase.h"

namespace Cindervault::GameLogic::Player
{

class IAttackCardInspector;

// The ultimate in use: charged by every attack battle card played on the monster.
class PlayerUltimateClassBase : public PlayerUltimateBase
{
public:
    ~PlayerUltimateClassBase() override;

    void Inject(Engine::Container& container) override;

    bool IsValid(GlobalEnums::PlayerClassType playerClass) const override;
    void Setup(GlobalEnums::PlayerClassType playerClass) override;
    void Reset() override;

private:
    IAttackCardInspector* _cardInspector = nullptr;
    Engine::ScopedSubscription _cardChangedZoneSubscription;
};

} // namespace Cindervault::GameLogic::Player
