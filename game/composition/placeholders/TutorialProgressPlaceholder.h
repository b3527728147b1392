#pragma once

#include "game/battle/monsters/ITutorialProgress.h"
#include "game/composition/placeholders/PlaceholderWarning.h"

namespace Cindervault::Composition
{

// Until the tutorial engine exists: no tutorial is ever in progress.
class TutorialProgressPlaceholder : public GameLogic::ITutorialProgress
{
public:
    bool IsAnyTutorialInProgress() const override
    {
        _warning.Warn();
        return false;
    }

private:
    mutable PlaceholderWarning _warning{"The tutorial manager"};
};

} // namespace Cindervault::Composition
