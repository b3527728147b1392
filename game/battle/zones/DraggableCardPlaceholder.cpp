/*
 * Makes the placeholder stand in for a card by copying its rect, widths and sibling index, and
 * later hides it under its resting parent.
 */
#include "game/battle/zones/DraggableCardPlaceholder.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutElement.h"

namespace Cindervault::GameLogic
{

void DraggableCardPlaceholder::ActivatePlaceholder(Engine::RectTransform& cardTransform,
                                                   const Engine::LayoutElement* cardLayoutElement)
{
    Object().SetActive(true);
    Engine::RectTransform& own = Transform();
    // Anchors go first because the anchored position and size delta are measured relative to them.
    own.SetAnchorMin(cardTransform.AnchorMin());
    own.SetAnchorMax(cardTransform.AnchorMax());
    own.SetAnchoredPosition(cardTransform.AnchoredPosition());
    own.SetSizeDelta(cardTransform.SizeDelta());
    own.SetLocalScale(cardTransform.LocalScale());
    if (_layoutElement && cardLayoutElement)
    {
        _layoutElement->SetMinWidth(cardLayoutElement->MinWidth());
        _layoutElement->SetPreferredWidth(cardLayoutElement->PreferredWidth());
    }
    // Taking the card's own index puts the gap where the card stood among its siblings.
    Object().SetSiblingIndex(cardTransform.Object().GetSiblingIndex());
}

void DraggableCardPlaceholder::DeactivatePlaceholder()
{
    // The zone may have adopted the placeholder through AddPlaceholder, so it is brought home
    // before it is hidden.
    if (_placeholderParent && Object().Parent() != _placeholderParent)
        Object().SetParent(_placeholderParent, false);
    Object().SetActive(false);
}

} // namespace Cindervault::GameLogic
