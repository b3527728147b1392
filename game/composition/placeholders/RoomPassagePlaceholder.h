#pragma once

#include "game/battle/IRoomPassage.h"
#include "game/composition/placeholders/PlaceholderWarning.h"

namespace Cindervault::Composition
{

// For a scene without the rooms (a test's): no room is passed, no arrow shows and no pass dialogue opens.
class RoomPassagePlaceholder : public GameLogic::IRoomPassage
{
public:
    void TryPassCurrentRoom() override { _warning.Warn(); }
    Engine::Task<void> ShowArrows(bool, bool) override
    {
        _warning.Warn();
        co_return;
    }
    bool IsArrowsVisible() const override { return false; }
    void TryShowRoomPassDialogue(const std::string&) override { _warning.Warn(); }

private:
    mutable PlaceholderWarning _warning{"The rooms' passage and arrows"};
};

} // namespace Cindervault::Composition
