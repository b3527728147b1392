/*
 * Works out the size an object asks for by querying its enabled layout elements and choosing by
 * priority. The size queries share one selection routine and differ in the getter they pass; the
 * result is 0 when no element has an opinion.
 */
#include "engine/ui/LayoutUtility.h"

#include "engine/ui/ILayoutElement.h"

#include <algorithm>

namespace Engine
{

namespace
{

// The highest priority wins and a tie takes the larger value. A negative value is skipped before
// its priority counts, so -1 at priority 1 with 40 and 60 at priority 0 gives 60.
template <typename Getter> float Query(const GameObject& object, Getter get, float fallback)
{
    float value = fallback;
    int priority = -1000000;
    for (const auto& [component, element] : object.ComponentPartsOf<ILayoutElement>())
    {
        if (!component->Enabled())
            continue;
        float v = get(*element);
        if (v < 0)
            continue;
        if (element->LayoutPriority() > priority)
        {
            priority = element->LayoutPriority();
            value = v;
        }
        else if (element->LayoutPriority() == priority)
            value = std::max(value, v);
    }
    return value;
}

} // namespace

float LayoutUtility::GetMinSize(const GameObject& object, int axis)
{
    return axis == 0 ? Query(
                           object, [](const ILayoutElement& e) { return e.MinWidth(); }, 0)
                     : Query(
                           object, [](const ILayoutElement& e) { return e.MinHeight(); }, 0);
}

float LayoutUtility::GetPreferredSize(const GameObject& object, int axis)
{
    float preferred = axis == 0 ? Query(
                                      object, [](const ILayoutElement& e) { return e.PreferredWidth(); }, 0)
                                : Query(
                                      object, [](const ILayoutElement& e) { return e.PreferredHeight(); }, 0);
    // The two sizes may come from different elements, so a preferred 30 with a minimum of 50 gives
    // 50.
    return std::max(preferred, GetMinSize(object, axis));
}

float LayoutUtility::GetFlexibleSize(const GameObject& object, int axis)
{
    return axis == 0 ? Query(
                           object, [](const ILayoutElement& e) { return e.FlexibleWidth(); }, 0)
                     : Query(
                           object, [](const ILayoutElement& e) { return e.FlexibleHeight(); }, 0);
}

bool LayoutUtility::IgnoresLayout(const GameObject& object)
{
    for (const auto& [component, element] : object.ComponentPartsOf<ILayoutElement>())
        if (element->IgnoreLayout() && component->Enabled())
            return true;
    return false;
}

} // namespace Engine
