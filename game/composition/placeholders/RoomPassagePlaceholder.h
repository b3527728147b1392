#pragma once

#include "game/composition/placeholders/PlaceholderWarning.h"
#include "game/dungeon/IRoomPassage.h"

namespace Cindervault::Composition
{

// Until the rooms exist: no room is passed and no arrow shows.
class RoomPassagePlaceholder : public Dungeon::IRoomPassage
{
public:
    void TryPassCurrentRoom() override { _warning.Warn(); }
    Engine::Task<void> ShowArrows(bool, bool) override
    {
        _warning.Warn();
        co_return;
    }
    bool IsArrowsVisible() const override { return false; }

private:
    mutable PlaceholderWarning _warning{"The rooms' passage and arrows"};
};

} // namespace Cindervault::Composition
