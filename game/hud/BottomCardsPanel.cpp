/*
 * Fills one drop zone per tab with card views made from the saved inventory, then keeps the rows,
 * the saved containers and the tab headers in step. Saved cards flow through FillZone into a zone,
 * either once in Initialize or again in RebuildZone after a forced removal; a card moved between
 * zones flows the other way, through OnCardChangedZone into the save. Layout and scrolling hang
 * off the open tab: RebuildContent sizes the row and UpdateScrollValue places it, using a slider
 * position remembered per zone. Inject has to come before Activate, which Initialize and Show call
 * themselves. Much of the work spans frames, so coroutines check that the panel or zone still
 * exists after waiting.
 */
#include "game/hud/BottomCardsPanel.h"

#include "engine/async/Async.h"
#include "engine/async/Scheduler.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "game/battle/cards/CardBase.h"
#include "game/battle/cards/CardsPoolManager.h"
#include "game/foundation/EnumExtensions.h"
#include "game/foundation/signals/CardSignals.h"
#include "game/foundation/signals/PlayerSignals.h"
#include "game/foundation/signals/UISignals.h"
#include "game/player/cards/InventorySaveDataExtensions.h"
#include "game/player/cards/PlayerCards.h"
#include "game/ui/ClickBinding.h"
#include "game/ui/UIManager.h"
#include "game/ui/args/BottomCardsPanelArgs.h"

#include <algorithm>

namespace Cindervault::UI
{

using GlobalEnums::DropZoneType;
using Inventory = SaveLoadLogic::InventorySaveDataExtensions;

namespace
{
// Room at either end of a long row, so its last card clears the scroll areas' edges.
constexpr float RowMargin = 40;
} // namespace

void BottomCardsPanel::Inject(Engine::Container& container)
{
    _signalBus = &container.Resolve<Engine::SignalBus>();
    _cardsPoolManager = &container.Resolve<GameLogic::Cards::CardsPoolManager>();
    _playerCards = &container.Resolve<GameLogic::Player::PlayerCards>();
    _uiManager = &container.Resolve<UIManager>();
    // A second Inject refreshes the service pointers above but keeps the existing subscriptions,
    // so a signal is not handled twice.
    if (!_subscriptions.Empty())
        return;
    _subscriptions.Add(_signalBus->SubscribeScoped<GameEvents::CardForceRemovedSignal>(
        [this](const GameEvents::CardForceRemovedSignal& signal)
        { Engine::Forget(OnCardForceRemoved(signal.ParentDropZone)); }));
    _subscriptions.Add(_signalBus->SubscribeScoped<GameEvents::DropZoneMaxCardsChangedSignal>(
        [this](const GameEvents::DropZoneMaxCardsChangedSignal& signal)
        { OnMaxCardsChanged(signal.DropZone); }));
    _subscriptions.Add(_signalBus->SubscribeScoped<GameEvents::PlayerPerkChangedSignal>(
        [this](const GameEvents::PlayerPerkChangedSignal& signal)
        {
            // A perk that belongs to no container maps to None and is ignored. For the others the
            // header refresh does the real work: UpdateCardsCount compares the perk's value with
            // the stored bonus slots and announces a changed capacity.
            const DropZoneType zone = Utils::EnumExtensions::ToZoneType(signal.PerkType);
            if (auto* tabs = _parts.TabController.Get();
                tabs && zone != DropZoneType::None && tabs->IsBottomPanelZone(zone))
                tabs->UpdateTab(zone);
        }));
}

void BottomCardsPanel::OnEnable()
{
    Activate();
}

void BottomCardsPanel::Activate()
{
    // What the panel sets up when it first comes alive. The manager builds it out of sight and fills it
    // before its first show, so the fill and the show each make sure of it as well.
    if (_isActivated || !_signalBus)
        return;
    // Set only after the guard above has passed, so an enable that comes before Inject leaves the
    // panel unactivated and a later call can still do the setup.
    _isActivated = true;
    if (auto* slider = _parts.Slider.Get())
    {
        Engine::Ref<BottomCardsPanel> self(this);
        slider->OnValueChanged.AddListener(
            [self](float value)
            {
                if (!self)
                    return;
                if (auto* scroll = self->_parts.ScrollRect.Get())
                    scroll->SetHorizontalNormalizedPosition(value);
                // Dragging the slider stores the position under the open tab's zone, which is what
                // lets each tab return to its own place when it is reopened.
                if (auto* zone = self->_currentDropZoneController.Get())
                    self->_sliderValues[zone->DropZoneType()] = value;
            });
    }
    // Kept in a separate set because it starts with activation, while the subscriptions made in
    // Inject work even before the panel has been enabled.
    _activeSubscriptions.Add(_signalBus->SubscribeScoped<GameEvents::CardChangedZoneSignal>(
        [this](const GameEvents::CardChangedZoneSignal& signal)
        { Engine::Forget(OnCardChangedZone(signal.InitialZoneType, signal.DropZoneType)); }));
    BindClick(_parts.HidePanelButton.Get(), *this, &BottomCardsPanel::OnHideClicked);
    if (auto* tabs = _parts.TabController.Get())
    {
        // The headers learn their zone types here and the rows are closed, so this has to precede
        // any ShowTab, SelectTab or fill.
        tabs->Initialize();
        Engine::Ref<BottomCardsPanel> self(this);
        tabs->OnTabChanged.AddListener(
            [self]
            {
                if (self)
                    self->OnTabChanged();
            });
    }
    RebuildContent();
}

void BottomCardsPanel::OnDestroy()
{
    // The signal handlers capture a bare this, so they must be gone before the panel is. The
    // slider and tab listeners hold a Ref and check it instead.
    _subscriptions.Clear();
    _activeSubscriptions.Clear();
}

void BottomCardsPanel::RebuildContent()
{
    auto* scroll = _parts.ScrollRect.Get();
    Engine::RectTransform* content = scroll ? scroll->Content() : nullptr;
    if (!content)
        return;
    // The row is as wide as the open tab's cards need and at least as wide as its window: a few cards sit
    // in the middle, a long row scrolls.
    const float viewportWidth = scroll->Viewport() ? scroll->Viewport()->Rect().W : content->Rect().W;
    // Starts from the window's width, so the row can grow beyond it but not shrink below it. With
    // a window of 800, cards needing 700 give 700 + 80 = 780 and the width stays 800; cards
    // needing 900 give 980 and the row scrolls.
    float width = viewportWidth;
    if (auto* tabs = _parts.TabController.Get())
        for (const auto& tab : tabs->Tabs())
            if (auto* zone = tab.TabZoneController.Get();
                zone && tab.TabContent && tab.TabContent->ActiveSelf())
            {
                Engine::GameObject& row = zone->DropZoneRoot();
                // The preferred size is read right after this, so the row is laid out first;
                // otherwise the measure could miss cards just added or removed.
                Engine::LayoutRebuilder::ForceRebuildImmediate(row.Transform());
                width = std::max(width, Engine::LayoutUtility::GetPreferredSize(row, 0) + 2 * RowMargin);
            }
    content->SetSizeDelta({width, content->SizeDelta().Y});
    // Zones of closed tabs get the same width as the open one, although only the open tab's cards
    // were measured. Opening another tab runs this method again through OnTabChanged.
    if (auto* tabs = _parts.TabController.Get())
        for (const auto& tab : tabs->Tabs())
            if (auto* zone = tab.TabZoneController.Get())
                zone->Transform().SetSizeDelta({width, zone->Transform().SizeDelta().Y});
    Engine::LayoutRebuilder::ForceRebuildImmediate(*content);
}

// Makes a view for each saved card and adds it to the zone in saved order. The result is true when
// the whole container was walked, also when there is no container or it is empty, and false when
// the fill stopped early: the zone is gone, a view could not be made, or isStale reported a newer
// request.
Engine::Task<bool> BottomCardsPanel::FillZone(GameLogic::DropZoneController& zone, DropZoneType type,
                                              const std::function<bool()>& isStale)
{
    auto* saved = Inventory::GetContainerCards(_playerCards->GetInventorySaveData(), type);
    if (!saved)
        co_return true;
    const auto cards = *saved; // the list may change while the views are made
    Engine::Ref<GameLogic::DropZoneController> alive(&zone);
    for (const auto& card : cards)
    {
        // Empty entries in the saved list are skipped and do not count as missing views.
        if (!card)
            continue;
        GameLogic::Cards::CardBase* view = nullptr;
        std::string failure;
        try
        {
            // A throw and a null result end in the same branch below; the failure text stays empty
            // when the pool simply returned nothing.
            view = co_await _cardsPoolManager->GetCard(card->CardType);
        }
        catch (const std::exception& error)
        {
            failure = error.what();
        }
        if (!alive)
            co_return false;
        if (!view)
        {
            // The row would miss this card, so the tab stops mirroring the saved container: a later move in
            // it must not save the row over the cards it does not show.
            _incompleteTabs.insert(type);
            Engine::Log::Warning(
                "[BottomCardsPanel] No card view for {0} {1} ({2}); the {3} tab is not saved from",
                GlobalEnums::ToString(card->CardType), card->CardId, failure, GlobalEnums::ToString(type));
            co_return false;
        }
        // Tested after the wait for the view and before it joins the row, so an outdated view goes
        // straight back to the pool. Views added earlier in this pass are left for RebuildZone,
        // which clears the zone before it fills again. Initialize passes an empty function, which
        // skips the test.
        if (isStale && isStale())
        {
            // A newer rebuild of this zone is waiting: this view belongs to an older state.
            _cardsPoolManager->ReturnCard(view);
            co_return false;
        }
        zone.AddCard(view->Transform());
        co_await view->Initialize(card->CardId, &zone);
        if (!alive)
            co_return false;
    }
    co_return true;
}

Engine::Task<void> BottomCardsPanel::Initialize()
{
    if (_isInitialized || !_playerCards || !_parts.TabController)
        co_return;
    // Raised before the first wait, so a second call made while the zones are still filling
    // returns at once instead of adding every card twice.
    _isInitialized = true;
    Activate();
    Engine::Ref<BottomCardsPanel> self(this);
    auto& inventory = _playerCards->GetInventorySaveData();
    for (const DropZoneType type : _parts.TabController->GetTabsDropZoneTypes())
    {
        auto* zone = _parts.TabController->GetTabDropZoneControllerByType(type);
        if (!zone)
            continue;
        // The capacity is set before the cards go in, so the zone already has its saved limit when
        // the first view is added.
        zone->SetMaxCardsAmount(Inventory::GetContainerMaxCards(inventory, type));
        const bool filled = co_await FillZone(*zone, type, {});
        if (!self)
            co_return;
        if (!filled)
            break;
    }
    for (auto& scroller : _parts.Scrolls)
        if (scroller)
            scroller->Initialize();
    co_await Engine::NextFrame();
    if (!self)
        co_return;
    const auto types = _parts.TabController->GetTabsDropZoneTypes();
    // Selecting fires OnTabChanged, which sets the current zone, sizes the row and restores the
    // slider.
    if (!types.empty())
        _parts.TabController->SelectTab(types.front());
}

// Missing args mean a default BottomCardsPanelArgs, while args of another type are logged and the
// panel is not shown. Headers are hidden first and then switched on one by one, so the strip ends
// up with exactly the requested tabs that exist, the first of them open.
Engine::Task<void> BottomCardsPanel::Show(UIWindowArgsPtr args)
{
    std::shared_ptr<const BottomCardsPanelArgs> typed;
    if (args)
    {
        typed = std::dynamic_pointer_cast<const BottomCardsPanelArgs>(args);
        if (!typed)
        {
            Engine::Log::Error("[BottomCardsPanel] Wrong args! {0}", typeid(*args).name());
            co_return;
        }
    }
    else
        typed = std::make_shared<BottomCardsPanelArgs>();
    Activate();
    Engine::Ref<BottomCardsPanel> self(this);
    auto* tabs = _parts.TabController.Get();
    if (tabs)
    {
        // This also forgets the open tab. Without that, selecting the tab that was open last time
        // would count as no change and its row would stay hidden.
        tabs->HideAllTabs();
        co_await Engine::NextFrame();
        if (!self)
            co_return;
        for (const DropZoneType type : typed->TabsToShow)
            tabs->ShowTab(type);
        co_await Engine::NextFrame();
        if (!self)
            co_return;
        if (!typed->TabsToShow.empty())
            tabs->SelectTab(typed->TabsToShow.front());
    }
    // Selecting a tab has already sized the row, but with an empty TabsToShow nothing is selected,
    // and this call is the one that lays the content out.
    RebuildContent();
    for (auto& scroller : _parts.Scrolls)
        if (scroller)
            scroller->OnPanelShow();
    SetPanelHideButtonVisible(typed->IsCloseEnabled);
    // The row can be scrolled only once the panel is up and laid out: the open tab takes its remembered
    // place in the first frame of the show.
    Engine::Forget(RestoreScrollNextFrame());
    co_await ShowBase(std::move(args));
}

Engine::Task<void> BottomCardsPanel::RestoreScrollNextFrame()
{
    Engine::Ref<BottomCardsPanel> self(this);
    co_await Engine::NextFrame();
    if (self)
        UpdateScrollValue(true);
}

Engine::Task<void> BottomCardsPanel::Hide()
{
    for (auto& scroller : _parts.Scrolls)
        if (scroller)
            scroller->OnPanelHide();
    co_await HideBase();
}

Engine::Task<void> BottomCardsPanel::HideSilent()
{
    for (auto& scroller : _parts.Scrolls)
        if (scroller)
            scroller->OnPanelHide();
    co_await UIPanel::HideSilent();
}

void BottomCardsPanel::SetPanelHideButtonVisible(bool isVisible)
{
    if (auto* button = _parts.HidePanelButton.Get())
        button->Object().SetActive(isVisible);
}

void BottomCardsPanel::OfferTabFor(GlobalEnums::CardType cardType)
{
    if (auto* tabs = _parts.TabController.Get())
        tabs->OpenTabFor(cardType);
}

// Looks the zone up without inserting it, which keeps the method const. A zone with no stored
// position gets 0.5, the middle of the row.
float BottomCardsPanel::RememberedSliderValue(DropZoneType type) const
{
    const auto it = _sliderValues.find(type);
    return it != _sliderValues.end() ? it->second : 0.5f;
}

// The current zone has to change before the other two calls, since UpdateScrollValue reads and
// writes the remembered position under that zone.
void BottomCardsPanel::OnTabChanged()
{
    if (auto* tabs = _parts.TabController.Get())
        _currentDropZoneController = tabs->CurrentTabZoneController();
    RebuildContent();
    UpdateScrollValue(true);
}

// With isCachedValue the slider jumps to the zone's remembered position, as after a tab change.
// Without it the slider keeps its present value, as after a card was moved, and the row is put
// back there because its width may have changed.
void BottomCardsPanel::UpdateScrollValue(bool isCachedValue)
{
    auto* zone = _currentDropZoneController.Get();
    auto* slider = _parts.Slider.Get();
    if (!zone || !slider)
        return;
    // The slider appears from the threshold upwards: with the default of 3, two cards hide it and
    // three show it.
    slider->Object().SetActive(zone->CardsCount >= _scrollerActiveCardsCount);
    // Set without notifying, so the slider's listener does not run; the scroll position and the
    // remembered value are written below instead.
    if (isCachedValue)
        slider->SetValueWithoutNotify(RememberedSliderValue(zone->DropZoneType()));
    if (auto* scroll = _parts.ScrollRect.Get())
        scroll->SetHorizontalNormalizedPosition(slider->Value());
    _sliderValues[zone->DropZoneType()] = slider->Value();
}

void BottomCardsPanel::OnHideClicked()
{
    // Hidden at once, so the button cannot be pressed again while the panel is closing. The next
    // Show sets it from its args.
    SetPanelHideButtonVisible(false);
    Engine::Forget(_uiManager->HidePanel(GlobalEnums::PanelType::BottomCardsPanel));
    _signalBus->Fire(GameEvents::HidePanelButtonPressedSignal(GlobalEnums::PanelType::BottomCardsPanel));
}

Engine::Task<void> BottomCardsPanel::OnCardChangedZone(DropZoneType from, DropZoneType to)
{
    auto* tabs = _parts.TabController.Get();
    if (!tabs)
        co_return;
    const bool fromTab = tabs->IsBottomPanelZone(from);
    const bool toTab = tabs->IsBottomPanelZone(to);
    if (!fromTab && !toTab)
        co_return;
    // Both containers are saved before any waiting. A card dropped back into its own zone has from
    // equal to to, and the second check keeps that container from being saved twice.
    if (fromTab && !_incompleteTabs.contains(from))
        _playerCards->RefreshInventoryCards(from);
    if (toTab && to != from && !_incompleteTabs.contains(to))
        _playerCards->RefreshInventoryCards(to);
    RebuildContent();
    Engine::Ref<BottomCardsPanel> self(this);
    co_await Engine::NextFrame();
    if (!self)
        co_return;
    UpdateScrollValue(false);
    // Either zone may lie outside the strip; UpdateTab does nothing for a zone without a tab.
    tabs->UpdateTab(from);
    tabs->UpdateTab(to);
}

Engine::Task<void> BottomCardsPanel::OnCardForceRemoved(DropZoneType zone)
{
    auto* tabs = _parts.TabController.Get();
    if (!tabs || !tabs->IsBottomPanelZone(zone))
        co_return;
    // Counted before the check below, so a request that arrives during a rebuild is still seen by
    // the running one.
    ++_rebuildRequests[zone];
    // One rebuild of a zone at a time: the running one notices the newer request and builds again.
    if (_isRebuilding[zone])
        co_return;
    _isRebuilding[zone] = true;
    co_await RebuildZone(zone);
}

Engine::Task<void> BottomCardsPanel::RebuildZone(DropZoneType type)
{
    Engine::Ref<BottomCardsPanel> self(this);
    auto* tabs = _parts.TabController.Get();
    for (;;)
    {
        // The number is taken before the saved cards are read. If it is 1 here and another removal
        // raises it to 2 during the fill, the fill stops as stale, 1 no longer equals 2, and the
        // loop clears the zone and starts again.
        const int request = _rebuildRequests[type];
        // Each pass gives the tab a fresh chance to be saved from; FillZone marks it again if a
        // view is still missing.
        _incompleteTabs.erase(type);
        auto* zone = tabs->GetTabDropZoneControllerByType(type);
        if (zone)
            zone->ClearAllCards();
        tabs->UpdateTab(type);
        bool done = true;
        if (zone)
            done = co_await FillZone(*zone, type,
                                     [this, type, request] { return _rebuildRequests[type] != request; });
        if (!self)
            co_return;
        // The request number alone decides whether to go round again. A fill that stopped for a
        // missing view is not retried until another removal asks for it.
        if (_rebuildRequests[type] == request)
            break;
        (void)done;
    }
    _isRebuilding[type] = false;
    RebuildContent();
    UpdateScrollValue(false);
    OnMaxCardsChanged(type);
}

// Copies the saved capacity into the zone and then refreshes the header. That refresh can raise
// the signal that leads here, but only while the stored bonus differs from the perk's value, so
// the exchange settles.
void BottomCardsPanel::OnMaxCardsChanged(DropZoneType zone)
{
    auto* tabs = _parts.TabController.Get();
    if (!tabs)
        return;
    if (auto* tabZone = tabs->GetTabDropZoneControllerByType(zone))
    {
        tabZone->SetMaxCardsAmount(
            Inventory::GetContainerMaxCards(_playerCards->GetInventorySaveData(), zone));
        tabs->UpdateTab(zone);
    }
}

} // namespace Cindervault::UI
