/*
 * Runs the death screen: it offers a revival paid for with a rewarded advertisement, or a retry.
 * Attempts are read from the configuration in Inject, go down by one with each revival and are
 * restored only by a retry, so they carry over from one show to the next. _isClosing is shared by
 * both ways out: whichever comes first sets it, and the other is ignored until the next Show.
 */
#include "game/windows/DeathWindow.h"

#include "engine/async/Scheduler.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiTweens.h"
#include "game/battle/monsters/CardMonster.h"
#include "game/battle/zones/DropZoneTableController.h"
#include "game/data/GeneralConfigStorage.h"
#include "game/data/LocalizationConfigStorage.h"
#include "game/dungeon/DropManager.h"
#include "game/foundation/BalanceConverterExtensions.h"
#include "game/foundation/RandomUtils.h"
#include "game/foundation/modules/AdsModule.h"
#include "game/foundation/modules/IFloatingMessageService.h"
#include "game/player/vitals/PlayerAttributeBase.h"
#include "game/player/vitals/PlayerAttributeManager.h"
#include "game/ui/ClickBinding.h"
#include "game/ui/LocalizedFormat.h"
#include "game/ui/UIManager.h"

#include <charconv>

namespace Cindervault::UI
{

using GlobalEnums::PanelType;
using GlobalEnums::PlayerAttributeType;

void DeathWindow::SetParts(Parts parts)
{
    _parts = std::move(parts);
    BindClick(_parts.BtnRevive.Get(), *this, &DeathWindow::OnReviveClick);
    BindClick(_parts.BtnRetry.Get(), *this, &DeathWindow::OnRetryClick);
}

void DeathWindow::Inject(Engine::Container& container)
{
    _attributeManager = &container.Resolve<GameLogic::Player::PlayerAttributeManager>();
    _uiManager = &container.Resolve<UIManager>();
    _generalConfig = &container.Resolve<Storages::GeneralConfigStorage>();
    _localization = &container.Resolve<Storages::LocalizationConfigStorage>();
    _adsModule = &container.Resolve<Utils::Modules::AdsModule>();
    _overlayManager = &container.Resolve<Utils::Modules::IFloatingMessageService>();
    // The room's table: a monster may lie on it, or not.
    _dropZoneTable = container.TryResolve<GameLogic::DropZoneTableController>();
    _dropManager = container.TryResolve<Dungeon::DropManager>();
    _reviveAttempts = ConfiguredReviveAttempts();
}

int DeathWindow::ConfiguredReviveAttempts() const
{
    const auto* row = _generalConfig->GetConfig(ReviveAttemptsKey);
    int attempts = 0;
    // An absent row, a text that does not start with a number, or one too large for an int all end
    // here. A negative number passes, but Show and OnReviveClick test for more than zero, so it
    // offers nothing either.
    if (!row ||
        std::from_chars(row->value.data(), row->value.data() + row->value.size(), attempts).ec != std::errc())
    {
        // No revival is the safe reading of a missing or damaged value.
        Engine::Log::Error("[DeathWindow] General has no whole \"{}\"; no revival is offered",
                           ReviveAttemptsKey);
        return 0;
    }
    return attempts;
}

Engine::Task<void> DeathWindow::Show(UIWindowArgsPtr args)
{
    // The same window can be shown again after a revival or a retry, both of which leave this set.
    _isClosing = false;
    if (_parts.TitleText)
        _parts.TitleText->Transform().SetLocalScale(0);
    if (_parts.BtnRevive)
        _parts.BtnRevive->Object().SetActive(_reviveAttempts > 0);
    // With no tip keys the text is left as it was. Otherwise the chosen tip is translated first
    // and then put into the translated label.
    if (_parts.TipText && !_parts.TipKeys.empty())
    {
        const std::string& tip = _parts.TipKeys[static_cast<size_t>(
            Utils::RandomUtils::RandomInt(0, static_cast<int>(_parts.TipKeys.size()), true))];
        _parts.TipText->SetText(
            LocalizedFormat::Format(_localization->GetText(_parts.TipLabel), _localization->GetText(tip)));
    }
    // Not awaited, so the title's delay runs alongside the window's own opening. The returned task
    // ends with the title: 0.2 + 0.5 = 0.7 seconds with the default timings.
    Engine::Forget(UIWindow::Show(std::move(args)));
    co_await ScaleTitleIn();
}

Engine::Task<void> DeathWindow::ScaleTitleIn()
{
    Engine::Ref<DeathWindow> self(this);
    co_await Engine::Delay(_parts.TitleScaleDelay);
    // The window or its title may be gone after the delay.
    if (!self || !_parts.TitleText)
        co_return;
    Engine::Text& title = *_parts.TitleText;
    title.SetAlpha(0);
    // The fade is started without waiting and lasts as long as the scaling below, so the two run
    // together. OutBack carries the title a little past its end scale before it settles.
    Engine::UiTweens::DoFade(title, 1, _parts.TitleScaleTime);
    co_await Engine::UiTweens::DoScale(title.Transform(), _parts.TitleEndScale, _parts.TitleScaleTime)
        .SetEase(Engine::Ease::OutBack);
}

void DeathWindow::OnReviveClick()
{
    if (_isClosing || _reviveAttempts <= 0)
        return;
    // The advertisement can end after the window is gone, so the callback holds a Ref and tests
    // it. _isClosing is not set yet: a failed advertisement costs no attempt and leaves both
    // buttons usable.
    Engine::Ref<DeathWindow> self(this);
    _adsModule->ShowAd(Utils::Modules::AdPoolType::RewardedAd,
                       [self](bool isSuccess)
                       {
                           if (!self)
                               return;
                           if (isSuccess)
                               self->Revive();
                           else
                               self->_overlayManager->ShowFloatingMessage(
                                   self->_localization->GetText("floating_message_something_went_wrong"));
                       });
}

void DeathWindow::Revive()
{
    // Tested again because a retry, or an earlier advertisement, may have started the closing
    // while this one was running.
    if (_isClosing)
        return;
    _isClosing = true;
    --_reviveAttempts;
    // The amount is worked out from the maximum health, the second of the pair, not from what is
    // left.
    const std::string maximum = _attributeManager->GetAttributeCurMax(PlayerAttributeType::Health).second;
    _attributeManager->ChangeAttribute(
        PlayerAttributeType::Health,
        GameLogic::Player::PlayerAttributeBase::WithoutFloatNoise(
            Utils::BalanceConverterExtensions::GetPercent(maximum, _parts.ReviveHpRestorePercent)));
    if (_dropZoneTable)
        if (auto* monster = dynamic_cast<GameLogic::CardMonster*>(_dropZoneTable->CurrentCard()))
            monster->ChangeHpByPercent(_parts.ReviveHpRestorePercent, true);
    if (_dropManager)
        _dropManager->Clear();
    Engine::Forget(_uiManager->HideActiveWindow());
}

void DeathWindow::OnRetryClick()
{
    if (_isClosing)
        return;
    // Set here because Retry waits before it hides the window, and a second press in that time
    // would start it again.
    _isClosing = true;
    Engine::Forget(Retry());
}

Engine::Task<void> DeathWindow::Retry()
{
    _reviveAttempts = ConfiguredReviveAttempts();
    // Copied to a local because the window may be gone after the delay; nothing past that point
    // touches a member.
    UIManager* manager = _uiManager;
    // The three panels are hidden at the same time, without waiting for one another.
    for (const PanelType panel :
         {PanelType::BottomCardsPanel, PanelType::TopPlayerPanel, PanelType::UltimatePanel})
        Engine::Forget(manager->HidePanel(panel));
    if (_dropZoneTable)
        _dropZoneTable->RemoveCard();
    if (_dropManager)
        _dropManager->Clear();
    // Gives the panels a head start, half a second by default, before the screen itself goes.
    co_await Engine::Delay(_parts.RetryHideDelay);
    co_await manager->HideActiveWindow();
}

} // namespace Cindervault::UI
