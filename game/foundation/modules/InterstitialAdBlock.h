#pragma once

#include "game/foundation/modules/AdBlockBase.h"

namespace Cindervault::Utils::Modules
{

// An interstitial unit: its caller is answered true once the ad has been closed.
class InterstitialAdBlock final : public AdBlockBase
{
public:
    explicit InterstitialAdBlock(Engine::IAdService& adService) : AdBlockBase(adService) {}

    AdBlockBase& Initialize(const std::string& adId, Engine::SignalBus& signalBus, int retryCount,
                            float retryInterval, bool hasInternetConnection) override;
    void LoadAd() override;
    void ShowAd(std::function<void(bool)> completeAction) override;
};

} // namespace Cindervault::Utils::Modules
