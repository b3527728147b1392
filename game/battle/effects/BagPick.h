#pragma once

#include <vector>

namespace Cindervault::GameLogic::Effects
{

// A random pick without repeats: every index plays once before any plays again.
class BagPick
{
public:
    // An index in [0, count), or -1 when count is 0.
    int Next(int count);

private:
    std::vector<int> _indexesToUse;
    int _count = 0;
};

} // namespace Cindervault::GameLogic::Effects
