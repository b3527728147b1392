/*
 * Opens the shop on the buy tab and moves between the tabs on taps. Initialize waits for the buy
 * tab's own set-up, gives the sell tab its callback and then shows the buy tab without animation.
 * Later taps go through ChangeTab, which records the chosen tab, moves the selector and tells both
 * tabs their state. SetParts has to come first, as Initialize returns at once without both tabs.
 */
#include "game/windows/MerchantShopWindowTabController.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "game/windows/MerchantShopBuyTab.h"
#include "game/windows/MerchantShopWindowTab.h"
#include "game/windows/WindowTabSelector.h"

#include <functional>

namespace Cindervault::UI
{

void MerchantShopWindowTabController::SetParts(Parts parts)
{
    _parts = std::move(parts);
    // Taken before any move: the Y is reused by each animated move, and the whole point is
    // restored by a change without animation.
    if (_parts.Selector)
        _selectorInitialPos = _parts.Selector->AnchoredPosition();
}

Engine::Task<void>
MerchantShopWindowTabController::Initialize(std::vector<Storages::Datas::NpcShopConfigData> itemsToBuy)
{
    MerchantShopBuyTab* buy = _parts.BuyTab.Get();
    MerchantShopWindowTab* sell = _parts.SellTab.Get();
    if (!buy || !sell)
        co_return;
    Engine::Ref<MerchantShopWindowTabController> self(this);
    // Named, not a temporary of the await: g++ 12 destroys such a temporary twice, and with it this Ref.
    std::function<void()> onBuyTabClick = [self]
    {
        if (self)
            self->OnBuyTabClick();
    };
    co_await buy->Initialize(onBuyTabClick, std::move(itemsToBuy));
    if (!self)
        co_return;
    sell->Initialize(
        [self]
        {
            if (self)
                self->OnSellTabClick();
        });
    // The last argument gets past the same-tab check, so the buy tab is applied again even if it
    // is still current from an earlier Initialize.
    ChangeTab(*buy, false, true);
}

bool MerchantShopWindowTabController::CanCloseWindow()
{
    return !_parts.BuyTab || _parts.BuyTab->CanCloseWindow();
}

void MerchantShopWindowTabController::OnBuyTabClick()
{
    if (_parts.BuyTab)
        ChangeTab(*_parts.BuyTab, true, false);
}

void MerchantShopWindowTabController::OnSellTabClick()
{
    if (_parts.SellTab)
        ChangeTab(*_parts.SellTab, true, false);
}

void MerchantShopWindowTabController::ChangeTab(MerchantShopWindowTab& tabToChangeTo, bool isWithAnimation,
                                                bool isInitialization)
{
    if (_curActiveTab.Get() == &tabToChangeTo && !isInitialization)
        return;
    _curActiveTab = &tabToChangeTo;
    if (isWithAnimation)
    {
        // Going from buy to sell, the buy tab gets ChangeState(false) twice and the sell tab gets
        // false, then true. An override of ChangeState must therefore bear repeated calls.
        if (_parts.BuyTab)
            _parts.BuyTab->ChangeState(false);
        if (_parts.SellTab)
            _parts.SellTab->ChangeState(false);
        PlaySelectorMoveAnimation(tabToChangeTo.SelectorPosition().X);
    }
    else if (_parts.Selector)
    {
        // A slide still running would go on moving the selector after it is put back in its first
        // place.
        _selectorMoveAnim.Kill();
        Engine::LayoutRebuilder::ForceRebuildImmediate(*_parts.Selector);
        _parts.Selector->SetAnchoredPosition(_selectorInitialPos);
    }
    if (_parts.BuyTab)
        _parts.BuyTab->ChangeState(_curActiveTab.Get() == _parts.BuyTab.Get());
    if (_parts.SellTab)
        _parts.SellTab->ChangeState(_curActiveTab.Get() == _parts.SellTab.Get());
}

void MerchantShopWindowTabController::PlaySelectorMoveAnimation(float xPos)
{
    _selectorMoveAnim.Kill();
    if (_parts.Selector)
        _selectorMoveAnim = WindowTabSelector::MoveTo(*_parts.Selector, _selectorInitialPos.Y, xPos,
                                                      _parts.SelectorAnimDuration);
}

} // namespace Cindervault::UI
