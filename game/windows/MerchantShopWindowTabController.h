/*
 * Keeps the current tab and the selector bar in step for the merchant's window. Callers set the
 * parts, await Initialize, and ask CanCloseWindow before closing; the answer comes from the buy
 * tab alone, and is yes when there is none.
 */
#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "game/data/NpcShopDatas.h"

#include <vector>

namespace Cindervault::UI
{

class MerchantShopBuyTab;
class MerchantShopWindowTab;

// The merchant's two tabs, buy and sell, with the bar under the chosen one. The window always opens on the
// buy tab.
class MerchantShopWindowTabController : public Engine::Component
{
public:
    struct Parts
    {
        Engine::Ref<MerchantShopBuyTab> BuyTab;
        Engine::Ref<MerchantShopWindowTab> SellTab;
        Engine::Ref<Engine::RectTransform> Selector;
        float SelectorAnimDuration = 0.2f;
    };

    void SetParts(Parts parts);
    const Parts& GetParts() const { return _parts; }

    // Chooses no tab if either one is missing from the parts.
    Engine::Task<void> Initialize(std::vector<Storages::Datas::NpcShopConfigData> itemsToBuy);
    bool CanCloseWindow();
    // A call for the tab already current does nothing unless isInitialization is true.
    void ChangeTab(MerchantShopWindowTab& tabToChangeTo, bool isWithAnimation, bool isInitialization);
    MerchantShopWindowTab* CurrentTab() const { return _curActiveTab.Get(); }
    void OnBuyTabClick();
    void OnSellTabClick();

private:
    void PlaySelectorMoveAnimation(float xPos);

    Parts _parts;
    Engine::Ref<MerchantShopWindowTab> _curActiveTab;
    // Anchored position read in SetParts; zero when there is no selector.
    Engine::Vec2 _selectorInitialPos{};
    Engine::Tween _selectorMoveAnim;
};

} // namespace Cindervault::UI
