/*
 * Simulates ad loading and showing with timers instead of a network. A unit's LoadAd waits, then
 * reports through its handlers; ShowAd passes a placeholder to the service, which gives it to the
 * presenter or just lets its time run, and the closing answer comes back to the unit as Rewarded
 * and Closed. Every delayed step goes through After, which ties it to an alive flag of the unit or
 * service, so work whose owner is gone is dropped.
 */
#include "engine/services/LocalAdService.h"

#include "engine/async/Async.h"
#include "engine/core/Log.h"
#include "engine/services/ServiceSettings.h"

#include <algorithm>

namespace Engine
{
namespace
{

// The parameters are taken by value because the coroutine outlives the call that started it. The
// weak pointer does not prolong the owner's flag: work runs only if the flag still exists and is
// true.
Task<void> RunAfter(double seconds, std::weak_ptr<bool> alive, std::function<void()> work)
{
    co_await DelayUnscaled(seconds);
    if (auto flag = alive.lock(); flag && *flag)
        work();
}

void After(double seconds, const std::shared_ptr<bool>& alive, std::function<void()> work)
{
    Forget(RunAfter(seconds, alive, std::move(work)));
}

class LocalAdUnit final : public IAdUnit
{
public:
    LocalAdUnit(LocalAdService& service, AdFormat format, std::string adUnitId)
        : _service(service), _format(format), _adUnitId(std::move(adUnitId))
    {
    }
    // Cancels pending timers and presenter answers, whose lambdas hold a raw this.
    ~LocalAdUnit() override { *_alive = false; }

    AdFormat Format() const override { return _format; }
    const std::string& AdUnitId() const override { return _adUnitId; }
    void SetEventHandlers(AdUnitEventHandlers handlers) override { _handlers = std::move(handlers); }

    void LoadAd() override
    {
        // A repeated load is ignored without any event. This includes a load during a show, since
        // _ready stays true until Finish.
        if (_loading || _ready)
            return;
        _loading = true;
        After(_service.Config().LoadSeconds, _alive,
              [this]
              {
                  // Cleared before the handlers run, so a LoadFailed handler can call LoadAd again
                  // at once.
                  _loading = false;
                  // Tested when the wait ends, not when it starts: a load begun before
                  // initialisation succeeds if the service becomes ready within LoadSeconds.
                  if (!_service.IsInitialized())
                  {
                      if (_handlers.LoadFailed)
                          _handlers.LoadFailed(AdError{1, "the ad service is not initialised"});
                      return;
                  }
                  _ready = true;
                  if (_handlers.Loaded)
                      _handlers.Loaded(Info());
              });
    }

    bool IsAdReady() const override { return _ready && !_showing; }

    void ShowAd() override
    {
        // A second ShowAd while one is showing also lands here and gets DisplayFailed; the running
        // show is not disturbed.
        if (!IsAdReady())
        {
            After(0, _alive,
                  [this]
                  {
                      if (_handlers.DisplayFailed)
                          _handlers.DisplayFailed(Info(), AdError{2, "no ad is ready"});
                  });
            return;
        }
        _showing = true;
        std::weak_ptr<bool> alive = _alive;
        AdPlaceholder ad{_format, _adUnitId, _service.Config().PlaceholderSeconds};
        _service.Present(ad,
                         [this, alive, answered = false](bool watchedToEnd) mutable
                         {
                             auto flag = alive.lock();
                             // Accepts only the first answer, and none once the unit is gone, so a
                             // presenter that keeps the callback too long or calls it twice does
                             // no harm.
                             if (answered || !flag || !*flag)
                                 return;
                             answered = true;
                             // The events follow on the next frame, so the presenter's call never runs game
                             // code inside it.
                             After(0, _alive, [this, watchedToEnd] { Finish(watchedToEnd); });
                         });
    }

private:
    AdInfo Info() const { return AdInfo{_adUnitId, "local placeholder"}; }

    void Finish(bool watchedToEnd)
    {
        // Both flags are reset before the handlers, so a Closed handler may call LoadAd for the
        // next ad; with _ready still true that call would be ignored.
        _showing = false;
        _ready = false;
        // Closing early skips the reward but still reports Closed.
        if (_format == AdFormat::Rewarded && watchedToEnd && _handlers.Rewarded)
            _handlers.Rewarded(Info(), AdReward{"reward", 1});
        if (_handlers.Closed)
            _handlers.Closed(Info());
    }

    // The service must outlive its units: the timers check only the unit's own flag before they
    // use this reference.
    LocalAdService& _service;
    AdFormat _format;
    std::string _adUnitId;
    AdUnitEventHandlers _handlers;
    bool _loading = false;
    bool _ready = false;
    bool _showing = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace

LocalAdService::Settings LocalAdService::Settings::Read(const ServiceSettings& settings)
{
    Settings result;
    // Negative times become zero, so -1 means the next step comes without a wait; a missing key
    // keeps the default.
    result.LoadSeconds = std::max(0.0, settings.GetDouble("localLoadSeconds", result.LoadSeconds));
    result.PlaceholderSeconds =
        std::max(0.0, settings.GetDouble("localPlaceholderSeconds", result.PlaceholderSeconds));
    return result;
}

LocalAdService::LocalAdService() : LocalAdService(Settings{}) {}

LocalAdService::LocalAdService(Settings settings) : _settings(settings) {}

LocalAdService::~LocalAdService()
{
    *_alive = false;
}

void LocalAdService::ValidateIntegration()
{
    Log::Info("Ads: local placeholder ads; no mediation network is linked into this build");
}

void LocalAdService::Initialize(const std::string& appKey, std::function<void()> onInitialized,
                                std::function<void(const AdError&)> onFailed)
{
    // Even a missing app key is reported later through onFailed, so neither callback runs inside
    // Initialize.
    After(0, _alive,
          [this, appKey, onInitialized = std::move(onInitialized), onFailed = std::move(onFailed)]
          {
              if (appKey.empty())
              {
                  if (onFailed)
                      onFailed(AdError{3, "no app key is set"});
                  return;
              }
              _initialized = true;
              if (onInitialized)
                  onInitialized();
          });
}

std::unique_ptr<IAdUnit> LocalAdService::CreateAdUnit(AdFormat format, const std::string& adUnitId)
{
    return std::make_unique<LocalAdUnit>(*this, format, adUnitId);
}

void LocalAdService::Present(const AdPlaceholder& ad, std::function<void(bool)> closed)
{
    if (_presenter)
    {
        _presenter(ad, std::move(closed));
        return;
    }
    // With no one to close it early, the placeholder counts as watched to the end, and a rewarded
    // unit pays out after ad.Seconds.
    After(ad.Seconds, _alive, [closed = std::move(closed)] { closed(true); });
}

} // namespace Engine
