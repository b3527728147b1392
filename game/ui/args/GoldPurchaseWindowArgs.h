#pragma once

#include "game/ui/IUIWindowArgs.h"

#include <functional>
#include <string>

namespace Cindervault::UI
{

// The gold a purchase lacks, as a large-number string, and what to do once it is bought (the caller's
// purchase again, which then passes).
class GoldPurchaseWindowArgs : public IUIWindowArgs
{
public:
    GoldPurchaseWindowArgs(std::string requiredAmount, std::function<void()> onGoldBuySuccess)
        : RequiredAmount(std::move(requiredAmount)), OnGoldBuySuccess(std::move(onGoldBuySuccess))
    {
    }

    std::string RequiredAmount;
    std::function<void()> OnGoldBuySuccess;
};

} // namespace Cindervault::UI
