/*
 * Keeps a running total of each deferred gain, counts mana and energy up on two labels, and pays
 * the totals out when the monster's turn ends or it dies. A gain signal opens the panel if it is
 * closed, adds to the stored total and restarts the count on the matching label. Inject has to run
 * before Initialize, which does nothing without the signal bus.
 */
#include "game/hud/NextMovePanel.h"

#include "engine/async/Scheduler.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/signals/SignalBus.h"
#include "engine/tween/TweenManager.h"
#include "game/data/LocalizationConfigStorage.h"
#include "game/foundation/BalanceConverterExtensions.h"
#include "game/foundation/signals/BattleSignals.h"
#include "game/foundation/signals/PlayerSignals.h"
#include "game/hud/INextMoveGains.h"
#include "game/player/vitals/PlayerAttributeManager.h"
#include "game/ui/UIManager.h"

#include <fmt/format.h>

namespace Cindervault::UI
{

using GlobalEnums::PlayerAttributeType;
using Utils::BalanceConverterExtensions;

void NextMovePanel::SetView(Engine::Text& mpText, Engine::Text& epText)
{
    _mp.Label = &mpText;
    _ep.Label = &epText;
}

void NextMovePanel::Inject(Engine::Container& container)
{
    _signalBus = &container.Resolve<Engine::SignalBus>();
    _uiManager = &container.Resolve<UIManager>();
    _localization = &container.Resolve<Storages::LocalizationConfigStorage>();
    // Optional: a scene that routes the gains elsewhere binds the seam; otherwise they go to the vitals.
    if (auto* gains = container.TryResolve<INextMoveGains>())
        _applyGain = [gains](PlayerAttributeType type, const std::string& amount)
        { gains->ApplyGain(type, amount); };
    else if (auto* vitals = container.TryResolve<GameLogic::Player::PlayerAttributeManager>())
        _applyGain = [vitals](PlayerAttributeType type, const std::string& amount)
        { vitals->ChangeAttribute(type, amount); };
}

Engine::Task<void> NextMovePanel::Initialize()
{
    // A second initialisation must not double the hand-over.
    if (!_signalBus || !_subscriptions.Empty())
        co_return;
    _subscriptions.Add(_signalBus->SubscribeScoped<GameEvents::NextMoveAttributeChangedSignal>(
        [this](const GameEvents::NextMoveAttributeChangedSignal& signal)
        { OnNextMoveAttributeChanged(signal.AttributeType, signal.Value); }));
    // Either of these two signals may come first; the one that follows finds an empty map and a
    // hidden panel, so nothing is paid twice.
    _subscriptions.Add(
        _signalBus->SubscribeScoped<GameEvents::MonsterTurnEndedSignal>([this] { ResetAndHide(); }));
    _subscriptions.Add(
        _signalBus->SubscribeScoped<GameEvents::MonsterDeathSignal>([this] { ResetAndHide(); }));
    co_return;
}

void NextMovePanel::OnDestroy()
{
    // Deaf from here on: a signal fired by the rest of this teardown must not start a new tween.
    _subscriptions.Clear();
    _mp.Running.Kill();
    _ep.Running.Kill();
}

void NextMovePanel::OnNextMoveAttributeChanged(PlayerAttributeType type, const std::string& value)
{
    // The first gain since the last hand-over opens the panel with both labels off; Count then
    // turns on the one that has something to show.
    if (!_isShowed)
    {
        _isShowed = true;
        for (Counter* counter : {&_mp, &_ep})
            if (counter->Label)
                counter->Label->Object().SetActive(false);
        if (_uiManager)
            Engine::Forget(_uiManager->ShowPanel(GlobalEnums::PanelType::NextMovePanel));
    }
    // Health leaves before the map is touched, so it is not part of the hand-over.
    if (type == PlayerAttributeType::Health)
        return;

    // A new entry starts at "0" so that the first gain goes through the same addition as later
    // ones: "0" and "5" give "5", and a further "3" gives "8".
    auto [entry, inserted] = _attributeChanges.try_emplace(type, "0");
    entry->second = BalanceConverterExtensions::ChangeNumberWithPrefix(entry->second, value);

    if (type == PlayerAttributeType::Energy)
        Count(_ep, entry->second, Unit(EnergyShortKey));
    else if (type == PlayerAttributeType::Mana)
        Count(_mp, entry->second, Unit(ManaShortKey));
}

void NextMovePanel::Count(Counter& counter, const std::string& total, const std::string& unit)
{
    if (!counter.Label)
        return;
    counter.Label->Object().SetActive(true);
    // The old count is finished before its handle is replaced, so that two tweens don't write to
    // one label.
    counter.Running.Complete();

    // The tween runs on the bare number and the suffix is put back at each step: "2.5K" counts
    // from 0 to 2.5 with "K" behind it.
    const std::string suffix = BalanceConverterExtensions::GetNumberPrefix(total);
    const double target = BalanceConverterExtensions::GetNumberValue(total);
    Engine::Text* label = counter.Label.Get();
    auto write = [label, suffix, unit](double shown)
    {
        label->SetText(
            "+" +
            BalanceConverterExtensions::RoundNumberWithPrefix(fmt::format("{}{}", shown, suffix), "0.##") +
            " " + unit);
    };
    // Puts the label at zero right away, so the previous total doesn't stay up until the tween's
    // first step.
    write(0);
    counter.Running = Engine::TweenManager::Current()
                          .Count<double>(0.0, target, _animDuration, write)
                          .SetEase(Engine::Ease::OutSine);
}

std::string NextMovePanel::Unit(const char* key) const
{
    // With no localization storage the key itself serves as the unit.
    return _localization ? _localization->GetText(key) : key;
}

void NextMovePanel::ResetAndHide()
{
    // The totals must be paid out before the map is cleared; with no sink they are dropped.
    if (_applyGain)
        for (const auto& [type, total] : _attributeChanges)
            _applyGain(type, total);
    _attributeChanges.clear();
    if (_isShowed)
    {
        _isShowed = false;
        if (_uiManager)
            Engine::Forget(_uiManager->HidePanel(GlobalEnums::PanelType::NextMovePanel));
    }
}

} // namespace Cindervault::UI
