#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/battle/effects/Path.h"

namespace Cindervault::GameLogic::Effects
{

// A path laid out in the scene: the children of the root object, in order, are its control points,
// and each child's left direction is its up hint. Positions are in the root's local space.
class PathComp : public Engine::Component
{
public:
    bool isSmooth = true;
    bool isCircuit = false;
    float gizmoLineSize = 1; // editor drawing only

    // Null: the component's own object is the root.
    void SetPathRoot(Engine::GameObject* root) { _pathRoot = root; }

    float TotalDistance() const { return _path.TotalDistance; }
    const Path& GetPath() const { return _path; }

    // Rebuilds the path from the root's children; with fewer than two the path stays as it was.
    void Update_Path();
    Path_Point GetPathPoint(float distance) { return _path.GetPathPoint(distance, isSmooth); }

protected:
    void Awake() override { Update_Path(); }

private:
    Engine::Ref<Engine::GameObject> _pathRoot;
    Path _path;
    std::vector<Utils::Vector3> _pointsScratch;
    std::vector<Utils::Vector3> _upsScratch;
};

} // namespace Cindervault::GameLogic::Effects
