#pragma once

#include "game/battle/monsters/IMonsterRooms.h"
#include "game/composition/placeholders/PlaceholderWarning.h"

namespace Cindervault::Composition
{

// Until the dungeon's rooms exist: no room-pass dialogue and no arrows after a fight.
class MonsterRoomsPlaceholder : public GameLogic::IMonsterRooms
{
public:
    void TryShowRoomPassDialogue(const std::string&) override { _warning.Warn(); }
    void ShowArrows(bool, bool) override { _warning.Warn(); }

private:
    PlaceholderWarning _warning{"The rooms manager"};
};

} // namespace Cindervault::Composition
