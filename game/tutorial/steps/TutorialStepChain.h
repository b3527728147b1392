#pragma once

#include "game/tutorial/steps/TutorialStep.h"

namespace Cindervault::Tutorial
{

// Runs its members side by side and ends when the first of them ends. The others are not cut off: they go
// on until their own end or until the chain's Complete reaches them.
class TutorialStepChain final : public TutorialStep
{
public:
    explicit TutorialStepChain(TutorialSteps chain) : _chain(std::move(chain)) {}

    void Initialize() override;
    void AttachRun(std::shared_ptr<const TutorialRunState> run) override;
    const TutorialSteps& Members() const { return _chain; }

protected:
    Engine::Task<void> Process() override;
    void CompleteStep() override;

private:
    TutorialSteps _chain;
};

} // namespace Cindervault::Tutorial
