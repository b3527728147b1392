/*
 * Copies one debuff from the current monster's config onto the hero. The constructor builds the
 * option list once, the dropdown shows the names of that same list in the same order, and a press
 * sends the picked index back through it, so an index always means the option that was shown.
 */
#include "game/cheats/CheatAddPlayerDebuff.h"

#include "engine/di/Container.h"
#include "game/battle/monsters/CardMonster.h"
#include "game/cheats/CheatButtonDropdown.h"
#include "game/player/debuffs/PlayerDebuffManager.h"

#include <algorithm>

namespace Cindervault::Cheats
{

using GlobalEnums::DebuffType;

namespace
{

// The hero's side of the debuffs; the monsters' own start at 10001.
constexpr int FirstMonsterDebuff = 10000;

} // namespace

// The comparison is strict: a value of 9999 would be offered, 10000 and above would not.
CheatAddPlayerDebuff::CheatAddPlayerDebuff()
    : _options(
          ValuesOf<DebuffType>([](DebuffType type) { return static_cast<int>(type) < FirstMonsterDebuff; }))
{
}

void CheatAddPlayerDebuff::Inject(Engine::Container& container)
{
    _services.Inject(container);
    _debuffManager = container.TryResolve<GameLogic::Player::PlayerDebuffManager>();
}

void CheatAddPlayerDebuff::AddCheat(CheatManager& cheatManager)
{
    AddView<CheatButtonDropdown>(
        cheatManager, "Add Debuff From Cur Monster", true,
        [this](CheatButtonDropdown& view) { Apply(view.CurIndex()); }, NamesOf(_options));
}

bool CheatAddPlayerDebuff::Apply(int index)
{
    GameLogic::CardMonster* monster = _services.CurrentMonster();
    const auto wanted = At(_options, index);
    if (!monster || !wanted || !_debuffManager || !monster->MonsterConfig())
        return false;
    const auto& abilities = monster->MonsterConfig()->abilities;
    const auto ability = std::find_if(abilities.begin(), abilities.end(),
                                      [&](const auto& debuff) { return debuff.debuff_type == *wanted; });
    if (ability == abilities.end())
        return false;
    // The config entry itself is handed over, so the hero gets this monster's own values; if two
    // entries share the type, the first one is used.
    _debuffManager->AddDebuff(*ability);
    return true;
}

} // namespace Cindervault::Cheats
