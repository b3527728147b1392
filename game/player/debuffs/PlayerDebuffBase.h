#pragma once

#include "game/data/CardEffectDatas.h"
#include "game/foundation/GlobalEnums.h"

#include <string>

namespace Cindervault::GameLogic::Player
{

// A lasting effect on the hero. Its tick counter is never reset: a debuff of frequency f first loses a turn
// at its f-th count and then at every count.
class PlayerDebuffBase
{
public:
    explicit PlayerDebuffBase(const Storages::Datas::CardDebuffData& debuffData)
        : _debuffData(debuffData), _turnsLeft(debuffData.debuff_duration)
    {
    }
    virtual ~PlayerDebuffBase() = default;

    virtual void UpdateDebuffTurns();
    virtual void OnDebuffStart() {}
    virtual void OnDebuffEnd() {}

    void ChangeDebuffTurns(int turns) { _turnsLeft += turns; }

    const Storages::Datas::CardDebuffData& DebuffData() const { return _debuffData; }
    GlobalEnums::DebuffType DebuffType() const { return _debuffData.debuff_type; }
    int TurnsLeft() const { return _turnsLeft; }
    const std::string& Value() const { return _debuffData.debuff_value; }

private:
    // Kept whole rather than pointed at, so a caller's short-lived record cannot leave the debuff dangling.
    const Storages::Datas::CardDebuffData _debuffData;
    int _turnsLeft;
    float _frequency = 0;
};

} // namespace Cindervault::GameLogic::Player
