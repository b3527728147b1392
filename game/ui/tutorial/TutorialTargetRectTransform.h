#pragma once

#include "game/ui/tutorial/TutorialTarget.h"

namespace Engine
{
class RectTransform;
}

namespace Cindervault::Tutorial
{

// A target on an interface element: the middle of the element's rectangle on screen, moved by the offset.
class TutorialTargetRectTransform final : public TutorialTarget
{
public:
    TutorialTargetRectTransform() = default;
    TutorialTargetRectTransform(TutorialTargetType tag, Vec3 offset = {}) : _offset(offset)
    {
        TargetType = tag;
    }

    Vec3 CalculatePosition() const override;
    Vec3 Offset() const { return _offset; }
    void SetOffset(Vec3 offset) { _offset = offset; }

protected:
    void OnCreated() override;

private:
    Vec3 _offset;
    Engine::RectTransform* _rectTransform = nullptr;
};

} // namespace Cindervault::Tutorial
