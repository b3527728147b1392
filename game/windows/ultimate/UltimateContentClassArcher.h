#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/foundation/GlobalEnums.h"
#include "game/foundation/pools/UIObjectsPool.h"
#include "game/windows/ultimate/UltimateArcherArrow.h"
#include "game/windows/ultimate/UltimateContentBase.h"

#include <map>

namespace Cindervault::GameLogic::Effects
{
class EffectsManager;
}

namespace Cindervault::UI
{

class UltimateArcherCrosshair;

// The Archer's mini-game: every press stops the crosshair's bars, looses an arrow into it and scores the
// level of where the first bar stopped; the crosshair pops up again at once.
class UltimateContentClassArcher : public UltimateContentBase
{
public:
    struct Parts
    {
        Engine::Ref<Engine::Button> Button;
        Engine::Ref<UltimateArcherCrosshair> ArcherCrosshair;
        std::map<GlobalEnums::DirectionType, Engine::Ref<Engine::GameObject>> ArrowsOutPositions;
    };

    void Setup(Parts parts, Utils::ObjectTemplate arrowTemplate, Engine::GameObject& arrowsParent);
    const Parts& GetParts() const { return _parts; }

    void Inject(Engine::Container& container) override;
    void StartUltimate(UltimateWindow& window) override;
    void EndUltimate() override;
    void OnButtonClick();

private:
    Parts _parts;
    Utils::UIObjectsPool<UltimateArcherArrow> _arrowsPool;
    Engine::Ref<UltimateWindow> _ultimateWindow;
    bool _isUltimateEnded = true;
    GameLogic::Effects::EffectsManager* _effectsManager = nullptr;
};

} // namespace Cindervault::UI
