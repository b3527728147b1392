/*
 * Keeps the shared command in a function-local static, which is built on first use and stays empty
 * until one is set.
 */
#include "game/foundation/pools/ObjectsPoolHelper.h"

namespace Cindervault::Utils
{

namespace
{

PoolInstantiateCommand& Command()
{
    static PoolInstantiateCommand command;
    return command;
}

} // namespace

const PoolInstantiateCommand& ObjectsPoolHelper::InstantiateCommand()
{
    return Command();
}

void ObjectsPoolHelper::SetInstantiateCommand(PoolInstantiateCommand command)
{
    Command() = std::move(command);
}

} // namespace Cindervault::Utils
