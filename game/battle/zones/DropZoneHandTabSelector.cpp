/*
 * Opens a tab when a dragged card rests on its header. Initialize subscribes to the drags and tab
 * changes; a drag start finds the target zone and lights the header if that zone takes the card.
 * Pointer enter starts a delay in _tabSwitchTween, and SwitchTab runs at its end unless pointer
 * exit kills it first. CanDropCard guards both the delay and the highlight after a tab change.
 */
#include "game/battle/zones/DropZoneHandTabSelector.h"

#include "engine/tween/TweenManager.h"
#include "game/battle/cards/CardBase.h"
#include "game/battle/zones/DragAndDropManager.h"
#include "game/battle/zones/DraggableCardController.h"
#include "game/battle/zones/DropZoneVisual.h"
#include "game/battle/zones/IBottomCardsPanelTabController.h"
#include "game/foundation/signals/CardSignals.h"

namespace Cindervault::GameLogic
{

using GlobalEnums::CardType;

// Null once the tab controller's lifetime token has expired, or before Initialize has taken it.
IBottomCardsPanelTabController* DropZoneHandTabSelector::Tabs() const
{
    return _tabsLifetime.expired() ? nullptr : _parts.TabController;
}

void DropZoneHandTabSelector::Initialize()
{
    if (_tabListener)
        return;
    SubscribeDragSignals();
    if (_parts.TabController)
    {
        _tabsLifetime = _parts.TabController->TabsLifetime();
        _tabListener = _parts.TabController->TabChanged().AddListener([this] { OnTabChanged(); });
    }
}

void DropZoneHandTabSelector::OnDestroy()
{
    DropZoneController::OnDestroy();
    _tabSwitchTween.Kill();
    if (IBottomCardsPanelTabController* tabs = Tabs(); tabs && _tabListener)
        tabs->TabChanged().RemoveListener(_tabListener);
    _tabListener = 0;
}

// False while the target zone is unresolved or gone, and when it is full.
bool DropZoneHandTabSelector::TargetTakes(CardType cardType) const
{
    const DropZoneController* target = _targetDropZone.Get();
    return target && target->IsCardSupported(cardType) && target->CanAddCard();
}

// Also false when the target's tab is already open, since there is nothing to switch to.
bool DropZoneHandTabSelector::CanDropCard() const
{
    const DraggableCardController* card = Manager ? Manager->CurrentDraggedCard() : nullptr;
    IBottomCardsPanelTabController* tabs = Tabs();
    return card && TargetTakes(card->CardType) && tabs &&
           tabs->CurrentTabZoneController() != _targetDropZone.Get() && Object().ActiveInHierarchy();
}

void DropZoneHandTabSelector::OnCardBeginDrag(const GameEvents::CardBeginDragSignal& signal)
{
    // Looked up at the first drag and kept; a later drag looks again only if the reference has
    // become empty.
    if (!_targetDropZone && Manager)
        _targetDropZone = Manager->GetDropZoneController(_parts.TargetDropZoneType);
    const DraggableCardController* card = signal.DraggableCardController;
    // The open tab's header lights up too: it shows where the card may go.
    if (card && Visual() && Object().ActiveInHierarchy() && TargetTakes(card->CardType))
        Visual()->ShowSelection(card->CardType);
}

void DropZoneHandTabSelector::OnTabChanged()
{
    const DraggableCardController* card = Manager ? Manager->CurrentDraggedCard() : nullptr;
    if (card && CanDropCard() && Visual() && !Visual()->IsSelectionShowed)
        Visual()->ShowSelection(card->CardType);
}

void DropZoneHandTabSelector::OnPointerEnter(Engine::PointerEventData& eventData)
{
    DraggableCardController* card = Manager ? Manager->CurrentDraggedCard() : nullptr;
    if (!card || !IsTouchValid(eventData) || !CanDropCard())
        return;
    // Entering again restarts the wait from zero instead of queuing a second switch.
    _tabSwitchTween.Kill();
    Engine::Ref<DropZoneHandTabSelector> alive(this);
    _tabSwitchTween = Engine::TweenManager::Current().CreateSequence();
    _tabSwitchTween.AppendInterval(_parts.SwitchTabDelay);
    _tabSwitchTween.AppendCallback(
        [alive]
        {
            if (alive)
                alive->SwitchTab();
        });
    // Ties the sequence to this object's lifetime, besides the check in the callback.
    _tabSwitchTween.SetLink(LifetimeToken());
    card->CardTransform().SetLocalScale(_settings.CardScale);
    if (Cards::CardBase* view = CardOf(card))
        view->ShowSelection(_settings.CardSelectionColor);
}

// The drag may have ended during the delay, so card and tabs are fetched afresh and nothing
// switches without them. The card's scale and frame are reset here, before the tab opens.
void DropZoneHandTabSelector::SwitchTab()
{
    DraggableCardController* card = Manager ? Manager->CurrentDraggedCard() : nullptr;
    IBottomCardsPanelTabController* tabs = Tabs();
    if (!card || !tabs || !_parts.TabButton)
    {
        _tabSwitchTween.Kill();
        return;
    }
    card->CardTransform().SetLocalScale(1.0f);
    HideDraggedCardSelection();
    if (Visual())
        Visual()->HideSelection();
    tabs->SelectTab(*_parts.TabButton);
    // The tab the card came from shows one card fewer while the card travels.
    tabs->UpdateTab(card->InitialDropZone);
}

void DropZoneHandTabSelector::OnPointerExit(Engine::PointerEventData& eventData)
{
    DraggableCardController* card = Manager ? Manager->CurrentDraggedCard() : nullptr;
    if (!card || !IsTouchValid(eventData))
        return;
    // With the default delay of 0.5, a card that leaves after 0.3 opens nothing.
    _tabSwitchTween.Kill();
    card->CardTransform().SetLocalScale(1.0f);
    HideDraggedCardSelection();
}

void DropZoneHandTabSelector::OnCardEndDrag()
{
    if (!Object().ActiveInHierarchy())
        return;
    DropZoneController::OnCardEndDrag();
    HideDraggedCardSelection();
}

void DropZoneHandTabSelector::OnDrop(Engine::PointerEventData& eventData)
{
    DropZoneController::OnDrop(eventData);
    HideDraggedCardSelection();
}

} // namespace Cindervault::GameLogic
