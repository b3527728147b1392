#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Engine
{

enum class AdFormat
{
    Interstitial,
    Rewarded
};

struct AdInfo
{
    std::string AdUnitId;
    std::string AdNetwork;
};

struct AdError
{
    int Code = 0;
    std::string Message;
};

struct AdReward
{
    std::string Name;
    int Amount = 0;
};

// A unit's events. They arrive on the main thread, never inside the call that caused them.
struct AdUnitEventHandlers
{
    std::function<void(const AdInfo&)> Loaded;
    std::function<void(const AdError&)> LoadFailed;
    std::function<void(const AdInfo&, const AdError&)> DisplayFailed;
    std::function<void(const AdInfo&)> Closed;
    // Rewarded units only; comes before Closed.
    std::function<void(const AdInfo&, const AdReward&)> Rewarded;
};

// One ad unit of the mediation service.
class IAdUnit
{
public:
    virtual ~IAdUnit() = default;
    virtual AdFormat Format() const = 0;
    virtual const std::string& AdUnitId() const = 0;
    // Replaces every earlier handler.
    virtual void SetEventHandlers(AdUnitEventHandlers handlers) = 0;
    virtual void LoadAd() = 0;
    virtual bool IsAdReady() const = 0;
    // A unit that is not ready answers with DisplayFailed.
    virtual void ShowAd() = 0;
};

// The advertisement mediation service.
class IAdService
{
public:
    virtual ~IAdService() = default;

    // A diagnostic of the set-up; logs what it finds.
    virtual void ValidateIntegration() = 0;
    // Exactly one of the two callbacks is called, later, on the main thread; both are then dropped.
    virtual void Initialize(const std::string& appKey, std::function<void()> onInitialized,
                            std::function<void(const AdError&)> onFailed) = 0;
    virtual void SetConsent(bool granted) = 0;
    virtual void SetMetaData(const std::string& key, const std::string& value) = 0;
    virtual std::unique_ptr<IAdUnit> CreateAdUnit(AdFormat format, const std::string& adUnitId) = 0;
};

} // namespace Engine
