/*
 * Shows one hero stat with its current and next value, and spends level points to raise it. Setup
 * fixes the stat, its level and a callback; UpdateStatValues then looks up the configs for this
 * level and the next and fills in the texts from them. The next config drives the rest: its
 * presence enables the upgrade, and its price is what a tap pays. After an upgrade the same
 * refresh runs again, and the callback and a signal tell others.
 */
#include "game/windows/PlayerStatItem.h"

#include "engine/assets/AssetCatalog.h"
#include "engine/async/Scheduler.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/signals/SignalBus.h"
#include "game/data/GeneralDatas.h"
#include "game/data/LocalizationConfigStorage.h"
#include "game/data/PlayerStatsConfigStorage.h"
#include "game/foundation/EnumReflection.h"
#include "game/foundation/modules/IFloatingMessageService.h"
#include "game/foundation/signals/PlayerSignals.h"
#include "game/player/perks/PlayerStatsManager.h"
#include "game/player/profile/PlayerProfile.h"
#include "game/ui/ClickBinding.h"
#include "game/ui/OverlayManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/UiArt.h"
#include "game/ui/args/InfoPopupArgs.h"

namespace Cindervault::UI
{

namespace
{
// This and SetText skip a part that is not there, so an item may be built without some of its
// texts.
void SetShown(const Engine::Ref<Engine::Text>& text, bool shown)
{
    if (text)
        text->Object().SetActive(shown);
}
void SetText(const Engine::Ref<Engine::Text>& text, const std::string& value)
{
    if (text)
        text->SetText(value);
}
} // namespace

void PlayerStatItem::SetParts(Parts parts)
{
    _parts = std::move(parts);
    BindClick(_parts.UpgradeBtn.Get(), *this, &PlayerStatItem::OnUpgradeBtnClick);
    BindClick(_parts.InfoBtn.Get(), *this, &PlayerStatItem::OnInfoBtnClick);
}

// Each service is optional and may stay null, so the methods test for it before use and do less
// without it. Floating messages fall back to the overlay manager when no separate service is
// registered.
void PlayerStatItem::Inject(Engine::Container& container)
{
    _localization = container.TryResolve<Storages::LocalizationConfigStorage>();
    _playerStatsConfig = container.TryResolve<Storages::PlayerStatsConfigStorage>();
    _playerProfile = container.TryResolve<GameLogic::Player::PlayerProfile>();
    _statsManager = container.TryResolve<GameLogic::Player::PlayerStatsManager>();
    _uiManager = container.TryResolve<UIManager>();
    _signalBus = container.TryResolve<Engine::SignalBus>();
    _floatingMessages = container.TryResolve<Utils::Modules::IFloatingMessageService>();
    if (!_floatingMessages)
        _floatingMessages = container.TryResolve<OverlayManager>();
    _catalog = container.TryResolve<Engine::AssetCatalog>();
}

// Without a localization service the key itself is shown.
std::string PlayerStatItem::Localized(const std::string& key) const
{
    return _localization ? _localization->GetText(key) : key;
}

// Can be called again to reuse the item for another stat, as it replaces the stat, the level and
// the callback and then refreshes everything.
void PlayerStatItem::Setup(GlobalEnums::PlayerStatType statType, int statLevel,
                           std::function<void()> onStatUpgrade)
{
    _statType = statType;
    _statLevel = statLevel;
    _onStatUpgrade = std::move(onStatUpgrade);

    if (_parts.StatImage)
    {
        UiArt::Apply(*_parts.StatImage, _catalog, IconKeyPrefix + GlobalEnums::ToString(statType),
                     {0.45f, 0.36f, 0.28f, 1});
        // The size is set on each call, so a reused item does not keep the override of the stat it
        // showed before.
        const auto size = _parts.StatIconSizeOverride.find(statType);
        _parts.StatImage->Object().Transform().SetSizeDelta(
            size != _parts.StatIconSizeOverride.end() ? size->second : _parts.StatIconDefaultSize);
    }
    SetText(_parts.StatName, _localization ? _localization->GetTextByEnum(statType)
                                           : GlobalEnums::ToLocalizationKey(statType));
    UpdateStatValues();
}

void PlayerStatItem::UpdateStatValues()
{
    // Levels count from zero inside and from one on screen: _statLevel 0 is shown as 1.
    SetText(_parts.StatLevelValue, Localized(LabelLevelShort) + " " + std::to_string(_statLevel + 1));

    // Both configs are looked up together, so the price kept for the next tap belongs to the level
    // on show.
    _curStatConfig = _playerStatsConfig ? _playerStatsConfig->GetStatConfig(_statType, _statLevel) : nullptr;
    _nextStatConfig =
        _playerStatsConfig ? _playerStatsConfig->GetStatConfig(_statType, _statLevel + 1) : nullptr;

    SetText(_parts.StatCurValue, _curStatConfig ? FormatStatValue(*_curStatConfig) : std::string());

    // No config for the next level means the stat is at its maximum: the arrow, next value and
    // price go, the maximum label appears and the button is disabled. An item without a config
    // storage looks the same.
    const bool hasNext = _nextStatConfig != nullptr;
    if (_parts.Arrow)
        _parts.Arrow->SetActive(hasNext);
    SetShown(_parts.StatNextValue, hasNext);
    SetShown(_parts.RequiredPointsLabel, hasNext);
    SetShown(_parts.RequiredPoints, hasNext);
    SetShown(_parts.MaxLevelLabel, !hasNext);
    if (_parts.UpgradeBtn)
        _parts.UpgradeBtn->SetInteractable(hasNext);

    if (hasNext)
    {
        SetText(_parts.StatNextValue, FormatStatValue(*_nextStatConfig));
        SetText(_parts.RequiredPoints, std::to_string(_nextStatConfig->points_required));
    }
}

// The value is text and goes in unchanged: "5" becomes "5 %" for a percentage and "+5" otherwise.
std::string PlayerStatItem::FormatStatValue(const Storages::Datas::PlayerStatConfigData& stat)
{
    return stat.is_percent_value ? stat.stat_value + " %" : "+" + stat.stat_value;
}

// Having exactly the required points is enough: with 3 points and a price of 3 the upgrade goes
// through and leaves 0. With 2 points a message is shown, if there is a service for it, and
// nothing changes.
void PlayerStatItem::OnUpgradeBtnClick()
{
    if (!_nextStatConfig || !_playerProfile || !_playerProfile->GetProfileSaveData())
        return;
    auto& save = *_playerProfile->GetProfileSaveData();
    if (save.LevelPoints < _nextStatConfig->points_required)
    {
        if (_floatingMessages)
            _floatingMessages->ShowFloatingMessage(Localized(LabelNotEnoughPoints));
        return;
    }
    // The price is taken before UpdateStatValues runs, because that call replaces _nextStatConfig
    // with the config of the level after, which has its own price.
    save.LevelPoints -= _nextStatConfig->points_required;
    ++_statLevel;
    // The manager gets the level already raised, not the step.
    if (_statsManager)
        _statsManager->ChangeStat(_statType, _statLevel);
    UpdateStatValues();
    // The callback and the signal come last, so whoever reacts finds the points spent, the manager
    // told and this item refreshed.
    if (_onStatUpgrade)
        _onStatUpgrade();
    if (_signalBus)
        _signalBus->Fire(GameEvents::PlayerStatChangedSignal(_statType));
}

// The text key is the stat's own key with "_info" added. Without a UI manager the tap does
// nothing.
void PlayerStatItem::OnInfoBtnClick()
{
    if (!_uiManager)
        return;
    const std::string description = Localized(GlobalEnums::ToLocalizationKey(_statType) + "_info");
    Engine::Forget(_uiManager->ShowWindow(GlobalEnums::WindowType::InfoPopup,
                                          std::make_shared<InfoPopupArgs>(description), true));
}

} // namespace Cindervault::UI
