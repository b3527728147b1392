/*
 * Sells the player the gold a purchase lacks, for crystals. ShowWith turns the missing amount and
 * the configured rate into a price and opens the window only if there is one. The buy click then
 * either exchanges the resources and reports success to the caller, or leads to the shop when
 * crystals are short. The price and the answered flag are shared between these steps, so a click
 * always pays the price that was shown.
 */
#include "game/windows/GoldPurchaseWindow.h"

#include "engine/async/Scheduler.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "game/data/GeneralConfigStorage.h"
#include "game/data/LocalizationConfigStorage.h"
#include "game/foundation/BalanceConverterExtensions.h"
#include "game/player/profile/PlayerProfile.h"
#include "game/ui/ClickBinding.h"
#include "game/ui/LocalizedFormat.h"
#include "game/ui/UIManager.h"
#include "game/ui/args/ShopWindowArgs.h"

#include <cmath>
#include <limits>
#include <memory>

namespace Cindervault::UI
{

using GlobalEnums::ResourceType;
using GlobalEnums::WindowType;
using Utils::BalanceConverterExtensions;

void GoldPurchaseWindow::SetParts(Parts parts)
{
    _parts = std::move(parts);
    BindClick(_parts.BuyBtn.Get(), *this, &GoldPurchaseWindow::OnBuyBtnClick);
    BindClick(_parts.CloseBtn.Get(), *this, &GoldPurchaseWindow::HideWindow);
}

void GoldPurchaseWindow::Inject(Engine::Container& container)
{
    _playerProfile = &container.Resolve<GameLogic::Player::PlayerProfile>();
    _generalConfig = &container.Resolve<Storages::GeneralConfigStorage>();
    _localization = &container.Resolve<Storages::LocalizationConfigStorage>();
    _uiManager = &container.Resolve<UIManager>();
}

// Divides the gold by the gold given per crystal and rounds up: 250 gold at a rate of 100 is 2.5,
// so the price is 3 crystals.
std::optional<int> GoldPurchaseWindow::CrystalsPrice(const std::string& requiredAmount, int exchangeRate)
{
    if (exchangeRate <= 0 || !BalanceConverterExtensions::IsReadable(requiredAmount))
        return std::nullopt;
    const double gold = BalanceConverterExtensions::GetNumberIncludingPrefix(requiredAmount);
    // Written as a negation so that NaN is refused along with zero and negative amounts.
    if (!(gold > 0))
        return std::nullopt;
    const double crystals = std::ceil(gold / exchangeRate);
    // The cap comes before the cast, since converting a double outside the range of int is
    // undefined behaviour.
    if (!std::isfinite(crystals) || crystals >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return std::max(1, static_cast<int>(crystals));
}

std::optional<int> GoldPurchaseWindow::ExchangeRate() const
{
    const auto* row = _generalConfig->GetConfig(ExchangeRateKey);
    if (!row)
        return std::nullopt;
    // A value that can't be read as a whole number throws; it is logged and then treated like a
    // missing row, so ShowWith has one case to handle.
    try
    {
        return row->IntValue();
    }
    catch (const std::exception& error)
    {
        Engine::Log::Error("[GoldPurchaseWindow] {}", error.what());
        return std::nullopt;
    }
}

Engine::Task<void> GoldPurchaseWindow::ShowWith(const GoldPurchaseWindowArgs& args)
{
    const std::optional<int> rate = ExchangeRate();
    const std::optional<int> price = rate ? CrystalsPrice(args.RequiredAmount, *rate) : std::nullopt;
    if (!price)
    {
        // Selling a crystal for no gold, or at a rate nobody set, would take the player's crystals for
        // nothing: the window stays closed.
        Engine::Log::Error("[GoldPurchaseWindow] No gold can be sold: missing gold \"{}\", \"{}\" {}",
                           args.RequiredAmount, ExchangeRateKey,
                           rate ? std::to_string(*rate) : std::string("has no whole-number row"));
        co_return;
    }
    _crystalsPrice = *price;
    // Purchases are enabled only here, once a valid price is stored.
    _isAnswered = false;
    if (_parts.InfoText)
        _parts.InfoText->SetText(
            LocalizedFormat::Format(_localization->GetText(InfoTextKey), args.RequiredAmount));
    if (_parts.BuyPriceText)
        _parts.BuyPriceText->SetText(std::to_string(_crystalsPrice));
    co_await ShowBase();
}

void GoldPurchaseWindow::OnBuyBtnClick()
{
    // The local shared pointer keeps the arguments alive through the callback and the hide below.
    const std::shared_ptr<const GoldPurchaseWindowArgs> args = CurrentArgs();
    if (_isAnswered || !args)
        return;
    // Set before any resource changes, so a click arriving during the calls below returns early.
    _isAnswered = true;
    if (!_playerProfile->IsEnoughCrystals(_crystalsPrice))
    {
        Engine::Forget(_uiManager->ShowWindow(
            WindowType::ShopWindow, std::make_shared<ShopWindowArgs>(ShopWindowScrollTarget::CrystalsSection),
            true));
        HideWindow();
        return;
    }
    // The price is passed as a signed string, for example "-3" for 3 crystals.
    _playerProfile->ChangeResource(ResourceType::Crystals, "-" + std::to_string(_crystalsPrice), true);
    // The player gets the requested amount, not what the rounded price would cover: 250 gold for 3
    // crystals at a rate of 100, not 300.
    _playerProfile->ChangeResource(ResourceType::Gold, args->RequiredAmount, true);
    // The callback runs after both changes, so the waiting purchase finds the gold already added.
    if (args->OnGoldBuySuccess)
        args->OnGoldBuySuccess();
    HideWindow();
}

void GoldPurchaseWindow::HideWindow()
{
    // Closing by the cross also counts as an answer, which blocks a buy click while the window
    // hides.
    _isAnswered = true;
    Engine::Forget(_uiManager->HideWindow(WindowType::GoldPurchaseWindow));
}

} // namespace Cindervault::UI
