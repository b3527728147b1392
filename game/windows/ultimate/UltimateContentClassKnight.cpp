/*
 * Drives waves of swipe pairs: RespawnPoints queues three levels, TrySpawnPoint takes one per call
 * and shows a pair for it, and RefreshPoints scores the wave and starts the next once the queue is
 * empty. A completed swipe and an expired pair both lead back to TrySpawnPoint, so a pair is
 * hidden before the wave moves on and advances it only once. Pointer events arrive through the
 * pair, and _curPoint remembers where a swipe began.
 */
#include "game/windows/ultimate/UltimateContentClassKnight.h"

#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "game/battle/effects/EffectUltimateTextParameters.h"
#include "game/battle/effects/EffectsManager.h"
#include "game/foundation/RandomUtils.h"
#include "game/windows/ultimate/UltimateKnightPoint.h"
#include "game/windows/ultimate/UltimateWindow.h"

namespace Cindervault::UI
{

void UltimateContentClassKnight::Setup(Utils::ObjectTemplate pairTemplate,
                                       Utils::ObjectTemplate trailTemplate, Engine::GameObject& parent,
                                       std::map<Level, Engine::Vec2> lifetimes)
{
    _pointsPool.InitPool(std::move(pairTemplate), &parent);
    _trailsPool.InitPool(std::move(trailTemplate), &parent);
    _timeRangeMinMax = std::move(lifetimes);
}

void UltimateContentClassKnight::Inject(Engine::Container& container)
{
    _effectsManager = container.TryResolve<GameLogic::Effects::EffectsManager>();
}

void UltimateContentClassKnight::StartUltimate(UltimateWindow& window)
{
    _ultimateWindow = Engine::Ref<UltimateWindow>(&window);
    // Has to be cleared before RespawnPoints, which returns at once while the ended flag is set.
    _isUltimateEnded = false;
    _trailsPool.DeactivateAll();
    RespawnPoints();
}

void UltimateContentClassKnight::RespawnPoints()
{
    if (_isUltimateEnded)
        return;
    _pointsPool.DeactivateAll();
    _pointsToSpawnTypes.clear();
    _activePointContainer = {};
    _curPoint = {};
    _completedPointsCount = 0;
    // None stands for a wave without a completed swipe, which adds no score.
    _ultimateValue = Level::None;
    _pointsToSpawnTypes = {Level::Low, Level::Mid, Level::High};
    TrySpawnPoint();
}

void UltimateContentClassKnight::TrySpawnPoint()
{
    if (_isUltimateEnded)
        return;
    // With three levels queued, the fourth call of a wave lands here: the last pair is done, so
    // the wave is scored and a new one begins.
    if (_pointsToSpawnTypes.empty())
    {
        RefreshPoints();
        return;
    }
    const Level level = _pointsToSpawnTypes.front();
    _pointsToSpawnTypes.erase(_pointsToSpawnTypes.begin());
    _pointsPool.DeactivateNonActive();
    UltimateKnightPointsContainer* pair = _pointsPool.GetNext();
    if (!pair)
        return;
    // A level without a configured range gets a lifetime of 1, as both ends of the fallback are
    // equal.
    const Engine::Vec2 range =
        _timeRangeMinMax.count(level) ? _timeRangeMinMax.at(level) : Engine::Vec2{1, 1};
    pair->Object().SetAsLastSibling();
    pair->Setup(*this, level, Utils::RandomUtils::RandomFloat(range.X, range.Y));
    _activePointContainer = Engine::Ref<UltimateKnightPointsContainer>(pair);
}

void UltimateContentClassKnight::RefreshPoints()
{
    if (_isUltimateEnded)
        return;
    // Has to run before RespawnPoints, which clears the active pair and the wave's value. The text
    // appears at the last pair of the wave, even when the value is None.
    if (_effectsManager && _activePointContainer && _activePointContainer->EffectPosition())
        _effectsManager->ShowEffect(
            _activePointContainer->EffectPosition()->Transform().WorldPosition(),
            GlobalEnums::EffectType::UltimateText,
            std::make_shared<GameLogic::Effects::EffectUltimateTextParameters>(_ultimateValue));
    if (_ultimateValue != Level::None && _ultimateWindow)
        _ultimateWindow->UpdateUltValue(_ultimateValue);
    RespawnPoints();
}

void UltimateContentClassKnight::OnPointerDown(UltimateKnightPoint& point)
{
    // The first touch holds the start: a second finger cannot replace it while a swipe is under
    // way.
    if (!_curPoint && !_isUltimateEnded)
        _curPoint = Engine::Ref<UltimateKnightPoint>(&point);
}

void UltimateContentClassKnight::OnPointerUp()
{
    _curPoint = {};
}

void UltimateContentClassKnight::OnPointerEnter(UltimateKnightPoint& point,
                                                UltimateKnightPointsContainer& pair)
{
    UltimateKnightPoint* start = _curPoint.Get();
    if (!start || start == &point || start->PointType() != point.PointType() || pair.IsHidden() ||
        _isUltimateEnded)
        return;
    _trailsPool.DeactivateNonActive();
    if (UltimateKnightTrail* trail = _trailsPool.GetNext())
    {
        trail->Object().SetAsLastSibling();
        trail->PlayTrailMoveAnim(start->GetTrailPos(), point.GetTrailPos());
    }
    _curPoint = {};
    // Hidden, its points' expiry can no longer advance the wave a second time.
    pair.Hide();
    // The count before this swipe becomes the level: the first completed pair stores enumerator
    // value 0, the second 1, the third 2. The pair's own level plays no part, so a wave where only
    // the third pair was swiped stores 0.
    const int before = _completedPointsCount++;
    if (before <= 2)
        _ultimateValue = static_cast<Level>(before);
    TrySpawnPoint();
}

void UltimateContentClassKnight::EndUltimate()
{
    _isUltimateEnded = true;
    _curPoint = {};
    if (!_activePointContainer)
        return;
    _activePointContainer->Hide();
    // The wave in progress counts with what it reached, without a result text.
    if (_ultimateValue != Level::None && _ultimateWindow)
        _ultimateWindow->UpdateUltValue(_ultimateValue);
}

} // namespace Cindervault::UI
