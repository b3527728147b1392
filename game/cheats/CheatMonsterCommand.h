#pragma once

#include "game/cheats/CheatCommand.h"
#include "game/cheats/CheatGameServices.h"

namespace Cindervault::Cheats
{

// A button acting on the monster on the table; with no monster there a press changes nothing. The menu
// closes after it.
class CheatMonsterCommand : public CheatCommand
{
public:
    void Inject(Engine::Container& container) override;
    void AddCheat(CheatManager& cheatManager) override;

    // False when no monster lies on the table.
    bool Apply();

protected:
    using Action = void (*)(GameLogic::CardMonster&);
    CheatMonsterCommand(Action action, const char* label) : _action(action), _label(label) {}

private:
    Action _action;
    const char* _label;
    CheatGameServices _services;
};

// The monster's health back to its maximum.
class CheatHealMonster final : public CheatMonsterCommand
{
public:
    static constexpr const char* Name = "CheatHealMonster";
    CheatHealMonster();
};

// A blow of the monster's whole configured health, past its defence, with its hit and its death check.
class CheatKillMonster final : public CheatMonsterCommand
{
public:
    static constexpr const char* Name = "CheatKillMonster";
    CheatKillMonster();
};

} // namespace Cindervault::Cheats
