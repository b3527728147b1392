/*
 * Runs a plain function on the current monster when a menu button is pressed. The heal and kill
 * commands differ just in the function and label they give the base class, and Apply does the
 * rest.
 */
#include "game/cheats/CheatMonsterCommand.h"

#include "game/battle/monsters/CardMonster.h"
#include "game/cheats/CheatButton.h"

namespace Cindervault::Cheats
{

CheatHealMonster::CheatHealMonster()
    : CheatMonsterCommand([](GameLogic::CardMonster& monster) { monster.ChangeHpByPercent(100, true); },
                          "Heal Current Monster")
{
}

CheatKillMonster::CheatKillMonster()
    : CheatMonsterCommand(
          [](GameLogic::CardMonster& monster)
          {
              // A monster without a configuration is left as it is. Apply still returns true then,
              // since it reports that a monster was found, not that its health changed.
              if (const auto* config = monster.MonsterConfig())
                  monster.ApplyFixedHpChange(config->hp);
          },
          "Kill Current Monster")
{
}

void CheatMonsterCommand::Inject(Engine::Container& container)
{
    _services.Inject(container);
}

void CheatMonsterCommand::AddCheat(CheatManager& cheatManager)
{
    // The callback keeps this command's address, so the command must outlive the button.
    AddView<CheatButton>(cheatManager, _label, true, [this](CheatButton&) { Apply(); });
}

bool CheatMonsterCommand::Apply()
{
    GameLogic::CardMonster* monster = _services.CurrentMonster();
    if (!monster)
        return false;
    _action(*monster);
    return true;
}

} // namespace Cindervault::Cheats
