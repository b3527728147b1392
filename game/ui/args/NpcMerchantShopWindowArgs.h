#pragma once

#include "game/ui/IUIWindowArgs.h"

namespace Cindervault::UI
{

// The merchant whose offers the shop shows: the seller id of the "NpcShop" rows.
class NpcMerchantShopWindowArgs : public IUIWindowArgs
{
public:
    explicit NpcMerchantShopWindowArgs(int sellerId) : _sellerId(sellerId) {}

    int SellerId() const { return _sellerId; }

private:
    int _sellerId;
};

} // namespace Cindervault::UI
