#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/UIWindowWithArgs.h"
#include "game/ui/args/GoldPurchaseWindowArgs.h"

#include <optional>
#include <string>

namespace Cindervault::Storages
{
class LocalizationConfigStorage;
class GeneralConfigStorage;
} // namespace Cindervault::Storages
namespace Cindervault::GameLogic::Player
{
class PlayerProfile;
}

namespace Cindervault::UI
{

class UIManager;

// Offers exactly the gold a purchase lacks for crystals at the configured rate; without the crystals it
// sends the player to the shop's crystal packs.
class GoldPurchaseWindow : public UIWindowWithArgs<GoldPurchaseWindowArgs>
{
public:
    static constexpr const char* ExchangeRateKey = "crystals_exchange_rate";
    static constexpr const char* InfoTextKey = "label_gold_purchase_window_info";

    struct Parts
    {
        Engine::Ref<Engine::Text> InfoText;
        Engine::Ref<Engine::Text> BuyPriceText;
        Engine::Ref<Engine::Button> BuyBtn;
        Engine::Ref<Engine::Button> CloseBtn;
    };

    void SetParts(Parts parts);
    const Parts& GetParts() const { return _parts; }
    void Inject(Engine::Container& container) override;

    // Crystals for that much gold at that rate, at least 1 and at most the largest int; none when the
    // amount is not above 0 or the rate is not a positive number, so that nothing is sold for nothing.
    static std::optional<int> CrystalsPrice(const std::string& requiredAmount, int exchangeRate);
    int Price() const { return _crystalsPrice; }

    void OnBuyBtnClick();
    void HideWindow();

protected:
    Engine::Task<void> ShowWith(const GoldPurchaseWindowArgs& args) override;

private:
    std::optional<int> ExchangeRate() const;

    Parts _parts;
    int _crystalsPrice = 0;
    // One purchase per show: a second tap while the window closes must not pay again.
    bool _isAnswered = true;

    GameLogic::Player::PlayerProfile* _playerProfile = nullptr;
    Storages::GeneralConfigStorage* _generalConfig = nullptr;
    Storages::LocalizationConfigStorage* _localization = nullptr;
    UIManager* _uiManager = nullptr;
};

} // namespace Cindervault::UI
