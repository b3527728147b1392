/*
 * Reads the ad settings, with the struct's own initial values as defaults for the retry numbers.
 */
#include "game/foundation/modules/AdsModuleParameters.h"

#include "engine/core/Log.h"
#include "engine/services/ServiceSettings.h"

#include <algorithm>

namespace Cindervault::Utils::Modules
{

AdsModuleParameters AdsModuleParameters::Read(const Engine::ServiceSettings& settings)
{
    AdsModuleParameters parameters;
    // A negative count becomes 0, which means no retries after a failed load.
    parameters.AdRetryCount = std::max(0, settings.GetInt("retryCount", parameters.AdRetryCount));
    const double interval = settings.GetDouble("retryInterval", parameters.AdRetryInterval);
    // An interval of 0 or less would let retries follow each other without a pause, so the default
    // of 5 stays and a warning is logged.
    if (interval > 0)
        parameters.AdRetryInterval = static_cast<float>(interval);
    else
        Engine::Log::Warning("Ads settings: \"retryInterval\" must be above zero; using {}",
                             parameters.AdRetryInterval);
    parameters.AppKey = settings.GetString("appKey");
    parameters.InterstitialAdId = settings.GetString("interstitialAdId");
    parameters.RewardedAdId = settings.GetString("rewardedAdId");
    return parameters;
}

} // namespace Cindervault::Utils::Modules
