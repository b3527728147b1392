/*
 * Keeps the state of an altar room's window and its purchases. The Purchase enum ties that state
 * together: one index picks a purchase's widgets, its computed amount and its lock flag. Widgets
 * come in through SetParts and services through Inject, while ShowWith receives the arguments of a
 * visit. The getters let callers read the amounts and prices without changing them.
 */
#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/args/AltarWindowArgs.h"
#include "game/windows/RoomWindow.h"

#include <array>
#include <cstdint>
#include <string>

namespace Engine
{
// Forward declarations are enough because the window holds only pointers to these services; code
// that calls them needs the full headers.
class SignalBus;
}
namespace Cindervault::Storages
{
class LocalizationConfigStorage;
class GeneralConfigStorage;
} // namespace Cindervault::Storages
namespace Cindervault::GameLogic::Player
{
class PlayerProfile;
class PlayerAttributeManager;
} // namespace Cindervault::GameLogic::Player
namespace Cindervault::SaveLoadLogic
{
class SaveLoadManager;
}
namespace Cindervault::Utils::Modules
{
class AdsModule;
class IFloatingMessageService;
} // namespace Cindervault::Utils::Modules
namespace Cindervault::GameLogic::Effects
{
class EffectsManager;
}

namespace Cindervault::UI
{

// An altar room: three purchases that raise one attribute's maximum for good, each once per visit; by
// advertisement (+15 %), gold (+15 %) or crystals (+25 %). A shortfall of gold is offered for crystals, a
// shortfall of crystals sends the player to the shop.
class AltarWindow : public RoomWindow<AltarWindowArgs>
{
public:
    static constexpr const char* GoldMinPrice = "altar_min_gold_price";
    static constexpr const char* CrystalMinPrice = "altar_min_crystals_price";
    // Whole percents, so 15 means 15 %, the scale of AttributePercentage's percent parameter; 0.15
    // would be a hundred times too small.
    static constexpr float AdUpgradePercent = 15;
    static constexpr float GoldUpgradePercent = 15;
    static constexpr float CrystalsUpgradePercent = 25;
    static constexpr float PanelHideDelay = 1;

    // Unscoped, so a value can index the arrays below directly. PurchaseCount must stay last: it
    // is 3 here and gives the arrays their size. The template lists its button arts and names in
    // the same order, so an entry added or moved here must be changed there too.
    enum Purchase
    {
        Ad,
        Gold,
        Crystals,
        PurchaseCount
    };
    // The template fills this by position (button, label, lock), so the order of the fields
    // matters.
    struct PurchaseParts
    {
        Engine::Ref<Engine::Button> Button;
        Engine::Ref<Engine::Text> Text;
        Engine::Ref<Engine::GameObject> LockContainer;
    };
    struct Parts
    {
        Engine::Ref<Engine::Text> TitleText;
        Engine::Ref<Engine::Text> DescText;
        Engine::Ref<Engine::Image> TitleBack;
        Engine::Ref<Engine::Image> AltarCroppedImage;
        std::array<PurchaseParts, PurchaseCount> Purchases;
        Engine::Ref<Engine::Button> BtnLeave;
    };

    void SetParts(Parts parts);
    const Parts& GetParts() const { return _parts; }
    void Inject(Engine::Container& container) override;

    GlobalEnums::RoomAltarType AltarType() const { return _altarType; }
    // Only these raise an attribute; any other type (Random included) is a wrong record.
    static bool IsAltarType(GlobalEnums::RoomAltarType type);
    // The maximum's share P %, with the single-precision factor the prices use (15 % of 100 is 16).
    static std::string AttributePercentage(const std::string& maximum, float percent);

    // The index is not range-checked: Ad, Gold and Crystals are valid, PurchaseCount is one past
    // the end. The reference points into the window and must not outlive it.
    const std::string& UpgradeValue(Purchase purchase) const { return _upgrades[purchase]; }
    const std::string& GoldPrice() const { return _goldPrice; }
    const std::string& CrystalsPrice() const { return _crystalsPrice; }
    float CurrentPanelHideDelay() const { return _curPanelHideDelay; }

    void OnAdClick();
    void OnGoldClick();
    void OnCrystalsClick();

protected:
    Engine::Task<void> ShowWith(const AltarWindowArgs& args) override;

private:
    std::string Price(const std::string& upgrade, const char* coefficientKey, const char* minimumKey) const;
    std::string UpgradeLabel(const std::string& upgrade) const;
    void ApplyUpgrade(Purchase purchase);
    void Lock(Purchase purchase, bool isLocked);
    // Reads the flag, not the overlay, so the answer does not depend on what the widgets show.
    bool IsLocked(Purchase purchase) const { return _isLocked[purchase]; }
    Engine::Task<void> CountDownPanelHide();
    Engine::Task<void> Leave() override;

    Parts _parts;
    GlobalEnums::RoomAltarType _altarType = GlobalEnums::RoomAltarType::Health;
    std::array<std::string, PurchaseCount> _upgrades;
    // The braces start every flag at false; without them the values could be indeterminate.
    std::array<bool, PurchaseCount> _isLocked{};
    std::string _goldPrice;
    std::string _crystalsPrice;
    float _curPanelHideDelay = 0;
    std::uint64_t _panelHideRun = 0;

    Storages::LocalizationConfigStorage* _localization = nullptr;
    Storages::GeneralConfigStorage* _generalConfig = nullptr;
    GameLogic::Player::PlayerAttributeManager* _attributeManager = nullptr;
    GameLogic::Player::PlayerProfile* _playerProfile = nullptr;
    SaveLoadLogic::SaveLoadManager* _saveLoadManager = nullptr;
    GameLogic::Effects::EffectsManager* _effectsManager = nullptr;
    Utils::Modules::IFloatingMessageService* _overlayManager = nullptr;
    Utils::Modules::AdsModule* _adsModule = nullptr;
    Engine::SignalBus* _signalBus = nullptr;
};

} // namespace Cindervault::UI
