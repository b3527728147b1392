/*
 * Read-only question through which the ultimate learns whether onboarding is complete.
 */
#pragma once

namespace Cindervault::GameLogic::Player
{

class IOnboardingProgress
{
public:
    virtual ~IOnboardingProgress() = default;
    virtual bool IsOnboardingTutorialComplete() const = 0;
};

} // namespace Cindervault::GameLogic::Player
