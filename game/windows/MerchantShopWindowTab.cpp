/*
 * Switches a tab between its chosen and unchosen look, fades its page in or out, and hands card
 * zone changes to OnCardChangedZone while the component is enabled. A tap on the button changes
 * nothing here: it runs the stored callback, and whoever set that callback is expected to call
 * ChangeState.
 */
#include "game/windows/MerchantShopWindowTab.h"

#include "engine/di/Container.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/UiTweens.h"
#include "game/foundation/signals/CardSignals.h"
#include "game/ui/ClickBinding.h"

namespace Cindervault::UI
{

void MerchantShopWindowTab::SetTabParts(TabParts parts)
{
    _tabParts = std::move(parts);
    BindClick(_tabParts.TabButton.Get(), *this, &MerchantShopWindowTab::OnTabButtonClick);
}

void MerchantShopWindowTab::Inject(Engine::Container& container)
{
    _signalBus = &container.Resolve<Engine::SignalBus>();
    // On an object that is already active, OnEnable may have run before the bus was known and
    // returned without subscribing, so it is called again here. Its check for a live subscription
    // keeps the two calls from subscribing twice.
    if (Object().ActiveInHierarchy())
        OnEnable();
}

void MerchantShopWindowTab::OnEnable()
{
    if (!_signalBus || _zoneSubscription.IsActive())
        return;
    _zoneSubscription = _signalBus->SubscribeScoped<GameEvents::CardChangedZoneSignal>(
        [this](const GameEvents::CardChangedZoneSignal& signal) { OnCardChangedZone(signal); });
}

void MerchantShopWindowTab::OnDisable()
{
    _zoneSubscription.Reset();
}

void MerchantShopWindowTab::OnTabButtonClick()
{
    if (_onTabClick)
        _onTabClick();
}

Engine::Vec2 MerchantShopWindowTab::SelectorPosition() const
{
    return _tabParts.SelectorAnchor ? _tabParts.SelectorAnchor->WorldPosition() : Transform().WorldPosition();
}

void MerchantShopWindowTab::ChangeState(bool isActive)
{
    // A fade-out left running would switch the page off when it ends, even if this call has just
    // shown it, so the old fade is finished first.
    _tabFadeAnim.Complete();
    if (_tabParts.ActiveContainer)
        _tabParts.ActiveContainer->SetActive(isActive);
    if (_tabParts.DisabledContainer)
        _tabParts.DisabledContainer->SetActive(!isActive);
    Engine::GameObject* page = _tabParts.TabContent.Get();
    Engine::CanvasGroup* fade = _tabParts.FadeGroup.Get();
    if (!page)
        return;
    if (!isActive)
    {
        if (!fade || _tabParts.TabFadeAnimDuration <= 0)
        {
            page->SetActive(false);
            return;
        }
        // The page may be destroyed before the fade ends, so the handler holds a Ref and checks
        // it.
        Engine::Ref<Engine::GameObject> target(page);
        _tabFadeAnim = Engine::UiTweens::DoFade(*fade, 0, _tabParts.TabFadeAnimDuration)
                           .OnComplete(
                               [target]
                               {
                                   if (target)
                                       target->SetActive(false);
                               });
        return;
    }
    page->SetActive(true);
    if (!fade)
        return;
    fade->SetAlpha(0);
    if (_tabParts.TabFadeAnimDuration <= 0)
        fade->SetAlpha(1);
    else
        _tabFadeAnim = Engine::UiTweens::DoFade(*fade, 1, _tabParts.TabFadeAnimDuration);
}

} // namespace Cindervault::UI
