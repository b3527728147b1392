#pragma once

#include "engine/scene/Ref.h"
#include "game/battle/effects/UltimateValueRangeType.h"
#include "game/foundation/pools/UIObjectsPool.h"
#include "game/windows/ultimate/UltimateContentBase.h"
#include "game/windows/ultimate/UltimateKnightPointsContainer.h"
#include "game/windows/ultimate/UltimateKnightTrail.h"

#include <map>
#include <vector>

namespace Cindervault::GameLogic::Effects
{
class EffectsManager;
}

namespace Cindervault::UI
{

class UltimateKnightPoint;

// The Knight's mini-game: pairs of points pop up one at a time in waves of three; a swipe from one point of
// the pair onto the other completes it. A wave scores once, by how many of its pairs were swiped.
class UltimateContentClassKnight : public UltimateContentBase
{
public:
    using Level = GameLogic::Effects::UltimateValueRangeType;

    void Setup(Utils::ObjectTemplate pairTemplate, Utils::ObjectTemplate trailTemplate,
               Engine::GameObject& parent, std::map<Level, Engine::Vec2> lifetimes);

    void Inject(Engine::Container& container) override;
    void StartUltimate(UltimateWindow& window) override;
    void EndUltimate() override;

    void RespawnPoints();
    void TrySpawnPoint();
    void RefreshPoints();
    void OnPointerDown(UltimateKnightPoint& point);
    void OnPointerEnter(UltimateKnightPoint& point, UltimateKnightPointsContainer& pair);
    void OnPointerUp();
    void ClearCurPoint() { _curPoint = {}; }

    UltimateKnightPointsContainer* ActivePair() const { return _activePointContainer.Get(); }
    int CompletedPointsCount() const { return _completedPointsCount; }
    Level WaveValue() const { return _ultimateValue; }
    bool IsEnded() const { return _isUltimateEnded; }

private:
    Utils::UIObjectsPool<UltimateKnightPointsContainer> _pointsPool;
    Utils::UIObjectsPool<UltimateKnightTrail> _trailsPool;
    std::map<Level, Engine::Vec2> _timeRangeMinMax;
    Engine::Ref<UltimateKnightPoint> _curPoint;
    Engine::Ref<UltimateWindow> _ultimateWindow;
    Level _ultimateValue = Level::None;
    Engine::Ref<UltimateKnightPointsContainer> _activePointContainer;
    std::vector<Level> _pointsToSpawnTypes;
    int _completedPointsCount = 0;
    bool _isUltimateEnded = true;
    GameLogic::Effects::EffectsManager* _effectsManager = nullptr;
};

} // namespace Cindervault::UI
