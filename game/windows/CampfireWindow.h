#pragma once

#include "engine/async/Cancellation.h"
#include "engine/scene/Ref.h"
#include "engine/signals/ScopedSubscription.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/GlobalEnums.h"
#include "game/ui/UISlider.h"
#include "game/ui/args/CampfireWindowArgs.h"
#include "game/windows/RoomWindow.h"

#include <array>
#include <string>
#include <vector>

namespace Cindervault::Storages
{
class GeneralConfigStorage;
class LocalizationConfigStorage;
} // namespace Cindervault::Storages
namespace Cindervault::GameLogic::Player
{
class PlayerAttributeManager;
class PlayerPerksManager;
} // namespace Cindervault::GameLogic::Player
namespace Cindervault::Utils::Modules
{
class AdsModule;
class IFloatingMessageService;
} // namespace Cindervault::Utils::Modules
namespace Engine
{
class SignalBus;
}

namespace Cindervault::UI
{

// A campfire room: while it is open health, mana and energy refill towards their maxima, each bar showing
// how long its refill still needs; an advertisement fills all three at once. What was refilled stays when
// the window closes. Leaving marks the room passed and shows its arrows.
class CampfireWindow : public RoomWindow<CampfireWindowArgs>
{
public:
    static constexpr const char* TimeToFullRestoreValueKey = "campfire_time_to_full_stats_refill";
    static constexpr const char* DefaultCampfireDescKey = "campfire_desc_default";
    // The words of a refill time, in the player's language.
    static constexpr const char* TimeDaysKey = "label_time_days";
    static constexpr const char* TimeHoursKey = "label_time_hours";
    static constexpr const char* TimeMinutesKey = "label_time_minutes";
    static constexpr const char* TimeSecondsKey = "label_time_seconds";
    static constexpr const char* TimeBelowKey = "label_time_below";

    // Health, mana, energy.
    static constexpr int VitalCount = 3;
    static constexpr std::array<GlobalEnums::PlayerAttributeType, VitalCount> Vitals{
        GlobalEnums::PlayerAttributeType::Health, GlobalEnums::PlayerAttributeType::Mana,
        GlobalEnums::PlayerAttributeType::Energy};

    struct VitalParts
    {
        Engine::Ref<UISlider> Slider;
        Engine::Ref<Engine::Text> RefillTimeValue;
        Engine::Ref<Engine::GameObject> RefillTimeLabel;
        // Shown in place of a time once the vital is full.
        std::string FullLabelKey;
    };
    struct Parts
    {
        Engine::Ref<Engine::Image> CroppedImage;
        Engine::Ref<Engine::Text> DescText;
        std::array<VitalParts, VitalCount> Vitals;
        Engine::Ref<Engine::Button> BtnRefillStats;
        Engine::Ref<Engine::Button> BtnLeave;
        // At or below this many seconds left the time reads "< N sec".
        int TimeOffset = 0;
        // Interface keys; one is said at random after an advertisement refill.
        std::vector<std::string> AdMessages;
    };

    void SetParts(Parts parts);
    const Parts& GetParts() const { return _parts; }
    void SetAdMessages(std::vector<std::string> keys) { _parts.AdMessages = std::move(keys); }
    void Inject(Engine::Container& container) override;
    Engine::Task<void> Hide() override;

    // Seconds from empty to full: the General value, shortened by the Divine Blessing perk's percent.
    float RefillTime() const;
    bool IsRefilling() const { return _isRefilling; }

    void OnRefillStatsClick();

protected:
    Engine::Task<void> ShowWith(const CampfireWindowArgs& args) override;

private:
    void UpdateAttributeProgressBar(GlobalEnums::PlayerAttributeType attribute);
    std::string RefillTimeText(int seconds) const;
    void StopRefill();
    void OnAdWatched(bool isSuccess);
    Engine::Task<void> Leave() override;

    Parts _parts;
    Engine::CancellationSource _refill;
    bool _isRefilling = false;
    Engine::ScopedSubscription _attributeSubscription;

    Storages::GeneralConfigStorage* _generalConfigStorage = nullptr;
    Storages::LocalizationConfigStorage* _localization = nullptr;
    GameLogic::Player::PlayerAttributeManager* _attributeManager = nullptr;
    GameLogic::Player::PlayerPerksManager* _perksManager = nullptr;
    Engine::SignalBus* _signalBus = nullptr;
    Utils::Modules::AdsModule* _adsModule = nullptr;
    Utils::Modules::IFloatingMessageService* _overlayManager = nullptr;
};

} // namespace Cindervault::UI
