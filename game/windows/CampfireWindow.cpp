/*
 * Refills the player's vitals over time while the campfire window is open, and at once after a
 * watched advertisement. ShowWith subscribes to attribute changes, draws the bars, loads the
 * room's picture and then starts the refill; each change signal redraws the bar of the attribute
 * it names. Hide drops the subscription and cancels the refill through the token that was handed
 * out at the start. Leaving hides the window first and then brings back the room arrows.
 */
#include "game/windows/CampfireWindow.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/signals/SignalBus.h"
#include "game/battle/IRoomPassage.h"
#include "game/data/GeneralConfigStorage.h"
#include "game/data/LocalizationConfigStorage.h"
#include "game/foundation/BalanceConverterExtensions.h"
#include "game/foundation/RandomUtils.h"
#include "game/foundation/TimeHelper.h"
#include "game/foundation/modules/AdsModule.h"
#include "game/foundation/modules/IFloatingMessageService.h"
#include "game/foundation/signals/PlayerSignals.h"
#include "game/player/perks/PlayerPerksManager.h"
#include "game/player/vitals/PlayerAttributeManager.h"
#include "game/ui/ClickBinding.h"
#include "game/ui/LocalizedFormat.h"
#include "game/ui/UIManager.h"
#include "game/ui/args/InfoPopupArgs.h"

#include <memory>

namespace Cindervault::UI
{

using GlobalEnums::PlayerAttributeType;
using Utils::BalanceConverterExtensions;

namespace
{

// Mana and energy have bars of their own; anything else changes the health bar.
int VitalIndex(PlayerAttributeType attribute)
{
    // The result is an index into the Vitals parts, so those must be laid out as health, mana,
    // energy.
    switch (attribute)
    {
    case PlayerAttributeType::Mana:
        return 1;
    case PlayerAttributeType::Energy:
        return 2;
    default:
        return 0;
    }
}

} // namespace

void CampfireWindow::SetParts(Parts parts)
{
    _parts = std::move(parts);
    BindClick(_parts.BtnRefillStats.Get(), *this, &CampfireWindow::OnRefillStatsClick);
    BindClick(_parts.BtnLeave.Get(), *this, [](CampfireWindow& window) { window.OnLeaveClick(); });
}

void CampfireWindow::Inject(Engine::Container& container)
{
    // These services are required: their pointers are used later without a null check. The room
    // helper takes its own from the same container and supplies the manager and the room passage
    // used below.
    _generalConfigStorage = &container.Resolve<Storages::GeneralConfigStorage>();
    _localization = &container.Resolve<Storages::LocalizationConfigStorage>();
    _attributeManager = &container.Resolve<GameLogic::Player::PlayerAttributeManager>();
    _perksManager = &container.Resolve<GameLogic::Player::PlayerPerksManager>();
    _signalBus = &container.Resolve<Engine::SignalBus>();
    _adsModule = &container.Resolve<Utils::Modules::AdsModule>();
    _overlayManager = &container.Resolve<Utils::Modules::IFloatingMessageService>();
    _room.Inject(container);
}

float CampfireWindow::RefillTime() const
{
    const float time = _generalConfigStorage->RequireFloat(TimeToFullRestoreValueKey);
    const float percent = _perksManager->GetActivePerkValue(GlobalEnums::PlayerPerkType::DivineBlessing);
    // The perk's percentage shortens the time: a base of 60 with a perk value of 20 gives 60 + 60
    // * (20 / -100) = 48. A value of 0 leaves the base as it is, and 100 brings it down to 0.
    return time + time * (percent / -100.0f);
}

std::string CampfireWindow::RefillTimeText(int seconds) const
{
    // Short waits are not counted down exactly. With a TimeOffset of 5, 6 seconds are written out
    // as a time, while 5 or fewer give the "below" text with the fixed number 5.
    if (_parts.TimeOffset < seconds)
    {
        Utils::TimeHelper::Units units;
        units.Days = _localization->GetText(TimeDaysKey);
        units.Hours = _localization->GetText(TimeHoursKey);
        units.Minutes = _localization->GetText(TimeMinutesKey);
        units.Seconds = _localization->GetText(TimeSecondsKey);
        return Utils::TimeHelper::ToTimeFormat(seconds, units);
    }
    return LocalizedFormat::Format(
        _localization->GetText(TimeBelowKey),
        Utils::TimeHelper::FormatUnit(_localization->GetText(TimeSecondsKey), _parts.TimeOffset));
}

void CampfireWindow::UpdateAttributeProgressBar(PlayerAttributeType attribute)
{
    // Progress is a fraction in which 1 means full. Below 1 the time label is shown with the time
    // left; from 1 on it is hidden and the value shows the "full" text. Each widget is tested by
    // itself, so a vital may lack some of them.
    const VitalParts& parts = _parts.Vitals[static_cast<size_t>(VitalIndex(attribute))];
    const float progress = _attributeManager->GetAttributeProgress(attribute);
    const auto [current, maximum] = _attributeManager->GetAttributeCurMax(attribute);
    if (parts.Slider)
        parts.Slider->UpdateSlider(progress,
                                   BalanceConverterExtensions::RoundNumberWithPrefix(current, "0.##") + "/" +
                                       BalanceConverterExtensions::RoundNumberWithPrefix(maximum, "0.##"));
    if (parts.RefillTimeLabel)
        parts.RefillTimeLabel->SetActive(progress < 1);
    if (!parts.RefillTimeValue)
        return;
    if (progress >= 1)
        parts.RefillTimeValue->SetText(_localization->GetText(parts.FullLabelKey));
    else
        parts.RefillTimeValue->SetText(
            RefillTimeText(_attributeManager->GetAttributeRestoreTimeLeft(attribute)));
}

Engine::Task<void> CampfireWindow::ShowWith(const CampfireWindowArgs& args)
{
    // The record is checked by now: nothing is subscribed or started for a wrong one.
    StopRefill();
    ArmLeave();
    // The handler captures the bare window pointer, so the subscription must not outlive the
    // window; Hide resets it.
    _attributeSubscription = _signalBus->SubscribeScoped<GameEvents::AttributeChangedSignal>(
        [this](const GameEvents::AttributeChangedSignal& signal)
        { UpdateAttributeProgressBar(signal.ChangedAttribute); });
    // A signal comes only when something changes, so the bars are drawn once here to show the
    // values the player arrives with.
    for (const PlayerAttributeType attribute : Vitals)
        UpdateAttributeProgressBar(attribute);

    // The window may be destroyed while the picture loads. The Ref is tested after the wait
    // because touching a member of a destroyed window would be undefined behaviour.
    Engine::Ref<CampfireWindow> self(this);
    co_await _room.LoadPicture(_parts.CroppedImage, args.SmallBackKey);
    if (!self)
        co_return;

    // A cancelled source stays cancelled, so each showing takes a fresh one; with the old one the
    // new refill would be handed a token that is already cancelled.
    _refill = Engine::CancellationSource();
    _isRefilling = true;
    // The duration is worked out once, here, so a perk gained during the refill does not change
    // the time already passed on.
    _attributeManager->RestoreAllAttributes(RefillTime(), _refill.Token());
    if (_parts.DescText)
        _parts.DescText->SetText(_localization->GetText(
            args.DescKey.empty() ? std::string(DefaultCampfireDescKey) : args.DescKey));
    co_await ShowBase();
}

void CampfireWindow::StopRefill()
{
    // Both ShowWith and Hide call this, so it may run with no refill started; the flag makes that
    // call do nothing.
    if (_isRefilling)
        _refill.Cancel();
    _isRefilling = false;
}

Engine::Task<void> CampfireWindow::Hide()
{
    // The subscription goes first, so that no signal redraws the bars while the window is closing.
    _attributeSubscription.Reset();
    // What the fire gave so far stays; only the refill still to come stops.
    StopRefill();
    co_await UIWindowWithArgs<CampfireWindowArgs>::Hide();
}

void CampfireWindow::OnRefillStatsClick()
{
    // The result arrives later through the callback, by which time the window may be gone; the Ref
    // then turns the callback into a no-op.
    Engine::Ref<CampfireWindow> self(this);
    _adsModule->ShowAd(Utils::Modules::AdPoolType::RewardedAd,
                       [self](bool isSuccess)
                       {
                           if (self)
                               self->OnAdWatched(isSuccess);
                       });
}

void CampfireWindow::OnAdWatched(bool isSuccess)
{
    // A failed advertisement gives nothing: the player sees a message and the vitals are not
    // touched.
    if (!isSuccess)
    {
        _overlayManager->ShowFloatingMessage(_localization->GetText("floating_message_something_went_wrong"));
        return;
    }
    for (const PlayerAttributeType attribute : Vitals)
    {
        _attributeManager->ChangeAttribute(attribute, 100.0f);
        // The bars are redrawn directly because the window may be hidden by now, and Hide has then
        // dropped the subscription that would have done it.
        UpdateAttributeProgressBar(attribute);
    }
    // Without a full-screen advertisement over it (the local placeholder) the player may have left the fire
    // while it ran: the vitals are his all the same, but the word about them would open under whatever window
    // came next and lie there unseen, holding the touches meant for it.
    if (!IsShown())
        return;
    if (_parts.AdMessages.empty())
    {
        // The vitals are full, which is what the player watched for; a word about it is only a nicety.
        Engine::Log::Warning("[CampfireWindow] No advertisement messages to say after the refill");
        return;
    }
    // The list is known to hold at least one key here, which the draw needs: with 3 messages the
    // index has to lie between 0 and 2.
    const std::string& key = _parts.AdMessages[static_cast<size_t>(
        Utils::RandomUtils::RandomInt(0, static_cast<int>(_parts.AdMessages.size()), true))];
    Engine::Forget(_room.Manager()->ShowWindow(GlobalEnums::WindowType::InfoPopup,
                                               std::make_shared<InfoPopupArgs>(_localization->GetText(key)),
                                               true));
}

Engine::Task<void> CampfireWindow::Leave()
{
    // The window is hidden by the first await: what follows uses nothing of it.
    UIManager* manager = _room.Manager();
    GameLogic::IRoomPassage* rooms = _room.Rooms();
    // The hide is awaited so that the arrows come back only after the window has closed.
    co_await manager->HideActiveWindow();
    co_await rooms->ShowArrows(true, false);
}

} // namespace Cindervault::UI
