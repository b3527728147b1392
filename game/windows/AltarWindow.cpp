/*
 * Runs an altar visit in which the player can raise the maximum of health, mana or energy by
 * watching an ad, paying gold or paying crystals. ShowWith works out the three upgrades and both
 * prices once, and the labels and click handlers share those stored strings until the next
 * opening. Each successful click ends in ApplyUpgrade, which records the gain, saves, announces it
 * and locks that purchase. A purchase also sets a delay that Leave reads, so the top panel stays
 * up long enough after the window closes.
 */
#include "game/windows/AltarWindow.h"

#include "engine/async/Scheduler.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/signals/SignalBus.h"
#include "game/battle/IRoomPassage.h"
#include "game/battle/effects/EffectsManager.h"
#include "game/data/GeneralConfigStorage.h"
#include "game/data/LocalizationConfigStorage.h"
#include "game/foundation/BalanceConverterExtensions.h"
#include "game/foundation/EnumExtensions.h"
#include "game/foundation/StringExtensions.h"
#include "game/foundation/modules/AdsModule.h"
#include "game/foundation/modules/IFloatingMessageService.h"
#include "game/foundation/signals/PlayerSignals.h"
#include "game/player/profile/PlayerProfile.h"
#include "game/player/save/ProfileSaveData.h"
#include "game/player/saveload/SaveLoadManager.h"
#include "game/player/vitals/PlayerAttributeManager.h"
#include "game/ui/ClickBinding.h"
#include "game/ui/LocalizedFormat.h"
#include "game/ui/UIManager.h"
#include "game/ui/args/GoldPurchaseWindowArgs.h"
#include "game/ui/args/ShopWindowArgs.h"

#include <memory>

namespace Cindervault::UI
{

using GlobalEnums::PanelType;
using GlobalEnums::PlayerAttributeType;
using GlobalEnums::ResourceType;
using GlobalEnums::RoomAltarType;
using GlobalEnums::WindowType;
using Utils::BalanceConverterExtensions;

namespace
{

// Health takes the default branch; ShowWith turns away types other than the three altars before a
// key is asked for.
const char* GoldCoefficientKey(RoomAltarType type)
{
    switch (type)
    {
    case RoomAltarType::Mana:
        return "altar_mp_gold_price_coef";
    case RoomAltarType::Energy:
        return "altar_ep_gold_price_coef";
    default:
        return "altar_hp_gold_price_coef";
    }
}

// Branches as GoldCoefficientKey does, so a new altar type needs a case in both, as well as in
// IsAltarType.
const char* CrystalsCoefficientKey(RoomAltarType type)
{
    switch (type)
    {
    case RoomAltarType::Mana:
        return "altar_mp_crystals_price_coef";
    case RoomAltarType::Energy:
        return "altar_ep_crystals_price_coef";
    default:
        return "altar_hp_crystals_price_coef";
    }
}

} // namespace

void AltarWindow::SetParts(Parts parts)
{
    _parts = std::move(parts);
    // The buttons are read from the stored parts because the argument has just been moved from.
    BindClick(_parts.Purchases[Ad].Button.Get(), *this, &AltarWindow::OnAdClick);
    BindClick(_parts.Purchases[Gold].Button.Get(), *this, &AltarWindow::OnGoldClick);
    BindClick(_parts.Purchases[Crystals].Button.Get(), *this, &AltarWindow::OnCrystalsClick);
    BindClick(_parts.BtnLeave.Get(), *this, [](AltarWindow& window) { window.OnLeaveClick(); });
}

void AltarWindow::Inject(Engine::Container& container)
{
    // Services fetched with Resolve are used later without null checks; only the one fetched with
    // TryResolve is tested before use.
    _localization = &container.Resolve<Storages::LocalizationConfigStorage>();
    _generalConfig = &container.Resolve<Storages::GeneralConfigStorage>();
    _attributeManager = &container.Resolve<GameLogic::Player::PlayerAttributeManager>();
    _playerProfile = &container.Resolve<GameLogic::Player::PlayerProfile>();
    _saveLoadManager = &container.Resolve<SaveLoadLogic::SaveLoadManager>();
    _overlayManager = &container.Resolve<Utils::Modules::IFloatingMessageService>();
    _adsModule = &container.Resolve<Utils::Modules::AdsModule>();
    _signalBus = &container.Resolve<Engine::SignalBus>();
    _room.Inject(container);
    // The glow at the hero's icon is decoration: an altar works without it.
    _effectsManager = container.TryResolve<GameLogic::Effects::EffectsManager>();
}

bool AltarWindow::IsAltarType(RoomAltarType type)
{
    return type == RoomAltarType::Health || type == RoomAltarType::Mana || type == RoomAltarType::Energy;
}

std::string AltarWindow::AttributePercentage(const std::string& maximum, float percent)
{
    return BalanceConverterExtensions::RoundNumberWithPrefix(
        BalanceConverterExtensions::GetPercent(maximum, percent), "0.##");
}

// The price is a share of the upgrade, not of the attribute's maximum, and is raised to the
// configured minimum when it falls below it: a computed 40 with a minimum of 50 costs 50, while 60
// stays 60. Without a minimum row the computed price stands and an error is logged.
std::string AltarWindow::Price(const std::string& upgrade, const char* coefficientKey,
                               const char* minimumKey) const
{
    const std::string price = AttributePercentage(upgrade, _generalConfig->RequireFloat(coefficientKey));
    const auto* minimum = _generalConfig->GetConfig(minimumKey);
    if (!minimum)
    {
        Engine::Log::Error("[AltarWindow] General has no \"{}\" row", minimumKey);
        return price;
    }
    return BalanceConverterExtensions::IsEqualOrGreater(price, minimum->value) ? price : minimum->value;
}

// The attribute picks both the colour and the short name; an upgrade of 25 reads as that name
// followed by +25. The closing tag keeps the colour from running into the rest of the button's
// text.
std::string AltarWindow::UpgradeLabel(const std::string& upgrade) const
{
    switch (Utils::EnumExtensions::ToPlayerAttribute(_altarType))
    {
    case PlayerAttributeType::Mana:
        return "<color=#00AEFF>" + _localization->GetText("player_attribute_type_mana_short") + " +" +
               upgrade + "</color>";
    case PlayerAttributeType::Energy:
        return "<color=yellow>" + _localization->GetText("player_attribute_type_energy_short") + " +" +
               upgrade + "</color>";
    default:
        return "<color=green>" + _localization->GetText("player_attribute_type_health_short") + " +" +
               upgrade + "</color>";
    }
}

Engine::Task<void> AltarWindow::ShowWith(const AltarWindowArgs& args)
{
    if (!IsAltarType(args.AltarType))
    {
        // Only these three raise an attribute: any other altar would sell the health upgrade under a
        // wrong name.
        Engine::Log::Error("[AltarWindow] Wrong altar type {}: only Health, Mana and Energy altars open",
                           GlobalEnums::ToString(args.AltarType));
        co_return;
    }
    _altarType = args.AltarType;
    ArmLeave();
    const std::string key = Utils::StringExtensions::ConvertToString(_altarType);
    if (_parts.TitleText)
        _parts.TitleText->SetText(_localization->GetText(key + "_title"));
    if (_parts.DescText)
        _parts.DescText->SetText(_localization->GetText(key + "_desc"));
    // The window may be destroyed while the picture loads, so its members are not touched again
    // until this reference has been checked.
    Engine::Ref<AltarWindow> self(this);
    co_await _room.LoadPicture(_parts.AltarCroppedImage, args.SmallBackKey);
    if (!self)
        co_return;

    // The same window can open again after purchases were locked on an earlier visit, so all three
    // start unlocked.
    for (int purchase = 0; purchase < PurchaseCount; ++purchase)
        Lock(static_cast<Purchase>(purchase), false);
    // The maximum is read once per opening. A second purchase in the same visit therefore adds the
    // amount its label promised, not a share of the maximum already raised.
    const std::string maximum =
        _attributeManager->GetAttributeCurMax(Utils::EnumExtensions::ToPlayerAttribute(_altarType)).second;
    _upgrades[Ad] = AttributePercentage(maximum, AdUpgradePercent);
    _upgrades[Gold] = AttributePercentage(maximum, GoldUpgradePercent);
    _upgrades[Crystals] = AttributePercentage(maximum, CrystalsUpgradePercent);
    // Prices derive from the upgrades, so those must be filled in first.
    _goldPrice = Price(_upgrades[Gold], GoldCoefficientKey(_altarType), GoldMinPrice);
    _crystalsPrice = Price(_upgrades[Crystals], CrystalsCoefficientKey(_altarType), CrystalMinPrice);
    auto label = [this](Purchase purchase, const std::string& text)
    {
        if (_parts.Purchases[purchase].Text)
            _parts.Purchases[purchase].Text->SetText(text);
    };
    label(Ad,
          LocalizedFormat::Format(_localization->GetText("label_altar_btn_ad"), UpgradeLabel(_upgrades[Ad])));
    // The paid labels take the price as their first argument and the upgrade as their second; the
    // ad label takes the upgrade alone.
    label(Gold, LocalizedFormat::Format(_localization->GetText("label_altar_btn_soft"), _goldPrice,
                                        UpgradeLabel(_upgrades[Gold])));
    label(Crystals, LocalizedFormat::Format(_localization->GetText("label_altar_btn_hard"), _crystalsPrice,
                                            UpgradeLabel(_upgrades[Crystals])));

    // No purchase has been made in this visit, so leaving needs no wait. Raising the run number
    // makes a countdown left from an earlier visit stale.
    _curPanelHideDelay = 0;
    ++_panelHideRun;
    // Passing the room is attempted on opening, so it does not depend on buying anything.
    _room.Rooms()->TryPassCurrentRoom();
    co_await ShowBase();
}

void AltarWindow::Lock(Purchase purchase, bool isLocked)
{
    // The flag is set even where the button or lock picture is absent, as the click handlers rely
    // on it rather than on the button's state.
    _isLocked[purchase] = isLocked;
    if (_parts.Purchases[purchase].LockContainer)
        _parts.Purchases[purchase].LockContainer->SetActive(isLocked);
    if (_parts.Purchases[purchase].Button)
        _parts.Purchases[purchase].Button->SetInteractable(!isLocked);
}

// Callers take the payment or confirm the ad beforehand; nothing is checked here. The upgrade is
// recorded before the signal fires, so listeners that read the profile find it there.
void AltarWindow::ApplyUpgrade(Purchase purchase)
{
    const PlayerAttributeType attribute = Utils::EnumExtensions::ToPlayerAttribute(_altarType);
    _playerProfile->GetProfileSaveData()->AddAttributeUpgradeSave(attribute, _upgrades[purchase]);
    _saveLoadManager->SavePlayer(false);
    _signalBus->Fire(GameEvents::MaxAttributeChangedSignal(attribute));
    if (_effectsManager)
        _effectsManager->ShowEffectAtTarget(GameLogic::Effects::AnimationTargetType::TopPanelPlayerIcon,
                                            Utils::EnumExtensions::ToEffectType(_altarType));
    Lock(purchase, true);
    // The countdown runs on its own, so the click handler returns at once.
    Engine::Forget(CountDownPanelHide());
}

Engine::Task<void> AltarWindow::CountDownPanelHide()
{
    // A later purchase starts the wait over; only the latest run clears the delay.
    const std::uint64_t run = ++_panelHideRun;
    _curPanelHideDelay = PanelHideDelay;
    Engine::Ref<AltarWindow> self(this);
    co_await Engine::Delay(PanelHideDelay);
    if (self && _panelHideRun == run)
        _curPanelHideDelay = 0;
}

void AltarWindow::OnAdClick()
{
    if (IsLocked(Ad))
        return;
    Engine::Ref<AltarWindow> self(this);
    _adsModule->ShowAd(Utils::Modules::AdPoolType::RewardedAd,
                       [self](bool isSuccess)
                       {
                           // The lock is tested again because another ad request may have granted
                           // the upgrade while this one was showing. A failed ad leaves the
                           // purchase unlocked for another try.
                           if (!self || self->IsLocked(Ad))
                               return;
                           if (isSuccess)
                               self->ApplyUpgrade(Ad);
                           else
                               self->_overlayManager->ShowFloatingMessage(
                                   self->_localization->GetText("floating_message_something_went_wrong"));
                       });
}

void AltarWindow::OnGoldClick()
{
    if (IsLocked(Gold))
        return;
    if (_playerProfile->IsEnoughResource(ResourceType::Gold, _goldPrice))
    {
        // Amounts are strings, so a cost is made by putting a minus in front: a price of 40 is
        // passed as -40.
        _playerProfile->ChangeResource(ResourceType::Gold, "-" + _goldPrice, true);
        ApplyUpgrade(Gold);
        return;
    }
    // With a price of 100 and 30 gold held, the change is -30 and the shortfall offered for
    // purchase is 70.
    const std::string missing =
        BalanceConverterExtensions::ChangeNumberWithPrefix(_goldPrice, "-" + _playerProfile->GoldAmount());
    Engine::Ref<AltarWindow> self(this);
    Engine::Forget(
        _room.Manager()->ShowWindow(WindowType::GoldPurchaseWindow,
                                    std::make_shared<GoldPurchaseWindowArgs>(missing,
                                                                             [self]
                                                                             {
                                                                                 // The retry goes through the whole handler, so the
                                                                                 // lock and the balance are checked afresh before
                                                                                 // gold is taken.
                                                                                 if (self)
                                                                                     self->OnGoldClick();
                                                                             }),
                                    true));
}

void AltarWindow::OnCrystalsClick()
{
    if (IsLocked(Crystals))
        return;
    const int price = static_cast<int>(BalanceConverterExtensions::GetNumberIncludingPrefix(_crystalsPrice));
    if (_playerProfile->IsEnoughCrystals(price))
    {
        _playerProfile->ChangeResource(ResourceType::Crystals, "-" + _crystalsPrice, true);
        ApplyUpgrade(Crystals);
        return;
    }
    // Unlike the gold path, no retry is passed along: after visiting the shop the player has to
    // press the button again.
    Engine::Forget(_room.Manager()->ShowWindow(
        WindowType::ShopWindow, std::make_shared<ShopWindowArgs>(ShopWindowScrollTarget::CrystalsSection),
        true));
}

Engine::Task<void> AltarWindow::Leave()
{
    // Everything needed after the window starts hiding is copied into locals first, so the steps
    // after the waits do not touch its members.
    UIManager* manager = _room.Manager();
    GameLogic::IRoomPassage* rooms = _room.Rooms();
    // This is either the full PanelHideDelay or zero, not the time remaining.
    const float delay = _curPanelHideDelay;
    // The blocker stays up from here until the arrows have been shown; an early return added in
    // between would have to lower it too.
    manager->ChangeBlockerState(true);
    Engine::Forget(manager->HideActiveWindow());
    if (delay > 0)
        co_await Engine::Delay(delay);
    Engine::Forget(manager->HidePanel(PanelType::TopPlayerPanel));
    co_await rooms->ShowArrows(false, false);
    manager->ChangeBlockerState(false);
}

} // namespace Cindervault::UI
