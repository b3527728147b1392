#pragma once

#include "game/foundation/GlobalEnums.h"
#include "game/windows/MerchantShopWindowTab.h"

#include <vector>

namespace Cindervault::UI
{

// The merchant's counter: the page holds the sell zone; while it is shown, a card of a kind the merchant
// buys that comes into the backpack or pouch shows its selling price.
class MerchantShopSellTab : public MerchantShopWindowTab
{
public:
    void SetSellableCardTypes(std::vector<GlobalEnums::CardType> types)
    {
        _sellableCardTypes = std::move(types);
    }

protected:
    void OnCardChangedZone(const GameEvents::CardChangedZoneSignal& signal) override;

private:
    std::vector<GlobalEnums::CardType> _sellableCardTypes;
};

} // namespace Cindervault::UI
