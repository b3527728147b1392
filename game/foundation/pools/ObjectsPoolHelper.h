#pragma once

#include "game/foundation/pools/PoolInstantiateCommand.h"

namespace Cindervault::Utils
{

// The one instantiate command every pool creates its objects with. Class-wide because pools are plain
// members of components and have no container of their own; the composition root sets it before any pool
// is used.
class ObjectsPoolHelper
{
public:
    static const PoolInstantiateCommand& InstantiateCommand();
    static void SetInstantiateCommand(PoolInstantiateCommand command);
};

} // namespace Cindervault::Utils
