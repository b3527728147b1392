/*
 * Declares a point that is driven by its pair and reports touches and expiry back to it. SetParts
 * has to come before Setup, which uses the image, colors and times stored there; Setup then starts
 * the growing, the shrinking follows by itself, and Hide may cut in at either stage.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "game/battle/effects/UltimateValueRangeType.h"

#include <map>

namespace Cindervault::UI
{

class UltimateKnightPointsContainer;

// One end of a swipe pair: it pops up, shrinks over its lifetime and expires; its touches go to the pair.
class UltimateKnightPoint : public Engine::Component,
                            public Engine::IPointerDownHandler,
                            public Engine::IPointerEnterHandler,
                            public Engine::IPointerUpHandler
{
public:
    using Level = GameLogic::Effects::UltimateValueRangeType;

    struct Parts
    {
        Engine::Ref<Engine::Image> PointImage;
        Engine::Ref<Engine::GameObject> TrailPos;
    };
    struct Settings
    {
        std::map<Level, Engine::Color> PointColors;
        // Limits for the random trail offset: the sign of X is dropped, that of Y is kept.
        Engine::Vec2 TrailRandomizerMin;
        Engine::Vec2 TrailRandomizerMax;
        float ShowTime = 0.2f;
        float HideTime = 0.2f;
    };

    void SetParts(Parts parts, Settings settings);
    // timeToExpire counts from the end of the pop-up, not from this call.
    void Setup(UltimateKnightPointsContainer& pair, Level level, float timeToExpire);
    void StartScaleAnimation(float timeToExpire);
    void Hide();
    // More than a getter: if TrailPos is set, the call moves that object to a new random spot.
    Engine::Vec2 GetTrailPos();
    Level PointType() const { return _pointType; }

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerEnter(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;

protected:
    void OnDestroy() override;

private:
    Parts _parts;
    Settings _settings;
    Engine::Ref<UltimateKnightPointsContainer> _pointsContainer;
    Engine::Tween _showAnimation;
    Engine::Tween _scaleAnimation;
    Engine::Vec2 _trailInitialPos;
    Level _pointType = Level::None;
};

} // namespace Cindervault::UI
