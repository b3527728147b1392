#pragma once

#include <string>

namespace Engine
{
class ServiceSettings;
}

namespace Cindervault::Utils::Modules
{

// The mediation service's app key and ad units, and how failed loads are retried.
struct AdsModuleParameters
{
    int AdRetryCount = 5;
    float AdRetryInterval = 5;
    std::string AppKey;
    std::string InterstitialAdId;
    std::string RewardedAdId;

    // Keys "retryCount", "retryInterval", "appKey", "interstitialAdId", "rewardedAdId" of the ads settings.
    static AdsModuleParameters Read(const Engine::ServiceSettings& settings);
};

} // namespace Cindervault::Utils::Modules
