#include "game/ui/tutorial/TutorialTargetRectTransform.h"

#include "engine/scene/RectTransform.h"

namespace Cindervault::Tutorial
{

void TutorialTargetRectTransform::OnCreated()
{
    _rectTransform = &Transform();
}

Vec3 TutorialTargetRectTransform::CalculatePosition() const
{
    const Engine::RectTransform& rect = _rectTransform ? *_rectTransform : Transform();
    Engine::Vec2 corners[4];
    rect.GetWorldCorners(corners);
    // The mean of two opposite corners; on a turned element that is still its middle.
    const Engine::Vec2 middle{(corners[0].X + corners[2].X) / 2, (corners[0].Y + corners[2].Y) / 2};
    return {middle.X + _offset.X, middle.Y + _offset.Y, _offset.Z};
}

} // namespace Cindervault::Tutorial
