/*
 * Climbs from an object to the top of its tree, folding enabled groups into one alpha product and
 * one AND per flag.
 */
#include "engine/ui/CanvasGroup.h"

namespace Engine
{

CanvasGroup::Effective CanvasGroup::For(const GameObject& object)
{
    Effective result;
    for (const GameObject* o = &object; o; o = o->Parent())
    {
        auto* group = o->GetComponent<CanvasGroup>();
        if (!group || !group->Enabled())
            continue;
        result.Alpha *= group->_alpha;
        result.Interactable = result.Interactable && group->_interactable;
        result.BlocksRaycasts = result.BlocksRaycasts && group->_blocksRaycasts;
        // Checked last, so the ignoring group's own values still count.
        if (group->_ignoreParentGroups)
            break;
    }
    return result;
}

} // namespace Engine
