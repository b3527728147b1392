#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Slider.h"
#include "game/hud/QuestPanelState.h"

#include <string>

namespace Cindervault::UI
{

// A quest making progress: the bar and the count run from the previous progress to the new one. A
// resource-spending quest counts tenths of a percent and shows amounts of its resource ("2.5K/10K").
class QuestInProgressState : public QuestPanelState
{
public:
    void SetProgressParts(Engine::Text& progressText, Engine::Slider& progressSlider,
                          float progressUpdateTime);

    void Initialize(const GameLogic::Player::QuestBase& quest) override { Initialize(quest, 0); }
    void Initialize(const GameLogic::Player::QuestBase& quest, int previousProgress);
    void OnShow() override;
    void OnHide() override;

    Engine::Text* ProgressText() const { return _progressText.Get(); }
    Engine::Slider* ProgressSlider() const { return _progressSlider.Get(); }

protected:
    void OnDestroy() override;

private:
    void OnProgressUpdate();
    void OnProgressComplete();

    Engine::Ref<Engine::Text> _progressText;
    Engine::Ref<Engine::Slider> _progressSlider;
    float _progressUpdateTime = 0.6f;
    int _currentProgress = 0;
    float _previousProgress = 0;
    int _neededProgress = 0;
    std::string _targetResourceAmount;
    Engine::TweenHandle _progressTweener;
};

} // namespace Cindervault::UI
