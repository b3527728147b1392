#pragma once

#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/windows/ultimate/UltimateContentBase.h"

namespace Cindervault::GameLogic::Effects
{
class EffectsManager;
}

namespace Cindervault::UI
{

class UltimateBaseSlider;

// The Base class's mini-game: every press stops the slider and scores the level of where it stopped; the
// next slider pops up elsewhere after a short delay.
class UltimateContentClassBase : public UltimateContentBase
{
public:
    struct Parts
    {
        Engine::Ref<Engine::Button> Button;
        Engine::Ref<UltimateBaseSlider> SliderController;
    };

    void Setup(Parts parts, float respawnDelay);
    const Parts& GetParts() const { return _parts; }

    void Inject(Engine::Container& container) override;
    void StartUltimate(UltimateWindow& window) override;
    void EndUltimate() override;

    void OnButtonClick();

protected:
    void OnDestroy() override;

private:
    Parts _parts;
    float _respawnDelay = 1;
    Engine::Ref<UltimateWindow> _ultimateWindow;
    bool _isUltimateEnded = true;
    Engine::Tween _respawnWait;
    GameLogic::Effects::EffectsManager* _effectsManager = nullptr;
};

} // namespace Cindervault::UI
