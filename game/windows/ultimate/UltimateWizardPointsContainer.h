/*
 * Declares the component behind one draggable segment of a wizard figure. SetParts hands over the
 * widgets, timings and colours and must come before Setup, which resets the segment and starts
 * showing it. The segment reports to its UltimateContentClassWizard when it is traced and again
 * when it has faded out.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/battle/effects/UltimateValueRangeType.h"
#include "game/windows/ultimate/UltimateSettings.h"

#include <map>

namespace Cindervault::UI
{

class UltimateContentClassWizard;

// One segment of a wizard figure: a slider the player drags from its start to its end, with a hint slider
// that shows the way until the drag begins. Lifting the finger early snaps it back to the start.
class UltimateWizardPointsContainer : public Engine::Component
{
public:
    using Level = GameLogic::Effects::UltimateValueRangeType;

    // Any of these may be empty: the code tests a part before using it and skips what is absent.
    struct Parts
    {
        Engine::Ref<Engine::Slider> SliderMain;
        Engine::Ref<Engine::Image> SliderMainFill;
        Engine::Ref<Engine::GameObject> SliderMainHandle;
        Engine::Ref<Engine::Slider> SliderTip;
        Engine::Ref<Engine::Image> SliderTipFill;
        Engine::Ref<Engine::GameObject> SliderTipHandle;
        Engine::Ref<Engine::Image> SliderBack;
        Engine::Ref<Engine::Image> SliderGlow;
        Engine::Ref<Engine::Image> PointLeft;
        Engine::Ref<Engine::Image> PointRight;
        Engine::Ref<Engine::Image> PointLeftComplete;
        Engine::Ref<Engine::Image> PointRightComplete;
    };
    // Colours by level; an image whose level has no entry keeps the colour it has.
    struct Looks
    {
        std::map<Level, Engine::Color> FillColors;
        std::map<Level, Engine::Color> GlowColors;
        std::map<Level, Engine::Color> PointColors;
    };

    void SetParts(Parts parts, UltimateSettings::FigureGame settings, Looks looks);
    const Parts& GetParts() const { return _parts; }

    void Setup(UltimateContentClassWizard& content, Level level, int figure);
    void AnimateShow();
    void AnimateHide();
    void PlaySliderTipAnim();
    void PlaySuccessAnim();
    bool IsTraced() const { return _isTraced; }

protected:
    void OnDestroy() override;

private:
    void SetupVisuals(Level level);
    void OnMainValueChanged(float value);
    void OnMainPointerUp();
    void KillAll();

    Parts _parts;
    UltimateSettings::FigureGame _settings;
    Looks _looks;
    Engine::Ref<UltimateContentClassWizard> _contentWizard;
    // Holds the showing or the hiding sequence, whichever started last; starting one kills the
    // other.
    Engine::Tween _showAnim;
    Engine::Tween _tipAnim;
    Engine::Tween _successAnim;
    Engine::Vec2 _initialScale{1, 1};
    Level _curValueRange = Level::None;
    int _figure = 0;
    // Set when the slider reaches 1 and cleared by Setup; while set, slider values and releases
    // are ignored.
    bool _isTraced = false;
};

} // namespace Cindervault::UI
