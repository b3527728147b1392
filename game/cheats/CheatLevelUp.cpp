/*
 * Raises the hero's level by granting experience rather than setting the level. Apply takes the
 * config row for the current level and adds the gap between its threshold and what the hero holds.
 */
#include "game/cheats/CheatLevelUp.h"

#include "engine/di/Container.h"
#include "game/cheats/CheatButton.h"
#include "game/data/PlayerProfileConfigStorage.h"
#include "game/player/profile/PlayerProfile.h"

#include <string>

namespace Cindervault::Cheats
{

void CheatLevelUp::Inject(Engine::Container& container)
{
    _playerProfile = container.TryResolve<GameLogic::Player::PlayerProfile>();
    _profileConfig = container.TryResolve<Storages::PlayerProfileConfigStorage>();
}

void CheatLevelUp::AddCheat(CheatManager& cheatManager)
{
    AddView<CheatButton>(cheatManager, "Level Up", false, [this](CheatButton&) { Apply(); });
}

void CheatLevelUp::Apply()
{
    if (!_playerProfile || !_profileConfig || !_playerProfile->GetProfileSaveData())
        return;
    const auto* row = _profileConfig->GetLevelConfig(_playerProfile->Level());
    // A level without a config row has no threshold to reach, so nothing is granted.
    if (!row)
        return;
    // The grant is a difference passed as text: a threshold of 100 with 30 held gives "70".
    _playerProfile->ChangeResource(GlobalEnums::ResourceType::Exp,
                                   std::to_string(row->exp - _playerProfile->ExpAmount()), true);
}

} // namespace Cindervault::Cheats
