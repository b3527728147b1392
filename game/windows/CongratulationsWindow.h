#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/ui/UIWindow.h"

#include <string>

namespace Cindervault::Utils::Modules
{
class AnalyticsModule;
}

namespace Cindervault::UI
{

class IPlatformActions;
class UIManager;

// Shown once the first boss's loot has dropped: the two community links, a share button and a way back.
// Sharing needs the phone's share sheet; elsewhere the button does nothing.
class CongratulationsWindow : public UIWindow
{
public:
    static constexpr const char* AnalyticsName = "CongratulationsWindow";

    struct Parts
    {
        Engine::Ref<Engine::Button> BtnDiscord;
        Engine::Ref<Engine::Button> BtnInstagram;
        Engine::Ref<Engine::Button> BtnShare;
        Engine::Ref<Engine::Button> BtnBack;
    };

    void SetParts(Parts parts);
    const Parts& GetParts() const { return _parts; }
    void SetLinks(std::string discordUrl, std::string instagramUrl);

    void Inject(Engine::Container& container) override;
    Engine::Task<void> Show(UIWindowArgsPtr args) override;

private:
    void OnBackClick();

    Parts _parts;
    std::string _discordUrl;
    std::string _instagramUrl;
    Utils::Modules::AnalyticsModule* _analyticsModule = nullptr;
    IPlatformActions* _platform = nullptr;
    UIManager* _uiManager = nullptr;
};

} // namespace Cindervault::UI
