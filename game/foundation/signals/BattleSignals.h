#pragma once

#include "game/foundation/signals/IGameSignal.h"

// Declared here rather than included so that firing a battle signal does not pull in the card views.
namespace Cindervault::GameLogic
{
class CardMonster;
}

namespace Cindervault::GameEvents
{

class ComboCountChangedSignal : public IGameSignal
{
public:
    static constexpr const char* Name = "ComboCountChangedSignal";
};

class ComboValueChangedSignal : public IGameSignal
{
public:
    static constexpr const char* Name = "ComboValueChangedSignal";
};

class ComboTimeChangedSignal : public IGameSignal
{
public:
    static constexpr const char* Name = "ComboTimeChangedSignal";
    explicit ComboTimeChangedSignal(float timeProgress) : TimeProgress(timeProgress) {}
    float TimeProgress; // remaining combo time, 0..1
};

class MonsterAppearSignal : public IGameSignal
{
public:
    static constexpr const char* Name = "MonsterAppearSignal";
};

class MonsterDeathSignal : public IGameSignal
{
public:
    static constexpr const char* Name = "MonsterDeathSignal";
    explicit MonsterDeathSignal(GameLogic::CardMonster* monster) : Monster(monster) {}
    GameLogic::CardMonster* Monster; // the monster that died or was left
};

class PlayerTurnEndedSignal : public IGameSignal
{
public:
    static constexpr const char* Name = "PlayerTurnEndedSignal";
};

class MonsterTurnEndedSignal : public IGameSignal
{
public:
    static constexpr const char* Name = "MonsterTurnEndedSignal";
};

} // namespace Cindervault::GameEvents
