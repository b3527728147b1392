#pragma once

#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/foundation/pools/UIObjectsPool.h"
#include "game/windows/ultimate/UltimateContentBase.h"
#include "game/windows/ultimate/UltimateSettings.h"
#include "game/windows/ultimate/UltimateWizardPointsContainer.h"

#include <deque>
#include <map>
#include <vector>

namespace Cindervault::GameLogic::Effects
{
class EffectsManager;
}

namespace Cindervault::UI
{

// The Wizard's mini-game: figures of straight segments traced one segment at a time. A finished figure
// scores its own level (low, mid, high in turn) and fades; every variant of a level is used once before any
// repeats. At time-up an unfinished figure with a traced segment scores low once; a finished one still
// fading has already scored and scores nothing more.
class UltimateContentClassWizard : public UltimateContentBase
{
public:
    using Level = GameLogic::Effects::UltimateValueRangeType;

    struct Parts
    {
        Engine::Ref<Engine::Image> BackGlow;
        Engine::Ref<Engine::GameObject> EffectPosition;
        Engine::Ref<Engine::CanvasGroup> CanvasGroup;
    };

    void Setup(Parts parts, Utils::ObjectTemplate segmentTemplate, Engine::GameObject& segmentsParent,
               std::map<Level, std::vector<UltimateWizardPointDatas>> figures,
               std::map<Level, Engine::Color> glowColors, float glowChangeTime);

    void Inject(Engine::Container& container) override;
    void StartUltimate(UltimateWindow& window) override;
    void EndUltimate() override;

    void RestartPointSpawnFlow();
    void SpawnNextPoint();
    void OnPointComplete();
    // A segment of figure number `figure` finished fading; the first one of the current figure starts the
    // next.
    void OnFigureFaded(int figure);

    Level CurrentLevel() const { return _curUltimateValue; }
    int CurPointIndex() const { return _curPointIndex; }
    const std::vector<Engine::Ref<UltimateWizardPointsContainer>>& ActiveContainers() const
    {
        return _activeContainers;
    }
    const UltimateWizardPointDatas& CurrentFigure() const { return _curPointDatas; }
    bool IsWaitingHide() const { return _isWaitingHide; }

protected:
    void OnDestroy() override;

private:
    Parts _parts;
    Utils::UIObjectsPool<UltimateWizardPointsContainer> _pointsPool;
    std::map<Level, std::vector<UltimateWizardPointDatas>> _pointDatas;
    std::map<Level, Engine::Color> _backGlowColors;
    float _glowChangeTime = 0.3f;
    std::deque<Level> _typesToSpawn;
    UltimateWizardPointDatas _curPointDatas;
    std::vector<Engine::Ref<UltimateWizardPointsContainer>> _activeContainers;
    Level _curUltimateValue = Level::None;
    Engine::Ref<UltimateWindow> _ultimateWindow;
    Engine::Tween _backGlowChangeAnim;
    Engine::Tween _fadeAnim;
    int _curPointIndex = 0;
    std::map<Level, std::vector<int>> _usedIndexes;
    bool _isWaitingHide = false;
    int _figure = 0;
    GameLogic::Effects::EffectsManager* _effectsManager = nullptr;
};

} // namespace Cindervault::UI
