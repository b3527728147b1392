#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/ui/UIWindow.h"

#include <string>

namespace Engine
{
class IAdService;
class IAnalyticsService;
} // namespace Engine
namespace Cindervault::Utils::Modules
{
class AnalyticsModule;
}

namespace Cindervault::UI
{

class IPlatformActions;

// Shown once, on the first start: a link to the privacy policy and an OK that grants the advertising and
// analytics consents. There is no way to decline. The loading screen shows its own instance and closes it
// with the window's own hide.
class PrivacyPolicyWindow : public UIWindow
{
public:
    static constexpr const char* AnalyticsName = "PrivacyPolicyWindow";
    static constexpr const char* ChildDirectedKey = "is_child_directed";

    struct Parts
    {
        Engine::Ref<Engine::Button> BtnPrivacyPolicy;
        Engine::Ref<Engine::Button> BtnOk;
    };

    void SetParts(Parts parts);
    const Parts& GetParts() const { return _parts; }
    void SetPrivacyPolicyUrl(std::string url) { _privacyPolicyUrl = std::move(url); }

    void Inject(Engine::Container& container) override;
    Engine::Task<void> Show(UIWindowArgsPtr args) override;

    void OnPrivacyPolicyClick();
    void OnOkClick();

private:
    Parts _parts;
    std::string _privacyPolicyUrl;
    Utils::Modules::AnalyticsModule* _analyticsModule = nullptr;
    Engine::IAdService* _ads = nullptr;
    Engine::IAnalyticsService* _analytics = nullptr;
    IPlatformActions* _platform = nullptr;
};

} // namespace Cindervault::UI
