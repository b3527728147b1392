#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Ref.h"
#include "game/tutorial/steps/TutorialOverlayStep.h"

#include <functional>

namespace Cindervault::Tutorial
{

class TutorialObjectMask;

// Darkens the screen but for holes over a target. With a click action the first tap on it ends the step;
// without one touches pass through to the interface.
class TutorialStepMask final : public TutorialOverlayStep
{
public:
    using Ptr = std::shared_ptr<TutorialStepMask>;

    TutorialStepMask(TutorialTarget* target, TutorialObjectMask* mask);

    Ptr SetClickAction(std::function<void()> action);
    Ptr SetOffset(Engine::Vec2 offset);
    Ptr SetBackAlpha(float alpha);
    Ptr Reset();
    Ptr RefreshMainTarget(TutorialTarget* target);

    bool HasClickAction() const { return static_cast<bool>(ClickAction); }
    bool IsClicked() const { return _isClicked; }

    Engine::Vec2 Offset = {0, 0};
    // At or below -1 the template's own alpha.
    float BackAlpha = -1;
    std::function<void()> ClickAction;

protected:
    Engine::Task<void> Process() override;
    void CompleteStep() override;

private:
    Engine::Ref<TutorialObjectMask> _mask;
    bool _isClicked = false;
};

} // namespace Cindervault::Tutorial
