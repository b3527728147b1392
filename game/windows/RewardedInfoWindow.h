#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/UIWindowWithArgs.h"
#include "game/ui/args/RewardedInfoWindowArgs.h"

#include <map>
#include <string>

namespace Cindervault::GameLogic::Player
{
class PlayerProfile;
}
namespace Cindervault::Storages
{
class LocalizationConfigStorage;
}
namespace Cindervault::Utils::Modules
{
class AnalyticsModule;
}

namespace Cindervault::UI
{

class IPlatformActions;

// A notice with a gift: the gold and crystals are granted the moment it shows, before any button, so
// leaving the game from it keeps the gift. The loading screen shows its own instance and closes it with the
// window's own hide, outside the window manager.
class RewardedInfoWindow : public UIWindowWithArgs<RewardedInfoWindowArgs>
{
public:
    static constexpr const char* ButtonEventSeparator = ", button: ";

    struct Parts
    {
        Engine::Ref<Engine::Text> TitleText;
        Engine::Ref<Engine::Text> DescriptionText;
        Engine::Ref<Engine::GameObject> GoldRewardContainer;
        Engine::Ref<Engine::Text> GoldRewardText;
        Engine::Ref<Engine::GameObject> CrystalRewardContainer;
        Engine::Ref<Engine::Text> CrystalRewardText;
        std::map<RewardedInfoButtonType, Engine::Ref<Engine::Button>> Buttons;
    };

    void SetParts(Parts parts);
    const Parts& GetParts() const { return _parts; }
    // The community pages behind the two link buttons.
    void SetLinks(std::string discordUrl, std::string instagramUrl);

    void Inject(Engine::Container& container) override;

protected:
    Engine::Task<void> ShowWith(const RewardedInfoWindowArgs& args) override;
    // A notice shown with another record just stays hidden; the loading screen is its only caller.
    void ReportWrongArgs(const IUIWindowArgs*) const override {}

private:
    void OnButtonClick(RewardedInfoButtonType button);

    Parts _parts;
    std::string _analyticsEventName;
    std::string _discordUrl;
    std::string _instagramUrl;
    GameLogic::Player::PlayerProfile* _playerProfile = nullptr;
    Utils::Modules::AnalyticsModule* _analyticsModule = nullptr;
    Storages::LocalizationConfigStorage* _localization = nullptr;
    IPlatformActions* _platform = nullptr;
};

} // namespace Cindervault::UI
