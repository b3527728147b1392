/*
 * Declares the arrow step, whose look is held in public fields that the chained setters fill and
 * the arrow object can read from the step it is given.
 */
#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Ref.h"
#include "game/foundation/GlobalEnums.h"
#include "game/tutorial/steps/TutorialOverlayStep.h"

namespace Cindervault::Tutorial
{

class TutorialObjectArrowPointer;

// An arrow bouncing beside a target until the processor moves on.
class TutorialStepArrowPointer final : public TutorialOverlayStep
{
public:
    // Either pointer may be null: a null target gives the tag None, and without an arrow the step
    // waits with nothing drawn.
    TutorialStepArrowPointer(TutorialTarget* target, TutorialObjectArrowPointer* arrowPointer);

    std::shared_ptr<TutorialStepArrowPointer> SetScale(float scale);
    std::shared_ptr<TutorialStepArrowPointer> SetArrowAlign(GlobalEnums::DirectionType align);
    std::shared_ptr<TutorialStepArrowPointer> SetOffset(Engine::Vec2 offset);
    std::shared_ptr<TutorialStepArrowPointer> Reset();
    // Changes only the stored target; it does not restart an animation already begun.
    std::shared_ptr<TutorialStepArrowPointer> RefreshMainTarget(TutorialTarget* target);

    Engine::Vec2 Offset = {0, 0};
    GlobalEnums::DirectionType ArrowAlign = GlobalEnums::DirectionType::Top;
    float Scale = 1;

protected:
    Engine::Task<void> Process() override;
    void CompleteStep() override;

private:
    // Looked up again at each use, since the arrow may be gone by then.
    Engine::Ref<TutorialObjectArrowPointer> _arrowPointer;
};

} // namespace Cindervault::Tutorial
