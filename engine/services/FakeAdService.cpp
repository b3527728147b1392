/*
 * Stands in for an ad service in tests, with nothing happening until the test asks for it.
 * Initialize only stores its callbacks, which CompleteInitialization later answers. The units
 * record calls, and the test fires their events through the Raise methods, which skip handlers
 * that aren't set.
 */
#include "engine/services/FakeAdService.h"

#include <utility>

namespace Engine
{

void FakeAdUnit::RaiseLoaded()
{
    Ready = true;
    if (Handlers.Loaded)
        Handlers.Loaded(Info());
}

void FakeAdUnit::RaiseLoadFailed(const std::string& message)
{
    Ready = false;
    if (Handlers.LoadFailed)
        Handlers.LoadFailed(AdError{1, message});
}

void FakeAdUnit::RaiseDisplayFailed(const std::string& message)
{
    if (Handlers.DisplayFailed)
        Handlers.DisplayFailed(Info(), AdError{2, message});
}

void FakeAdUnit::RaiseRewarded()
{
    if (Handlers.Rewarded)
        Handlers.Rewarded(Info(), AdReward{"reward", 1});
}

void FakeAdUnit::RaiseClosed()
{
    Ready = false;
    if (Handlers.Closed)
        Handlers.Closed(Info());
}

FakeAdService::~FakeAdService() = default;

void FakeAdService::Initialize(const std::string& appKey, std::function<void()> onInitialized,
                               std::function<void(const AdError&)> onFailed)
{
    InitializeAppKeys.push_back(appKey);
    _onInitialized = std::move(onInitialized);
    _onFailed = std::move(onFailed);
}

bool FakeAdService::CompleteInitialization(bool success, const std::string& error)
{
    // Both callbacks are taken out before either runs, so one that calls Initialize again leaves
    // its new pair in place, and a second completion without a new Initialize returns false.
    auto onInitialized = std::exchange(_onInitialized, {});
    auto onFailed = std::exchange(_onFailed, {});
    if (!onInitialized && !onFailed)
        return false;
    if (success && onInitialized)
        onInitialized();
    else if (!success && onFailed)
        onFailed(AdError{3, error});
    return true;
}

std::unique_ptr<IAdUnit> FakeAdService::CreateAdUnit(AdFormat format, const std::string& adUnitId)
{
    auto unit = std::make_unique<FakeAdUnit>(format, adUnitId);
    // Units keeps a plain pointer while the caller owns the unit.
    Units.push_back(unit.get());
    return unit;
}

FakeAdUnit* FakeAdService::Unit(AdFormat format) const
{
    // With several units of one format, the oldest wins.
    for (auto* unit : Units)
        if (unit->Format() == format)
            return unit;
    return nullptr;
}

} // namespace Engine
