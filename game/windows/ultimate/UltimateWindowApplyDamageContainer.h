/*
 * Keeps the apply button's parts, timings and running tweens together, so that showing, pulsing
 * and hiding can each be cut short by the next.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace Cindervault::UI
{

class UltimateWindow;

// The apply button that appears when the time is up: it pops up, then pulses until it is pressed.
class UltimateWindowApplyDamageContainer : public Engine::Component
{
public:
    struct Parts
    {
        Engine::Ref<Engine::Button> Button;
        Engine::Ref<Engine::CanvasGroup> TextGroup;
        Engine::Ref<Engine::GameObject> Icon;
    };
    struct Settings
    {
        float TextFadeTime = 0.6f;
        float TextFadeMinValue = 0.55f;
        float IconScaleTime = 0.5f;
        float IconMinScale = 0.9f;
        // The pop-in ends at this scale, so the pulse down to IconMinScale starts from here
        // without a jump.
        float IconMaxScale = 1.1f;
        float ShowTime = 0.3f;
        float HideTime = 0.25f;
    };

    void Setup(UltimateWindow& window, Parts parts, Settings settings);
    const Parts& GetParts() const { return _parts; }

    void Show();
    void Hide();

protected:
    void OnDestroy() override;

private:
    void KillAnimations();

    Engine::Ref<UltimateWindow> _window;
    Parts _parts;
    Settings _settings;
    // Holds either the show or the hide sequence, as each kills the old one before it stores its
    // own.
    Engine::Tween _anim;
    Engine::Tween _iconPulse;
    Engine::Tween _textPulse;
};

} // namespace Cindervault::UI
