#pragma once

#include "game/battle/monsters/ITutorialProgress.h"
#include "game/tutorial/TutorialManager.h"

namespace Cindervault::Composition
{

// Whether a tutorial runs, as the tutorial engine's queue knows it.
class TutorialProgressAdapter final : public GameLogic::ITutorialProgress
{
public:
    explicit TutorialProgressAdapter(const Tutorial::TutorialManager& manager) : _manager(manager) {}

    bool IsAnyTutorialInProgress() const override { return _manager.IsAnyTutorialInProgress(); }

private:
    const Tutorial::TutorialManager& _manager;
};

} // namespace Cindervault::Composition
