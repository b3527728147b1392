/*
 * Runs the layout controllers of a subtree, parents before children. The horizontal pass covers
 * the whole subtree before the vertical one starts, so heights can depend on settled widths.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/ILayoutController.h"

#include <vector>

namespace Engine
{

namespace
{

void Apply(GameObject& object, int axis)
{
    if (!object.ActiveInHierarchy())
        return;
    // A copy: controllers run game code that may add components.
    const auto& cached = object.ComponentPartsOf<ILayoutController>();
    if (!cached.empty())
    {
        std::vector<GameObject::Part<ILayoutController>> controllers = cached;
        // Controllers that size their own object go first, so the others on it work with the new
        // size.
        for (bool selfSizing : {true, false})
            for (const auto& [component, controller] : controllers)
                if (controller->SizesSelf() == selfSizing && component->Enabled())
                    controller->SetLayout(axis);
    }
    for (size_t i = 0; i < object.ChildCount(); ++i)
        Apply(*object.Child(i), axis);
}

} // namespace

void LayoutRebuilder::ForceRebuildImmediate(RectTransform& root)
{
    Apply(root.Object(), 0);
    Apply(root.Object(), 1);
}

} // namespace Engine
