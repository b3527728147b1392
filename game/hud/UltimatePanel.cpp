#include "game/hud/UltimatePanel.h"

#include "engine/async/Scheduler.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/signals/SignalBus.h"
#include "engine/tween/TweenManager.h"
#include "game/foundation/signals/BattleSignals.h"
#include "game/foundation/signals/PlayerSignals.h"
#include "game/hud/IUltimateStarter.h"
#include "game/ui/UIManager.h"

namespace Cindervault::UI
{

void UltimatePanel::SetView(const View& view)
{
    _ultimateBtn = view.UltimateButton;
    _progressBarMain = view.ProgressMain;
    _progressBarAdditional = view.ProgressAdditional;
    _glow = view.Glow;
    _label = view.Label;
}

void UltimatePanel::Inject(Engine::Container& container)
{
    _signalBus = &container.Resolve<Engine::SignalBus>();
    _uiManager = &container.Resolve<UIManager>();
    // Optional until the battle's ultimate joins the scene: the button then does nothing.
    if (auto* starter = container.TryResolve<IUltimateStarter>())
    {
        _canStart = [starter] { return starter->CanStartUltimate(); };
        _isMonsterInBattle = [starter] { return starter->IsMonsterInBattle(); };
        _start = [starter](bool isForce) { starter->StartUltimate(isForce); };
    }
}

Engine::Task<void> UltimatePanel::Initialize()
{
    if (!_subscriptions.Empty())
        co_return;
    if (_ultimateBtn)
        _ultimateBtn->OnClick.AddListener([this] { OnUltimateClicked(); });
    ResetProgress();
    if (!_signalBus)
        co_return;
    _subscriptions.Add(_signalBus->SubscribeScoped<GameEvents::UltimateProgressUpdateSignal>(
        [this](const GameEvents::UltimateProgressUpdateSignal& signal)
        { Engine::Forget(OnProgressUpdate(signal.CurProgress)); }));
    _subscriptions.Add(_signalBus->SubscribeScoped<GameEvents::MonsterAppearSignal>(
        [this]
        {
            if (!_isShow && _lastProgress > 0)
                Engine::Forget(Show(nullptr));
        }));
    _subscriptions.Add(_signalBus->SubscribeScoped<GameEvents::MonsterDeathSignal>(
        [this]
        {
            if (_isShow)
                Engine::Forget(Hide());
        }));
}

void UltimatePanel::OnDestroy()
{
    // Deaf from here on: a signal fired by the rest of this teardown must not start a new tween.
    _subscriptions.Clear();
    _fill.Kill();
}

Engine::Task<void> UltimatePanel::Show(UIWindowArgsPtr args)
{
    _isShow = true;
    co_await ShowBase(std::move(args));
}

Engine::Task<void> UltimatePanel::Hide()
{
    co_await HideBase();
    _isShow = false;
}

Engine::Task<void> UltimatePanel::OnProgressUpdate(float curProgress)
{
    if (curProgress <= 0)
    {
        ResetProgress();
        if (_isShow && _uiManager)
            Engine::Forget(_uiManager->HidePanel(GlobalEnums::PanelType::UltimatePanel));
        co_return;
    }
    // The blow that kills a monster charges after its death: the bar keeps that charge for the next fight
    // rather than coming up beside the way on.
    const bool isFightOver = _isMonsterInBattle && !_isMonsterInBattle();
    if (!_isShow && _uiManager && !isFightOver)
        co_await _uiManager->ShowPanel(GlobalEnums::PanelType::UltimatePanel, nullptr, true, false);
    // A full bar waits for the button; later charge reports must not take the glow away.
    if (_lastProgress >= 1)
        co_return;
    _lastProgress = curProgress;
    AnimateTo(curProgress);
    if (_lastProgress >= 1)
    {
        if (_glow)
            _glow->SetActive(true);
        if (_label)
            _label->SetActive(true);
    }
}

void UltimatePanel::AnimateTo(float progress)
{
    _fill.Complete();
    _fill = Engine::TweenManager::Current().Count<float>(_shownFill, progress, _progressFillTime,
                                                         [this](float fill) { SetFill(fill); });
}

void UltimatePanel::SetFill(float fill)
{
    _shownFill = fill;
    if (_progressBarMain)
        _progressBarMain->SetFillAmount(fill);
    if (_progressBarAdditional)
        _progressBarAdditional->SetFillAmount(fill);
}

void UltimatePanel::ResetProgress()
{
    _fill.Kill();
    SetFill(0);
    _lastProgress = 0;
    if (_glow)
        _glow->SetActive(false);
    if (_label)
        _label->SetActive(false);
}

void UltimatePanel::OnUltimateClicked()
{
    if (!_canStart || !_canStart())
        return;
    // The bar empties when the window opens and spends the charge; a refused opening leaves it full.
    _start(false);
}

} // namespace Cindervault::UI
