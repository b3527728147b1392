/*
 * Runs a callback and ends without waiting; an empty callback is refused at construction, so
 * Process calls it unchecked.
 */
#include "game/tutorial/steps/TutorialStepAction.h"

#include <stdexcept>

namespace Cindervault::Tutorial
{

TutorialStepAction::TutorialStepAction(std::function<void()> action) : _action(std::move(action))
{
    if (!_action)
        throw std::invalid_argument("action");
}

Engine::Task<void> TutorialStepAction::Process()
{
    _action();
    co_return;
}

} // namespace Cindervault::Tutorial
