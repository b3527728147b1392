#pragma once

#include "game/foundation/modules/AdBlockBase.h"

namespace Cindervault::Utils::Modules
{

// A rewarded unit: its caller is answered, when the ad closes, with whether the service granted the reward.
class RewardedAdBlock final : public AdBlockBase
{
public:
    explicit RewardedAdBlock(Engine::IAdService& adService) : AdBlockBase(adService) {}

    AdBlockBase& Initialize(const std::string& adId, Engine::SignalBus& signalBus, int retryCount,
                            float retryInterval, bool hasInternetConnection) override;
    void LoadAd() override;
    void ShowAd(std::function<void(bool)> completeAction) override;

    bool IsRewarded() const { return _isRewarded; }

private:
    bool _isRewarded = false;
};

} // namespace Cindervault::Utils::Modules
