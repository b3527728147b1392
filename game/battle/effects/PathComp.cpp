/*
 * Reads the children of the root object, in sibling order, into a Path as control points with up
 * hints. It runs on Awake and again whenever a caller asks for a rebuild.
 */
#include "game/battle/effects/PathComp.h"

#include "engine/scene/GameObject.h"
#include "game/battle/effects/MathFunctions.h"

#include <string>

namespace Cindervault::GameLogic::Effects
{

void PathComp::Update_Path()
{
    Engine::GameObject* root = _pathRoot ? _pathRoot.Get() : &Object();
    const size_t count = root->ChildCount();
    // Clearing keeps the memory, so a rebuild every frame need not allocate these lists again.
    _pointsScratch.clear();
    _upsScratch.clear();
    for (size_t i = 0; i < count; ++i)
    {
        Engine::GameObject& child = *root->Child(i);
        // Renames the child to its index, so nothing may rely on a point's own name.
        child.SetName("point " + std::to_string(i));
        const Engine::Vec2 position = child.Transform().LocalPosition();
        // The child's right axis in the root's space turns with its rotation; left is its negative.
        const Engine::Vec2 rightAxis = MathFunctions::AngleToVector2D(child.Transform().Rotation());
        _pointsScratch.push_back({position.X, position.Y, 0});
        _upsScratch.push_back({-rightAxis.X, -rightAxis.Y, 0});
    }
    if (count > 1)
        _path.SetPoints(_pointsScratch, _upsScratch, isCircuit);
}

} // namespace Cindervault::GameLogic::Effects
