/*
 * Shows the player's level, experience, health, mana and energy, with a portrait that flashes on
 * damage. UpdateProgressBarPanel redraws everything, while signals update single parts in between.
 * Experience is the involved path: a run fills the bar, its end looks for a new level, and a new
 * level switches the range and starts the next run. That loop shares _prevPlayerLevel, the level
 * the bar is drawn for, _prevExpProgress, the fill it has reached, and _expAnimation, the current
 * run. Inject must come before enabling and before a redraw.
 */
#include "game/hud/TopPlayerProgressBars.h"

#include "engine/di/Container.h"
#include "engine/signals/SignalBus.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiTweens.h"
#include "game/data/PlayerProfileConfigStorage.h"
#include "game/data/libraries/ClassImagesLibrary.h"
#include "game/foundation/BalanceConverterExtensions.h"
#include "game/foundation/signals/PlayerSignals.h"
#include "game/player/perks/PlayerPerksManager.h"
#include "game/player/perks/PlayerStatsManager.h"
#include "game/player/profile/PlayerProfile.h"
#include "game/player/vitals/PlayerAttributeManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/args/LevelUpWindowArgs.h"

#include <memory>
#include <utility>

namespace Cindervault::UI
{

using GlobalEnums::PlayerAttributeType;
using Utils::BalanceConverterExtensions;

void TopPlayerProgressBars::SetTimes(float hitStartTime, float hitEndTime, float expProgressChangeTime)
{
    _hitStartTime = hitStartTime;
    _hitEndTime = hitEndTime;
    _expProgressChangeTime = expProgressChangeTime;
}

void TopPlayerProgressBars::Inject(Engine::Container& container)
{
    _playerProfile = &container.Resolve<GameLogic::Player::PlayerProfile>();
    _playerAttribute = &container.Resolve<GameLogic::Player::PlayerAttributeManager>();
    _profileConfig = &container.Resolve<Storages::PlayerProfileConfigStorage>();
    _signalBus = &container.Resolve<Engine::SignalBus>();
    _classImagesLibrary = &container.Resolve<Libraries::ClassImagesLibrary>();
    _uiManager = &container.Resolve<UIManager>();
    _statsManager = &container.Resolve<GameLogic::Player::PlayerStatsManager>();
    _perksManager = &container.Resolve<GameLogic::Player::PlayerPerksManager>();
}

void TopPlayerProgressBars::OnEnable()
{
    // Subscribes once. Running again would also read the overlay's alpha after it was set to 0 and
    // lose the strength of the flash.
    if (_isActivated || !_signalBus)
        return;
    _isActivated = true;
    if (auto* hit = _parts.ClassHitImage.Get())
    {
        // The alpha set up on the image is the peak of the flash, so it is kept before the overlay
        // is made invisible.
        _initialHitImageAlpha = hit->Alpha();
        hit->SetAlpha(0);
    }
    _subscriptions.Add(_signalBus->SubscribeScoped<GameEvents::AttributeChangedSignal>(
        [this](const GameEvents::AttributeChangedSignal& signal)
        {
            // Must come before the bar update: the hit is recognised by comparing the new health
            // with what the bar still shows, and after the update the two would no longer differ.
            if (signal.ChangedAttribute == PlayerAttributeType::Health)
                TryPlayPlayerHitAnimation();
            UpdateAttributeProgressBar(signal.ChangedAttribute);
        }));
    _subscriptions.Add(_signalBus->SubscribeScoped<GameEvents::MaxAttributeChangedSignal>(
        [this](const GameEvents::MaxAttributeChangedSignal& signal)
        { UpdateAttributeProgressBar(signal.ChangedAttribute); }));
    _subscriptions.Add(_signalBus->SubscribeScoped<GameEvents::ResourceChangedSignal>(
        [this](const GameEvents::ResourceChangedSignal& signal)
        {
            if (signal.Resource == GlobalEnums::ResourceType::Exp)
                UpdateExpProgress(signal.IsAnimated);
        }));
    // A level change can make perks or stat upgrades available, so the dot is checked again; the
    // level text waits for the experience run to end.
    _subscriptions.Add(_signalBus->SubscribeScoped<GameEvents::PlayerLevelChangedSignal>(
        [this] { UpdateUpgradeNotification(); }));
}

void TopPlayerProgressBars::OnDestroy()
{
    _subscriptions.Clear();
    // The handle is emptied before the kill, so the member no longer refers to a run that is being
    // ended.
    std::exchange(_expAnimation, {}).Kill();
    std::exchange(_hitAnimation, {}).Kill();
}

void TopPlayerProgressBars::UpdateProgressBarPanel()
{
    if (!_playerProfile || !_playerProfile->GetProfileSaveData())
        return;
    // Goes first because the fill below depends on the level rows. A level change first noticed
    // here moves _prevPlayerLevel along and so opens no level windows.
    UpdatePlayerLevelConfigs();
    if (auto* portrait = _parts.ClassImage.Get())
    {
        // A class without an image clears the portrait, so that of another class does not remain.
        if (auto sprite = _classImagesLibrary->GetCroppedClassImage(_playerProfile->Class()))
            portrait->SetSprite(*sprite);
        else
            portrait->ClearSprite();
    }
    if (auto* level = _parts.LevelText.Get())
        level->SetText(std::to_string(_playerProfile->Level()));
    UpdateExpProgress(false);
    for (auto type : {PlayerAttributeType::Health, PlayerAttributeType::Mana, PlayerAttributeType::Energy})
        UpdateAttributeProgressBar(type);
    UpdateUpgradeNotification();
}

// Loads the experience rows for a new level and starts the bar's run on that range; with the level
// unchanged it does nothing.
void TopPlayerProgressBars::UpdatePlayerLevelConfigs()
{
    const int level = _playerProfile->Level();
    if (_prevPlayerLevel == level)
        return;
    // Level 1 has no row before it, and the null makes TargetExpFill count from 0.
    _prevLevelConfig = level - 1 > 0 ? _profileConfig->GetLevelConfig(level - 1) : nullptr;
    _currentLevelConfig = _profileConfig->GetLevelConfig(level);
    // Stored before the call below, which may end a running run and so reach OnExpAnimationEnded.
    // That method then sees equal levels and stops, instead of coming back here.
    _prevPlayerLevel = level;
    UpdateExpProgress(true);
}

// Gives the share of the current level's range already earned. With 100 on the previous row, 250
// on the current one and 175 experience, it is 75 / 150 = 0.5. Below the range the result is held
// at 0; there is no upper limit here.
float TopPlayerProgressBars::TargetExpFill() const
{
    // Without the level's row, or with a range that is empty, there is nothing left to fill: the bar is full
    // rather than a division by nothing.
    if (!_currentLevelConfig)
        return 1;
    const int base = _prevLevelConfig ? _prevLevelConfig->exp : 0;
    const int range = _currentLevelConfig->exp - base;
    if (range <= 0)
        return 1;
    const float fill = static_cast<float>(_playerProfile->ExpAmount() - base) / static_cast<float>(range);
    return fill < 0 ? 0 : fill;
}

void TopPlayerProgressBars::SetExpFill(float fill)
{
    // Kept even when there is no bar, since the next run starts from this value.
    _prevExpProgress = fill;
    if (auto* bar = _parts.LevelProgress.Get())
        bar->SetFillAmount(fill);
}

// Either sets the bar at once or starts a run from its present fill to the target. The level rows
// are refreshed only in the direct case; an animated change fills the old range first and leaves
// the switch to the end of the run.
void TopPlayerProgressBars::UpdateExpProgress(bool isAnimated)
{
    if (!_playerProfile || !_playerProfile->GetProfileSaveData())
        return;
    if (!isAnimated)
    {
        UpdatePlayerLevelConfigs();
        // A change of level just started the bar's run on the new range; it ends where this would set it.
        if (!_expAnimation.IsActive())
            SetExpFill(TargetExpFill());
        return;
    }
    // Ending a running run may start the next one (a level passed); each is ended before the new value.
    while (_expAnimation.IsActive())
        std::exchange(_expAnimation, {}).Complete();
    // Read after the loop, as the runs ended there may have moved the bar to another level's
    // range.
    const float target = TargetExpFill();
    _expAnimation = Engine::TweenManager::Current()
                        .Count<float>(_prevExpProgress, target, _expProgressChangeTime,
                                      [this](float fill) { SetExpFill(fill); })
                        .SetEase(Engine::Ease::Linear)
                        .SetLink(Object().LifetimeToken())
                        .OnComplete(
                            [this]
                            {
                                // Cleared before the call, which may store the next run here; the
                                // other order would wipe it.
                                _expAnimation = {};
                                OnExpAnimationEnded();
                            });
}

// Compares the level the bar was drawn for with the player's level and, if they differ, announces
// the gains and moves the bar on. Going from 3 to 5 queues windows for 4 and 5, then empties the
// bar and runs it on level 5's range. A lower level opens no window and keeps the present fill as
// the start.
void TopPlayerProgressBars::OnExpAnimationEnded()
{
    const int level = _playerProfile->Level();
    if (_prevPlayerLevel == level)
        return;
    // One window per level gained, in order, so the rewards of every level are claimed.
    for (int gained = _prevPlayerLevel + 1; gained <= level; ++gained)
        _uiManager->ShowWindowWithCondition([manager = _uiManager] { return !manager->IsUiWindowShowed(); },
                                            GlobalEnums::WindowType::LevelUpWindow,
                                            std::make_shared<LevelUpWindowArgs>(gained));
    if (auto* text = _parts.LevelText.Get())
        text->SetText(std::to_string(level));
    // The bar starts the new range from empty.
    if (level > _prevPlayerLevel)
        SetExpFill(0);
    // Has to be last: it sets _prevPlayerLevel to the new level, which the loop and the test above
    // still need at its old value.
    UpdatePlayerLevelConfigs();
}

UISlider* TopPlayerProgressBars::BarOf(PlayerAttributeType type) const
{
    switch (type)
    {
    case PlayerAttributeType::Energy:
        return _parts.EpSlider.Get();
    case PlayerAttributeType::Mana:
        return _parts.MpSlider.Get();
    // Health is served here, along with each type that has no case of its own.
    default:
        return _parts.HpSlider.Get();
    }
}

// Writes the fill and a "current/maximum" text together. It leaves the bar untouched if the
// attribute does not exist yet.
void TopPlayerProgressBars::UpdateAttributeProgressBar(PlayerAttributeType type)
{
    UISlider* bar = BarOf(type);
    if (!bar || !_playerAttribute || !_playerAttribute->GetAttribute(type))
        return;
    const auto [current, maximum] = _playerAttribute->GetAttributeCurMax(type);
    bar->UpdateSlider(_playerAttribute->GetAttributeProgress(type),
                      BalanceConverterExtensions::RoundNumberWithPrefix(current, "0.##") + "/" +
                          BalanceConverterExtensions::RoundNumberWithPrefix(maximum, "0.##"));
}

void TopPlayerProgressBars::TryPlayPlayerHitAnimation()
{
    UISlider* bar = _parts.HpSlider.Get();
    Engine::Image* hit = _parts.ClassHitImage.Get();
    if (!bar || !hit || !_playerAttribute || !_playerAttribute->GetAttribute(PlayerAttributeType::Health))
        return;
    // Only a loss flashes. With the bar at 0.8, new progress of 0.6 goes on, while 0.9 or an
    // unchanged 0.8 returns.
    if (_playerAttribute->GetAttributeProgress(PlayerAttributeType::Health) >= bar->Progress())
        return;
    // The overlay takes the portrait's sprite so that the flash has the shape of the class shown.
    if (auto* portrait = _parts.ClassImage.Get(); portrait && portrait->GetSprite())
        hit->SetSprite(*portrait->GetSprite());
    // A hit during a flash ends the old one first, then the alpha is reset, so two sequences do
    // not drive the same image and each flash starts from invisible.
    std::exchange(_hitAnimation, {}).Complete();
    hit->SetAlpha(0);
    auto& tweens = Engine::TweenManager::Current();
    // Fades up to the stored alpha and back to 0, one after the other, so the whole flash takes
    // _hitStartTime plus _hitEndTime.
    _hitAnimation = tweens.CreateSequence()
                        .Append(Engine::UiTweens::DoFade(*hit, _initialHitImageAlpha, _hitStartTime)
                                    .SetEase(Engine::Ease::Linear))
                        .Append(Engine::UiTweens::DoFade(*hit, 0, _hitEndTime).SetEase(Engine::Ease::Linear))
                        .SetLink(Object().LifetimeToken());
}

void TopPlayerProgressBars::UpdateUpgradeNotification()
{
    // One dot stands for both kinds of upgrade, and it is lit if either is available. The managers
    // are read directly, so Inject must have run.
    if (auto* dot = _parts.Notification.Get())
        dot->SetActive(_perksManager->HasPerkToUnlock() || _statsManager->CanUpgradeAnyStat());
}

} // namespace Cindervault::UI
