/*
 * Declares a panel that turns reported charge into two bar fills, a glow and a label, and passes
 * button clicks to whatever can start the ultimate. A report goes through OnProgressUpdate to
 * AnimateTo, whose tween calls SetFill until the bars reach the new charge. SetView and Inject
 * have to come before Initialize, which attaches the click listener and subscribes.
 */
#pragma once

#include "engine/scene/Ref.h"
#include "engine/signals/SubscriptionSet.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ui/UIPanel.h"

#include <functional>
#include <vector>

namespace Engine
{
class SignalBus;
}

namespace Cindervault::UI
{

class UIManager;

// The ultimate's charge bar and its start button. It follows the monster on and off the table while a
// partial charge is held, so it must be preloaded to hear the charge at all.
class UltimatePanel : public UIPanel
{
public:
    struct View
    {
        Engine::Button* UltimateButton = nullptr;
        Engine::Image* ProgressMain = nullptr;
        Engine::Image* ProgressAdditional = nullptr;
        Engine::GameObject* Glow = nullptr;
        Engine::GameObject* Label = nullptr;
    };
    void SetView(const View& view);
    void SetProgressFillTime(float seconds) { _progressFillTime = seconds; }

    void Inject(Engine::Container& container) override;
    Engine::Task<void> Initialize() override;
    Engine::Task<void> Show(UIWindowArgsPtr args) override;
    Engine::Task<void> Hide() override;
    void OnDestroy() override;

    float LastProgress() const { return _lastProgress; }
    // True from the start of Show until Hide has finished, so a panel still on its way out counts
    // as shown.
    bool IsShow() const { return _isShow; }

private:
    Engine::Task<void> OnProgressUpdate(float curProgress);
    void ResetProgress();
    void AnimateTo(float progress);
    void SetFill(float fill);
    void OnUltimateClicked();

    Engine::Ref<Engine::Button> _ultimateBtn;
    Engine::Ref<Engine::Image> _progressBarMain;
    Engine::Ref<Engine::Image> _progressBarAdditional;
    Engine::Ref<Engine::GameObject> _glow;
    Engine::Ref<Engine::GameObject> _label;
    float _progressFillTime = 0.3f;
    Engine::TweenHandle _fill;
    // The accepted charge jumps at once while _shownFill follows it. From 0.4 to 0.7, this reads
    // 0.7 immediately and the drawn fill travels there over _progressFillTime.
    float _lastProgress = 0;
    float _shownFill = 0;
    bool _isShow = false;

    // These three are set together or stay empty together, so testing _canStart is enough before
    // calling _start.
    std::function<bool()> _canStart;
    std::function<bool()> _isMonsterInBattle;
    std::function<void(bool)> _start;
    UIManager* _uiManager = nullptr;
    Engine::SignalBus* _signalBus = nullptr;
    Engine::SubscriptionSet _subscriptions;
};

} // namespace Cindervault::UI
