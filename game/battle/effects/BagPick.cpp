#include "game/battle/effects/BagPick.h"

#include "game/foundation/RandomUtils.h"

#include <cstddef>

namespace Cindervault::GameLogic::Effects
{

int BagPick::Next(int count)
{
    if (count <= 0)
        return -1;
    // A list that changed size starts a new round, so no stale index points past its end.
    if (_indexesToUse.empty() || count != _count)
    {
        _count = count;
        _indexesToUse.clear();
        for (int i = 0; i < count; ++i)
            _indexesToUse.push_back(i);
    }
    const int at = Utils::RandomUtils::RandomInt(0, static_cast<int>(_indexesToUse.size()), true);
    const int picked = _indexesToUse[static_cast<std::size_t>(at)];
    _indexesToUse.erase(_indexesToUse.begin() + at);
    return picked;
}

} // namespace Cindervault::GameLogic::Effects
