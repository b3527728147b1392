/*
 * Turns a fit mode into a size along one axis, minimum or preferred, and leaves an unconstrained
 * axis as it is.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutUtility.h"

namespace Engine
{

void ContentSizeFitter::SetLayout(int axis)
{
    FitMode mode = axis == 0 ? _horizontal : _vertical;
    if (mode == FitMode::Unconstrained)
        return;
    float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(Object(), axis)
                                          : LayoutUtility::GetPreferredSize(Object(), axis);
    Transform().SetSizeWithCurrentAnchors(axis, size);
}

} // namespace Engine
