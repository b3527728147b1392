/*
 * Holds what one swipe pair of the knight's mini-game needs: links to its two points, its slider
 * and images, the tuning for placing and animating them, and the tweens now running. The pair
 * starts hidden with level None, and Setup is handed the content, the level and the time to expire
 * for a run.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/battle/effects/UltimateValueRangeType.h"

#include <map>

namespace Cindervault::UI
{

// Declared without their headers because this header names them just through Ref and references;
// code that uses their members has to include those headers itself.
class UltimateContentClassKnight;
class UltimateKnightPoint;

// One pair of swipe points at a random angle with the bar between them; both points expire together and
// the pair advances the wave once.
class UltimateKnightPointsContainer : public Engine::Component
{
public:
    using Level = GameLogic::Effects::UltimateValueRangeType;

    // Links to objects that live in the scene, not owned here, so a link can be empty or outlive
    // its object.
    struct Parts
    {
        Engine::Ref<UltimateKnightPoint> PointRight;
        Engine::Ref<UltimateKnightPoint> PointLeft;
        Engine::Ref<Engine::Slider> ProgressSlider;
        Engine::Ref<Engine::Image> HandleImage;
        Engine::Ref<Engine::Image> SliderFill;
        Engine::Ref<Engine::GameObject> EffectPosTop;
        Engine::Ref<Engine::GameObject> EffectPosBottom;
    };
    struct Settings
    {
        std::map<Level, Engine::Color> FillColors;
        Engine::Vec2 XPosOffsetMinMax;
        Engine::Vec2 YAdditionalOffsetConditions;
        Engine::Vec2 YPosAdditionalOffsetMinMax;
        // These three times have the same defaults as SliderAnimTime, SliderShowTime and
        // SliderHideTime in UltimateSettings::SwipeGame; a change in one place does not reach the
        // other.
        float SliderAnimTime = 0.5f;
        float SliderShowTime = 0.2f;
        float SliderHideTime = 0.2f;
    };

    void SetParts(Parts parts, Settings settings);
    const Parts& GetParts() const { return _parts; }
    void Setup(UltimateContentClassKnight& content, Level level, float timeToExpire);
    void RandomizePoints();
    void PlaySliderAnim(float timeToExpire);
    void HideSlider();
    void Hide();
    void OnPointExpire(UltimateKnightPoint& point);

    void OnPointerDown(UltimateKnightPoint& point);
    void OnPointerEnter(UltimateKnightPoint& point);
    void OnPointerUp();

    // Null until an effect position has been set, so test the result before using it.
    Engine::GameObject* EffectPosition() const { return _effectPosition.Get(); }
    Level Range() const { return _ultimateRange; }
    bool IsHidden() const { return _isHidden; }

protected:
    void OnDestroy() override;

private:
    Parts _parts;
    Settings _settings;
    Engine::Ref<UltimateContentClassKnight> _contentKnight;
    Engine::Ref<Engine::GameObject> _effectPosition;
    Engine::Vec2 _pointRightInitialPos;
    Engine::Vec2 _pointLeftInitialPos;
    bool _recorded = false;
    Engine::Tween _sliderValueAnim;
    Engine::Tween _sliderScaleAnim;
    bool _isHidden = true;
    Level _ultimateRange = Level::None;
};

} // namespace Cindervault::UI
