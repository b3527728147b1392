/*
 * Passes each call on to the chain's members and ends its own wait with the first of them.
 */
#include "game/tutorial/steps/TutorialStepChain.h"

#include "engine/async/WhenAny.h"

namespace Cindervault::Tutorial
{

void TutorialStepChain::Initialize()
{
    for (const auto& step : _chain)
        if (step)
            step->Initialize();
}

void TutorialStepChain::AttachRun(std::shared_ptr<const TutorialRunState> run)
{
    for (const auto& step : _chain)
        if (step)
            step->AttachRun(run);
    TutorialStep::AttachRun(std::move(run));
}

Engine::Task<void> TutorialStepChain::Process()
{
    if (_chain.empty())
        co_return;
    std::vector<Engine::Task<void>> members;
    members.reserve(_chain.size());
    // A null member is started too; Run finishes at once for it, and so the chain ends at once.
    for (const auto& step : _chain)
        members.push_back(Run(step));
    co_await Engine::WhenAny(std::move(members));
}

void TutorialStepChain::CompleteStep()
{
    // Reaches the winner as well as the losers, so overlays come down and pending waits end.
    for (const auto& step : _chain)
        if (step)
            step->Complete();
}

} // namespace Cindervault::Tutorial
