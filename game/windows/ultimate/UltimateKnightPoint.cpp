/*
 * Animates one touchable point through its scale: Setup grows it from 0 to 1, StartScaleAnimation
 * then shrinks it over its lifetime, and the end of that shrinking reports the expiry to the pair.
 * Hide takes it down to 0 and deactivates its object. Showing and hiding share one tween handle
 * and the lifetime has another, so Setup and Hide stop both before they begin. Pointer events are
 * passed on to the pair and dropped if there is none.
 */
#include "game/windows/ultimate/UltimateKnightPoint.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiTweens.h"
#include "game/foundation/RandomUtils.h"
#include "game/windows/ultimate/UltimateKnightPointsContainer.h"

namespace Cindervault::UI
{

void UltimateKnightPoint::SetParts(Parts parts, Settings settings)
{
    _parts = std::move(parts);
    _settings = std::move(settings);
    // Taken here as the fixed centre for GetTrailPos, which moves this object.
    if (_parts.TrailPos)
        _trailInitialPos = _parts.TrailPos->Transform().AnchoredPosition();
}

void UltimateKnightPoint::Setup(UltimateKnightPointsContainer& pair, Level level, float timeToExpire)
{
    _pointsContainer = Engine::Ref<UltimateKnightPointsContainer>(&pair);
    _pointType = level;
    if (_parts.PointImage)
        if (const auto color = _settings.PointColors.find(level); color != _settings.PointColors.end())
            _parts.PointImage->SetColor(color->second);
    // A reused point may still be in its hide tween, whose end would deactivate the object in the
    // middle of its new round.
    _showAnimation.Kill();
    _scaleAnimation.Kill();
    auto& transform = Object().Transform();
    transform.SetLocalScale(0);
    Engine::Ref<UltimateKnightPoint> self(this);
    // The lifetime starts only after the pop-up: with a ShowTime of 0.2 and a timeToExpire of 1,
    // the point expires 1.2 after Setup.
    _showAnimation = Engine::UiTweens::DoScale(transform, 1.0f, _settings.ShowTime)
                         .SetEase(Engine::Ease::OutBack)
                         .OnComplete(
                             [self, timeToExpire]
                             {
                                 if (self)
                                     self->StartScaleAnimation(timeToExpire);
                             });
}

void UltimateKnightPoint::StartScaleAnimation(float timeToExpire)
{
    Engine::Ref<UltimateKnightPoint> self(this);
    // The shrinking ends at 0.3 and not at 0, so the point can still be seen up to its expiry.
    _scaleAnimation =
        Engine::UiTweens::DoScale(Object().Transform(), 0.3f, timeToExpire)
            .OnComplete(
                [self]
                {
                    // The expiry kills this very tween; what the callback needs is copied first.
                    const Engine::Ref<UltimateKnightPoint> point = self;
                    if (!point)
                        return;
                    if (const Engine::Ref<UltimateKnightPointsContainer> pair = point->_pointsContainer)
                        pair->OnPointExpire(*point);
                    if (point)
                        point->Hide();
                });
}

void UltimateKnightPoint::Hide()
{
    _showAnimation.Kill();
    // Stopping the lifetime tween also keeps a point that is already hiding from reporting an
    // expiry.
    _scaleAnimation.Kill();
    Engine::Ref<Engine::GameObject> object(&Object());
    _showAnimation = Engine::UiTweens::DoScale(Object().Transform(), 0.0f, _settings.HideTime)
                         .SetEase(Engine::Ease::InBack)
                         .OnComplete(
                             [object]
                             {
                                 if (object)
                                     object->SetActive(false);
                             });
}

Engine::Vec2 UltimateKnightPoint::GetTrailPos()
{
    if (!_parts.TrailPos)
        return Object().Transform().WorldPosition();
    auto& transform = _parts.TrailPos->Transform();
    // The X offset points away from zero, on the side where the trail spot already lies: with an
    // initial X of 10 and an offset of 3 the result is 13, with -10 it is -13. Without abs a
    // negative random value would turn it inward. Y keeps the sign it was drawn with.
    const float rx = std::abs(
        Utils::RandomUtils::RandomFloat(_settings.TrailRandomizerMin.X, _settings.TrailRandomizerMax.X));
    const float ry =
        Utils::RandomUtils::RandomFloat(_settings.TrailRandomizerMin.Y, _settings.TrailRandomizerMax.Y);
    // Counted from the initial position and not from the current one, so that repeated calls do
    // not let the spot drift.
    transform.SetAnchoredPosition(
        {_trailInitialPos.X + (_trailInitialPos.X > 0 ? rx : -rx), _trailInitialPos.Y + ry});
    return transform.WorldPosition();
}

void UltimateKnightPoint::OnPointerDown(Engine::PointerEventData&)
{
    if (_pointsContainer)
        _pointsContainer->OnPointerDown(*this);
}

void UltimateKnightPoint::OnPointerEnter(Engine::PointerEventData&)
{
    if (_pointsContainer)
        _pointsContainer->OnPointerEnter(*this);
}

void UltimateKnightPoint::OnPointerUp(Engine::PointerEventData&)
{
    if (_pointsContainer)
        _pointsContainer->OnPointerUp();
}

void UltimateKnightPoint::OnDestroy()
{
    _showAnimation.Kill();
    _scaleAnimation.Kill();
}

} // namespace Cindervault::UI
