/*
 * Gives callers one entry point whether or not ads exist, handing the callback to the module or
 * answering it on the spot.
 */
#include "game/foundation/modules/RewardedAd.h"

#include "game/foundation/ModuleEnums.h"
#include "game/foundation/modules/AdsModule.h"

namespace Cindervault::Utils::Modules
{

void ShowRewardedAdOrFail(AdsModule* ads, std::function<void(bool isSuccess)> onComplete)
{
    if (ads)
        ads->ShowAd(AdPoolType::RewardedAd, std::move(onComplete));
    else if (onComplete)
        onComplete(false);
}

} // namespace Cindervault::Utils::Modules
