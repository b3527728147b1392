/*
 * Puts the target at the centre of its drawn bounds plus the offset: X 100, W 40 and offset 5 give
 * 125.
 */
#include "game/ui/tutorial/TutorialTargetTransform.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"

namespace Cindervault::Tutorial
{

Vec3 TutorialTargetTransform::CalculatePosition() const
{
    const Engine::RectF bounds = Transform().WorldBounds();
    return {bounds.X + bounds.W / 2 + _offset.X, bounds.Y + bounds.H / 2 + _offset.Y, _offset.Z};
}

} // namespace Cindervault::Tutorial
