#pragma once

#include "game/battle/IOnboardingProgress.h"
#include "game/composition/placeholders/PlaceholderWarning.h"

namespace Cindervault::Composition
{

// Until the tutorial engine exists: the onboarding counts as not done.
class OnboardingProgressPlaceholder : public GameLogic::Player::IOnboardingProgress
{
public:
    bool IsOnboardingTutorialComplete() const override
    {
        _warning.Warn();
        return false;
    }

private:
    mutable PlaceholderWarning _warning{"The tutorial manager"};
};

} // namespace Cindervault::Composition
