#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "game/windows/ultimate/UltimateSettings.h"

#include <vector>

namespace Cindervault::UI
{

// What the slider and the crosshair games share: a target that pops up at a random place with its bars'
// values sweeping back and forth until a press stops them; the first bar's value decides the level. Each
// game places its target in its own way.
class UltimateSweepingTarget : public Engine::Component
{
public:
    using Level = GameLogic::Effects::UltimateValueRangeType;

    // The pop-up: unless it is the first, the target shrinks away; it is placed anew, grows back, then its
    // bars sweep and the button takes presses.
    void Respawn(bool isInitial);
    // Every bar goes from where it stands up to 1, then from 1 to 0 and back without end, one leg lasting a
    // time drawn from the game's range.
    void PlaySliderValueAnim();
    // The values freeze where they stand.
    void StopValueAnim();
    void Hide();
    Level GetCurValueRangeType() const;
    float Value() const;
    bool IsSweeping() const;

protected:
    struct Sweep
    {
        Engine::Ref<Engine::Button> Button;
        Engine::Ref<Engine::GameObject> Target;
        std::vector<Engine::Ref<Engine::Slider>> Bars;
        std::vector<UltimateValueSpan> Low;
        std::vector<UltimateValueSpan> Mid;
        std::vector<UltimateValueSpan> High;
        // Whether a value on a range's upper end counts for it.
        bool UpperIncluded = false;
        Engine::Vec2 SlideTimeRange;
        float ShowTime = 0;
        float HideTime = 0;
        // The slider's sweep restarted while it runs is first played to its end; the crosshair's is dropped.
        bool CompletesRunningSweep = false;
    };
    template <typename Game> static Sweep SweepOf(const Game& game)
    {
        Sweep sweep;
        sweep.Low = game.Low;
        sweep.Mid = game.Mid;
        sweep.High = game.High;
        sweep.SlideTimeRange = game.SlideTimeRange;
        sweep.ShowTime = game.ShowTime;
        sweep.HideTime = game.HideTime;
        return sweep;
    }

    void SetUpSweep(Sweep sweep) { _sweep = std::move(sweep); }
    // Places the target (and gives its bars their starting value) while it is shrunk away.
    virtual void Place() = 0;
    // Every bar takes the value.
    void SetValue(float value);
    void OnDestroy() override;

private:
    Sweep _sweep;
    Engine::Tween _showAnimation;
    // Each bar's rise to 1, then its endless sweep.
    std::vector<Engine::Tween> _rises;
    std::vector<Engine::Tween> _loops;
};

} // namespace Cindervault::UI
