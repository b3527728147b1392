/*
 * Runs a quest's bar and count from an earlier progress to the current one. Initialize stores both
 * ends and draws the starting point, OnShow starts the tween, and each step writes
 * _previousProgress and redraws from it. Hiding jumps to the final numbers.
 */
#include "game/hud/QuestInProgressState.h"

#include "engine/tween/TweenManager.h"
#include "game/data/QuestDatas.h"
#include "game/foundation/BalanceConverterExtensions.h"
#include "game/player/quests/QuestBase.h"

#include <cmath>
#include <utility>

namespace Cindervault::UI
{

using Utils::BalanceConverterExtensions;

void QuestInProgressState::SetProgressParts(Engine::Text& progressText, Engine::Slider& progressSlider,
                                            float progressUpdateTime)
{
    _progressText = &progressText;
    _progressSlider = &progressSlider;
    _progressUpdateTime = progressUpdateTime;
}

void QuestInProgressState::Initialize(const GameLogic::Player::QuestBase& quest, int previousProgress)
{
    QuestPanelState::Initialize(quest);
    // The old tween goes first, because its callback writes _previousProgress, which is set anew
    // just below.
    std::exchange(_progressTweener, {}).Kill();
    _previousProgress = static_cast<float>(previousProgress);
    _currentProgress = quest.CurrentProgress();
    _neededProgress = quest.NeededProgress();
    _targetResourceAmount.clear();
    // Only a resource-spending quest fills in the target amount; for others it stays empty, which
    // selects the plain count in OnProgressUpdate.
    if (const auto* data = quest.QuestData())
        if (const auto* spend =
                dynamic_cast<const Storages::Datas::SpendResourceDetails*>(data->details.get()))
            _targetResourceAmount = spend->spend_amount;
    OnProgressUpdate();
}

void QuestInProgressState::OnProgressUpdate()
{
    // A quest that needs nothing shows a full bar, which also avoids a division by zero.
    if (auto* slider = _progressSlider.Get())
        slider->SetValue(_neededProgress > 0 ? _previousProgress / static_cast<float>(_neededProgress)
                                             : 1.0f);
    auto* text = _progressText.Get();
    if (!text)
        return;
    if (_targetResourceAmount.empty())
    {
        // The fraction is cut off, so on the way from 2 to 5 a value of 3.7 still reads as 3.
        text->SetText(std::to_string(static_cast<int>(_previousProgress)) + "/" +
                      std::to_string(_neededProgress));
        return;
    }
    // Progress is in tenths of a percent, so dividing by 10 gives the percentage: 250 becomes 25,
    // and 25% of "10K" is shown as "2.5K/10K".
    const std::string spent =
        BalanceConverterExtensions::GetPercent(_targetResourceAmount, _previousProgress / 10);
    text->SetText(BalanceConverterExtensions::RoundNumberWithPrefix(spent, "0.##") + "/" +
                  _targetResourceAmount);
}

void QuestInProgressState::OnShow()
{
    QuestPanelState::OnShow();
    std::exchange(_progressTweener, {}).Complete();
    // The callbacks hold a bare this, so the tween is linked to the object's lifetime.
    _progressTweener =
        Engine::TweenManager::Current()
            .Count<float>(_previousProgress, static_cast<float>(_currentProgress), _progressUpdateTime,
                          [this](float value)
                          {
                              _previousProgress = value;
                              OnProgressUpdate();
                          })
            .SetLink(Object().LifetimeToken())
            .OnComplete([this] { OnProgressComplete(); });
}

void QuestInProgressState::OnProgressComplete()
{
    _previousProgress = static_cast<float>(_currentProgress);
    // The handle is emptied before Complete is called, because completing the tween calls this
    // method again; the second pass then finds nothing left to complete.
    std::exchange(_progressTweener, {}).Complete();
    OnProgressUpdate();
}

void QuestInProgressState::OnHide()
{
    OnProgressComplete();
}

void QuestInProgressState::OnDestroy()
{
    std::exchange(_progressTweener, {}).Kill();
}

} // namespace Cindervault::UI
