#pragma once

#include "game/ui/tutorial/TutorialTarget.h"

namespace Cindervault::Tutorial
{

// A target on an object of the game world. The world is drawn on the same canvas as the interface, so
// the object's drawn bounds on screen stand for the renderer's projected bounds.
class TutorialTargetTransform final : public TutorialTarget
{
public:
    TutorialTargetTransform() = default;
    TutorialTargetTransform(TutorialTargetType tag, Vec3 offset = {}) : _offset(offset) { TargetType = tag; }

    Vec3 CalculatePosition() const override;
    void SetOffset(Vec3 offset) { _offset = offset; }

private:
    Vec3 _offset;
};

} // namespace Cindervault::Tutorial
