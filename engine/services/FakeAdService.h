#pragma once

#include "engine/services/IAdService.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Engine
{

// Scriptable ad unit for tests: the test sets Ready and raises the events.
class FakeAdUnit final : public IAdUnit
{
public:
    FakeAdUnit(AdFormat format, std::string adUnitId) : _format(format), _adUnitId(std::move(adUnitId)) {}

    AdFormat Format() const override { return _format; }
    const std::string& AdUnitId() const override { return _adUnitId; }
    void SetEventHandlers(AdUnitEventHandlers handlers) override { Handlers = std::move(handlers); }
    void LoadAd() override { ++LoadCalls; }
    bool IsAdReady() const override { return Ready; }
    void ShowAd() override { ++ShowCalls; }

    // Sets Ready first, as a real unit is ready by the time it reports the load.
    void RaiseLoaded();
    void RaiseLoadFailed(const std::string& message = "no fill");
    void RaiseDisplayFailed(const std::string& message = "display failed");
    void RaiseRewarded();
    // Clears Ready first.
    void RaiseClosed();

    bool Ready = false;
    int LoadCalls = 0;
    int ShowCalls = 0;
    AdUnitEventHandlers Handlers;

private:
    AdInfo Info() const { return AdInfo{_adUnitId, "fake"}; }
    AdFormat _format;
    std::string _adUnitId;
};

// Scriptable mediation service: Initialize waits for the test to complete it.
class FakeAdService final : public IAdService
{
public:
    ~FakeAdService() override;

    void ValidateIntegration() override { ++ValidateCalls; }
    void Initialize(const std::string& appKey, std::function<void()> onInitialized,
                    std::function<void(const AdError&)> onFailed) override;
    void SetConsent(bool granted) override { Consent = granted; }
    void SetMetaData(const std::string& key, const std::string& value) override { MetaData[key] = value; }
    std::unique_ptr<IAdUnit> CreateAdUnit(AdFormat format, const std::string& adUnitId) override;

    // Answers the last Initialize; false when none waits.
    bool CompleteInitialization(bool success, const std::string& error = "init failed");

    // The units made so far, in creation order; valid while their owner keeps them.
    FakeAdUnit* Unit(AdFormat format) const;

    int ValidateCalls = 0;
    std::vector<std::string> InitializeAppKeys;
    bool Consent = false;
    std::map<std::string, std::string> MetaData;
    std::vector<FakeAdUnit*> Units;

private:
    std::function<void()> _onInitialized;
    std::function<void(const AdError&)> _onFailed;
};

} // namespace Engine
