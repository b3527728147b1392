#pragma once

#include "engine/di/IInitializable.h"
#include "engine/signals/ScopedSubscription.h"
#include "game/foundation/ModuleEnums.h"
#include "game/foundation/modules/AdsModuleParameters.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace Engine
{
class Container;
class IAdService;
class SignalBus;
struct AdError;
} // namespace Engine

namespace Cindervault::Utils
{
class InternetConnectionChecker;
}

namespace Cindervault::Utils::Modules
{

class AdBlockBase;

// Starts the ad mediation service, keeps a rewarded and an interstitial unit loaded and shows the first
// ready one, the rewarded unit first.
class AdsModule final : public Engine::IInitializable
{
public:
    explicit AdsModule(AdsModuleParameters parameters);
    ~AdsModule() override;
    AdsModule(const AdsModule&) = delete;
    AdsModule& operator=(const AdsModule&) = delete;

    void Inject(Engine::Container& container);

    void Initialize() override;

    // completeAction hears true only when the ad ran to its reward; false at once when no unit can show.
    void ShowAd(AdPoolType adPoolType, std::function<void(bool)> completeAction);

    bool IsInitialized() const { return _isInitialized; }
    // The pool's units in preference order; empty for a pool that does not exist.
    std::vector<const AdBlockBase*> Pool(AdPoolType adPoolType) const;

private:
    void OnInitialized();
    void OnInitializationFailed(const Engine::AdError& error);
    void CreateAdBlocks();

    AdsModuleParameters _parameters;
    std::map<AdPoolType, std::vector<AdBlockBase*>> _adsPool;
    std::vector<std::unique_ptr<AdBlockBase>> _adBlocks;
    bool _isInitialized = false;
    bool _isInitializing = false;

    Engine::SignalBus* _signalBus = nullptr;
    InternetConnectionChecker* _internetConnectionChecker = nullptr;
    Engine::IAdService* _adService = nullptr;
    Engine::ScopedSubscription _internetSubscription;
    // The service keeps our callbacks until it answers; they check this first.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Cindervault::Utils::Modules
