#pragma once

#include "engine/services/IAdService.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Engine
{

class ServiceSettings;

// What the player is shown in place of an advertisement.
struct AdPlaceholder
{
    AdFormat Format = AdFormat::Interstitial;
    std::string AdUnitId;
    // How long the placeholder runs; a rewarded one earns its reward when it has run that long.
    double Seconds = 3;
};

// The desktop stand-in for ad mediation: units load after a short wait and "show" an in-game placeholder
// through a presenter the game installs. The player may close it at any time; a rewarded placeholder
// closed before its time is up earns nothing.
class LocalAdService final : public IAdService
{
public:
    struct Settings
    {
        double LoadSeconds = 0.5;
        double PlaceholderSeconds = 3;

        // Keys "localLoadSeconds" and "localPlaceholderSeconds" of the ads settings.
        static Settings Read(const ServiceSettings& settings);
    };

    // Shows the placeholder and calls closed exactly once, with whether it ran its full time.
    using Presenter =
        std::function<void(const AdPlaceholder& ad, std::function<void(bool watchedToEnd)> closed)>;

    LocalAdService();
    explicit LocalAdService(Settings settings);
    ~LocalAdService() override;

    // Without a presenter (headless runs) the placeholder simply runs its time on unscaled game time.
    void SetPresenter(Presenter presenter) { _presenter = std::move(presenter); }

    void ValidateIntegration() override;
    void Initialize(const std::string& appKey, std::function<void()> onInitialized,
                    std::function<void(const AdError&)> onFailed) override;
    void SetConsent(bool granted) override { _consent = granted; }
    void SetMetaData(const std::string& key, const std::string& value) override { _metaData[key] = value; }
    std::unique_ptr<IAdUnit> CreateAdUnit(AdFormat format, const std::string& adUnitId) override;

    bool HasConsent() const { return _consent; }
    const std::map<std::string, std::string>& MetaData() const { return _metaData; }
    bool IsInitialized() const { return _initialized; }

    // Used by the units.
    void Present(const AdPlaceholder& ad, std::function<void(bool)> closed);
    const Settings& Config() const { return _settings; }

private:
    Settings _settings;
    Presenter _presenter;
    bool _consent = false;
    bool _initialized = false;
    std::map<std::string, std::string> _metaData;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Engine
