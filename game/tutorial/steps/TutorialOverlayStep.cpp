/*
 * Tells whether an overlay has something visible to sit on, and logs the target's tag when it has
 * not.
 */
#include "game/tutorial/steps/TutorialOverlayStep.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace Cindervault::Tutorial
{

bool TutorialOverlayStep::IsTargetShown() const
{
    const TutorialTarget* target = _target.Get();
    // Active in the hierarchy, so a target under an inactive parent counts as not shown.
    return target && !target->Object().IsDestroying() && target->Object().ActiveInHierarchy();
}

void TutorialOverlayStep::WarnTargetMissing(std::string_view overlay) const
{
    Engine::Log::Warning("[Tutorial] {}: the {} has no shown target {}; it stays hidden", TutorialName(),
                         overlay, GlobalEnums::ToString(_targetTag));
}

} // namespace Cindervault::Tutorial
