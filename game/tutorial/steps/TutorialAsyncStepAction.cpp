/*
 * Awaits the script's flow as part of the step; an empty function throws when the step runs, not
 * when it is built.
 */
#include "game/tutorial/steps/TutorialAsyncStepAction.h"

#include <stdexcept>

namespace Cindervault::Tutorial
{

Engine::Task<void> TutorialAsyncStepAction::Process()
{
    if (!_action)
        throw std::invalid_argument("a flow step without its flow");
    co_await _action();
}

} // namespace Cindervault::Tutorial
