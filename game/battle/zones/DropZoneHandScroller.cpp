/*
 * Fades the scroll area in and out during a drag and moves the slider while the card rests on it.
 * Initialize hooks up the slider and the tabs, and OnPanelShow and OnPanelHide bracket the drag
 * signals. A drag start, a tab change, a slider move or a card entering a panel zone ends up in
 * TryShowScrollZone, which decides whether the area shows. Pointer enter starts ScrollLoop;
 * pointer exit and destruction cancel it through the cancellation source in _scrollLoop.
 */
#include "game/battle/zones/DropZoneHandScroller.h"

#include "engine/async/Awaiters.h"
#include "engine/async/OperationCanceled.h"
#include "engine/async/Scheduler.h"
#include "engine/di/Container.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/battle/cards/CardBase.h"
#include "game/battle/zones/DragAndDropManager.h"
#include "game/battle/zones/DraggableCardController.h"
#include "game/battle/zones/IBottomCardsPanelTabController.h"
#include "game/data/LocalizationConfigStorage.h"
#include "game/foundation/signals/CardSignals.h"
#include "game/ui/LocalizedFormat.h"

#include <algorithm>
#include <cmath>

namespace Cindervault::GameLogic
{

using GlobalEnums::CardType;

void DropZoneHandScroller::Inject(Engine::Container& container)
{
    DropZoneController::Inject(container);
    _localization = container.TryResolve<Storages::LocalizationConfigStorage>();
}

// The raw controller pointer is handed out only while the lifetime token taken in Initialize is
// alive. Before Initialize the token is empty, so the result is null then too.
IBottomCardsPanelTabController* DropZoneHandScroller::Tabs() const
{
    return _tabsLifetime.expired() ? nullptr : _parts.TabController;
}

bool DropZoneHandScroller::IsSliderActive() const
{
    return _slider && _slider->Object().ActiveInHierarchy();
}

// Within 0.01 of the end counts as there: with a target of 1, a value of 0.995 has arrived and
// 0.98 has not. A missing slider gives false.
bool DropZoneHandScroller::IsTargetScrollValue() const
{
    return _slider && std::abs(_slider->Value() - _parts.TargetScrollValue) < 0.01f;
}

void DropZoneHandScroller::Initialize()
{
    _slider = _parts.Slider;
    // An id of 0 means not listening, so calling Initialize again adds no second listener.
    if (_slider && !_sliderListener)
        _sliderListener =
            _slider->OnValueChanged.AddListener([this](float value) { OnSliderValueChanged(value); });
    if (_parts.TabController && !_tabListener)
    {
        _tabsLifetime = _parts.TabController->TabsLifetime();
        _tabListener = _parts.TabController->TabChanged().AddListener([this] { OnTabChanged(); });
    }
}

void DropZoneHandScroller::OnPanelShow()
{
    SubscribeDragSignals();
}

void DropZoneHandScroller::OnPanelHide()
{
    UnsubscribeDragSignals();
    PlayFadeAnimation(0, false);
}

void DropZoneHandScroller::OnDestroy()
{
    DropZoneController::OnDestroy();
    StopScrollLoop();
    _fadeTween.Kill();
    UnsubscribeZonePass();
    // The listeners capture this, so they must come off before the object goes. Tabs and slider
    // are checked first, as either may already be gone.
    if (IBottomCardsPanelTabController* tabs = Tabs(); tabs && _tabListener)
        tabs->TabChanged().RemoveListener(_tabListener);
    if (_slider && _sliderListener)
        _slider->OnValueChanged.RemoveListener(_sliderListener);
    _tabListener = _sliderListener = 0;
}

void DropZoneHandScroller::PlayFadeAnimation(float endValue, bool isActive)
{
    // Two fades must not run together: the completion of an older fade-out could switch the object
    // off after a newer call has shown it.
    _fadeTween.Kill();
    if (!_parts.CanvasGroup)
    {
        Object().SetActive(isActive);
        return;
    }
    // The completion holds a checked reference, since the object may be destroyed before the fade
    // ends.
    Engine::Ref<Engine::GameObject> area(&Object());
    _fadeTween = Engine::UiTweens::DoFade(*_parts.CanvasGroup, endValue, _parts.ZoneFadeTime);
    _fadeTween.OnComplete(
        [area, isActive]
        {
            if (area)
                area->SetActive(isActive);
        });
}

void DropZoneHandScroller::SubscribeZonePass()
{
    // The entered id stands for both listeners, which are added and removed together.
    if (!Manager || _enteredListener)
        return;
    // Remembered so that the listeners are later removed from the manager they were added to,
    // whatever Manager holds by then.
    _passManager = Manager;
    _enteredListener = Manager->OnCardEnteredZone.AddListener([this](GlobalEnums::DropZoneType type)
                                                              { OnCardEnteredZone(type); });
    _exitedListener = Manager->OnCardExitedZone.AddListener([this](GlobalEnums::DropZoneType type)
                                                            { OnCardExitedZone(type); });
}

void DropZoneHandScroller::UnsubscribeZonePass()
{
    if (DragAndDropManager* manager = _passManager.Get(); manager && _enteredListener)
    {
        manager->OnCardEnteredZone.RemoveListener(_enteredListener);
        manager->OnCardExitedZone.RemoveListener(_exitedListener);
    }
    _passManager = nullptr;
    _enteredListener = _exitedListener = 0;
}

// Shows the area if the slider is active and short of its target and the open tab's zone supports
// the card; otherwise fades it out. With isSubscribeZonePass true, a card from outside the panel
// only subscribes here; OnCardEnteredZone then calls again with false, which skips the wait and
// shows the area.
void DropZoneHandScroller::TryShowScrollZone(GlobalEnums::DropZoneType zoneType, CardType cardType,
                                             bool isSubscribeZonePass)
{
    DropZoneController* openTab = _curTabController.Get();
    if (IsSliderActive() && !IsTargetScrollValue() && openTab && openTab->IsCardSupported(cardType))
    {
        if (isSubscribeZonePass && zoneType != GlobalEnums::DropZoneType::HandScroll &&
            zoneType != openTab->DropZoneType())
        {
            // A card from elsewhere: the area waits until the card comes over the panel.
            SubscribeZonePass();
            return;
        }
        PlayFadeAnimation(1, true);
        // The fade activates the object only when it completes, so it is switched on now for the
        // fade-in to be seen.
        Object().SetActive(true);
        if (Engine::Text* hint = _parts.HintText)
            hint->SetText(_localization
                              ? UI::LocalizedFormat::Format(_localization->GetText(_parts.HintTextKey))
                              : _parts.HintTextKey);
        return;
    }
    PlayFadeAnimation(0, false);
}

void DropZoneHandScroller::OnCardBeginDrag(const GameEvents::CardBeginDragSignal& signal)
{
    if (const DraggableCardController* card = signal.DraggableCardController)
        TryShowScrollZone(card->InitialDropZone, card->CardType, true);
}

void DropZoneHandScroller::OnCardEnteredZone(GlobalEnums::DropZoneType zoneType)
{
    IBottomCardsPanelTabController* tabs = Tabs();
    const DraggableCardController* card = Manager ? Manager->CurrentDraggedCard() : nullptr;
    if (card && tabs && zoneType != GlobalEnums::DropZoneType::HandScroll &&
        tabs->IsBottomPanelZone(zoneType))
        TryShowScrollZone(zoneType, card->CardType, false);
}

// Leaving the scroll area itself is ignored; leaving another zone of the panel hides the area.
void DropZoneHandScroller::OnCardExitedZone(GlobalEnums::DropZoneType zoneType)
{
    IBottomCardsPanelTabController* tabs = Tabs();
    if (tabs && zoneType != GlobalEnums::DropZoneType::HandScroll && tabs->IsBottomPanelZone(zoneType))
        PlayFadeAnimation(0, false);
}

void DropZoneHandScroller::OnTabChanged()
{
    IBottomCardsPanelTabController* tabs = Tabs();
    // This is the one place that sets the open zone. Until it has run, TryShowScrollZone finds no
    // open tab and hides the area.
    _curTabController = tabs ? tabs->CurrentTabZoneController() : nullptr;
    if (const DraggableCardController* card = Manager ? Manager->CurrentDraggedCard() : nullptr)
        TryShowScrollZone(card->InitialDropZone, card->CardType, false);
}

// ScrollLoop's own steps also arrive here. The IsScrolling test keeps each of them from starting
// the fade-in again.
void DropZoneHandScroller::OnSliderValueChanged(float /*value*/)
{
    const DraggableCardController* card = Manager ? Manager->CurrentDraggedCard() : nullptr;
    // The player moved the row away from this end again: the area comes back.
    if (card && IsSliderActive() && !IsTargetScrollValue() && !IsScrolling())
        TryShowScrollZone(card->InitialDropZone, card->CardType, false);
}

void DropZoneHandScroller::OnPointerEnter(Engine::PointerEventData& eventData)
{
    DraggableCardController* card = Manager ? Manager->CurrentDraggedCard() : nullptr;
    if (!card || !IsSliderActive() || !IsTouchValid(eventData))
        return;
    // A second enter without an exit must not leave two loops pushing the slider.
    StopScrollLoop();
    StartScrollLoop();
    card->CardTransform().SetLocalScale(_settings.CardScale);
    if (Cards::CardBase* view = CardOf(card))
        view->ShowSelection(_settings.CardSelectionColor);
    if (DropZoneController* openTab = _curTabController.Get())
    {
        // The placeholder walks into the open row at the card; the card's target zone stays as it was.
        Manager->AddPlaceholderToZone(openTab->DropZoneType(), card);
        Manager->TryChangePlaceholderSiblingIndex(openTab->DropZoneType());
    }
}

void DropZoneHandScroller::OnPointerExit(Engine::PointerEventData& eventData)
{
    DraggableCardController* card = Manager ? Manager->CurrentDraggedCard() : nullptr;
    if (!card || !IsSliderActive() || !IsTouchValid(eventData))
        return;
    StopScrollLoop();
    card->CardTransform().SetLocalScale(1.0f);
    HideDraggedCardSelection();
}

// Short of the target, the loop may still be running and is stopped before the fade. Otherwise a
// fade is started only if the area is still visible, as ScrollLoop fades it out itself on reaching
// the end.
void DropZoneHandScroller::OnCardEndDrag()
{
    UnsubscribeZonePass();
    if (IsSliderActive() && !IsTargetScrollValue())
    {
        StopScrollLoop();
        PlayFadeAnimation(0, false);
        HideDraggedCardSelection();
    }
    else if (_parts.CanvasGroup && _parts.CanvasGroup->Alpha() > 0)
        PlayFadeAnimation(0, false);
}

void DropZoneHandScroller::OnDrop(Engine::PointerEventData& eventData)
{
    DropZoneController::OnDrop(eventData);
    HideDraggedCardSelection();
}

void DropZoneHandScroller::StartScrollLoop()
{
    // Stored before the loop starts, so IsScrolling is already true when the first step moves the
    // slider.
    _scrollLoop = std::make_shared<Engine::CancellationSource>();
    Engine::Forget(ScrollLoop(_scrollLoop));
}

void DropZoneHandScroller::StopScrollLoop()
{
    if (_scrollLoop)
        _scrollLoop->Cancel();
    _scrollLoop = nullptr;
}

// Each run keeps its own source by value, so it still sees its own cancellation after _scrollLoop
// has been cleared or replaced by a newer run.
Engine::Task<void> DropZoneHandScroller::ScrollLoop(std::shared_ptr<Engine::CancellationSource> stop)
{
    Engine::Ref<DropZoneHandScroller> alive(this);
    float step = _parts.ScrollChangeValueMinMax.X;
    float t = 0;
    while (alive && !stop->IsCancellationRequested())
    {
        if (!_slider)
            break;
        if (IsTargetScrollValue())
        {
            HideDraggedCardSelection();
            PlayFadeAnimation(0, false);
            // Cleared only if it still belongs to this run; a newer run's source must stay.
            if (_scrollLoop == stop)
                _scrollLoop = nullptr;
            co_return;
        }
        _slider->SetValue(_slider->Value() + step);
        // The step closes a growing share t of its gap to Y. With the defaults t rises by 0.1 /
        // 0.5 = 0.2 a pass, so the slider moves by 0.01, 0.01, 0.018, 0.0308 and so on towards
        // 0.05. The clamp keeps the step from overshooting Y once t passes 1.
        step += (_parts.ScrollChangeValueMinMax.Y - step) * std::clamp(t, 0.0f, 1.0f);
        t += _parts.ScrollChangeTime / _parts.ScrollChangeValueAcceleration;
        try
        {
            co_await Engine::Delay(_parts.ScrollChangeTime, stop->Token());
        }
        catch (const Engine::OperationCanceled&)
        {
            // A cancelled delay ends the run without touching any member, as the object may be
            // gone by now.
            co_return;
        }
    }
}

} // namespace Cindervault::GameLogic
