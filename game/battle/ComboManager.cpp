#include "game/battle/ComboManager.h"

#include "engine/async/Awaiters.h"
#include "engine/async/Cancellation.h"
#include "engine/async/Scheduler.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/signals/SignalBus.h"
#include "game/battle/IComboPanelHost.h"
#include "game/data/ConfigError.h"
#include "game/foundation/signals/GameSignals.h"
#include "game/foundation/signals/UISignals.h"

#include <cmath>

namespace Cindervault::GameLogic::Battle
{

ComboManager::ComboManager(std::vector<ComboTextSettings> comboTextSettingsList)
    : _comboTextSettingsList(std::move(comboTextSettingsList))
{
}

// Subscriptions go in OnDestroy, while the bus is surely alive; here only the countdown may still wait.
ComboManager::~ComboManager()
{
    StopCountdown();
}

void ComboManager::Inject(Engine::Container& container)
{
    _signalBus = &container.Resolve<Engine::SignalBus>();
    // Optional until the combo panel joins the HUD: the combo then counts unseen.
    _uiManager = container.TryResolve<IComboPanelHost>();
    _comboStorage = &container.Resolve<Storages::ComboConfigStorage>();
}

void ComboManager::Initialize()
{
    _subscriptions.Clear();
    if (_signalBus)
    {
        _subscriptions.Add(
            _signalBus->SubscribeScoped<GameEvents::WindowShowSignal>([this] { OnWindowOrMonsterGone(); }));
        _subscriptions.Add(
            _signalBus->SubscribeScoped<GameEvents::MonsterDeathSignal>([this] { OnWindowOrMonsterGone(); }));
    }
    ResetCombo();
}

void ComboManager::OnDestroy()
{
    // Deaf from here on: a signal fired by the rest of this teardown must not start a new countdown.
    _subscriptions.Clear();
    StopCountdown();
}

GlobalEnums::ComboType ComboManager::CurComboType() const
{
    return _curComboConfig ? _curComboConfig->combo_type : GlobalEnums::ComboType::Default;
}

std::optional<ComboTextSettings>
ComboManager::GetCurrentComboTextSettings(GlobalEnums::ComboType comboType) const
{
    for (const auto& settings : _comboTextSettingsList)
        if (settings.ComboType == comboType)
            return settings;
    return std::nullopt;
}

void ComboManager::ChangeCombo()
{
    ++_curComboCount;
    if (_signalBus)
        _signalBus->Fire(GameEvents::ComboCountChangedSignal{});
    if (_curComboCount >= ShowUiComboValue && !*_isUiShowed && _uiManager)
    {
        _uiManager->ShowComboPanel();
        *_isUiShowed = true;
    }
    TryUpdateComboConfigs();
    RestartCountdown();
}

void ComboManager::TryUpdateComboConfigs()
{
    if (!_nextComboConfig || _curComboCount < _nextComboConfig->combo_count)
        return;
    _curComboConfig = _nextComboConfig;
    _curComboValue = _curComboConfig->combo_value;
    _curResetComboTime = _curComboConfig->reset_combo_time;
    _nextComboConfig = _comboStorage->GetNextComboConfig(_curComboConfig);
    if (_signalBus)
        _signalBus->Fire(GameEvents::ComboValueChangedSignal{});
}

void ComboManager::ResetCombo()
{
    _curComboConfig = nullptr;
    _curComboCount = 0;
    _curComboValue = DefaultComboValue;
    _curResetComboTime = DefaultResetComboTime;
    try
    {
        _nextComboConfig = &_comboStorage->GetFirstComboConfig();
    }
    catch (const Storages::ConfigError& error)
    {
        // Without tiers the combo still counts and resets; it just never raises the multiplier.
        Engine::Log::Error("Combo tiers unavailable: {}", error.what());
        _nextComboConfig = nullptr;
    }
    StopCountdown();
    if (*_isUiShowed && _uiManager)
        Engine::Forget(HidePanelThenForget(*_uiManager, _isUiShowed));
}

Engine::Task<void> ComboManager::HidePanelThenForget(IComboPanelHost& panel, std::weak_ptr<bool> isUiShowed)
{
    co_await panel.HideComboPanel();
    if (auto flag = isUiShowed.lock())
        *flag = false;
}

void ComboManager::OnFinishBattle()
{
    ResetCombo();
}

void ComboManager::Reload()
{
    ResetCombo();
}

void ComboManager::OnWindowOrMonsterGone()
{
    if (*_isUiShowed)
    {
        if (_uiManager)
            _uiManager->ForceHideComboPanel();
        *_isUiShowed = false;
    }
    ResetCombo();
}

void ComboManager::StopCountdown()
{
    // Cleared before cancelling: the cancelled flow resumes at once and must not find itself still current.
    if (auto countdown = std::move(_countdown))
        countdown->Cancel();
}

void ComboManager::RestartCountdown()
{
    StopCountdown();
    _countdown = std::make_shared<Engine::CancellationSource>();
    Engine::Forget(RunCountdown(_countdown));
}

Engine::Task<void> ComboManager::RunCountdown(std::shared_ptr<Engine::CancellationSource> source)
{
    const float total = _curResetComboTime;
    // Counted in whole steps: subtracting 0.05 in floats would leave a stray sliver step near zero.
    const int steps = total > 0 ? static_cast<int>(std::ceil(total / ResetComboTimeStep - 1e-3f)) : 0;
    for (int i = 0; i < steps; ++i)
    {
        const float t = total - static_cast<float>(i) * ResetComboTimeStep;
        if (_signalBus)
            _signalBus->Fire(GameEvents::ComboTimeChangedSignal{t / total});
        co_await Engine::Delay(ResetComboTimeStep, source->Token());
    }
    if (_signalBus)
        _signalBus->Fire(GameEvents::ComboTimeChangedSignal{0.0f});
    if (_countdown == source)
        _countdown.reset();
    ResetCombo();
}

} // namespace Cindervault::GameLogic::Battle
