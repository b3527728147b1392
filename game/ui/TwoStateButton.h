/*
 * Describes a two-look button whose state is separate from whether it can be clicked: OnClick also
 * fires in the disabled look. The looks are copied in, while the views stay owned by the scene and
 * are held as references. Call Setup before relying on the look, because construction and Awake do
 * not apply one.
 */
#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

#include <optional>

namespace Cindervault::UI
{

// A button with an enabled and a disabled look, which a click may toggle.
class TwoStateButton : public Engine::Component
{
public:
    struct TwoStateButtonState
    {
        // Tints the icon as well as the label.
        Engine::Color TextColor = Engine::Color::White();
        // Left empty, the state does not touch the icon's sprite.
        std::optional<Engine::Sprite> IconSprite;
        std::optional<Engine::Sprite> BackSprite;
        float Alpha = 1;
    };
    // Every view part is optional.
    struct Views
    {
        Engine::Image* BackImage = nullptr;
        Engine::Image* IconImage = nullptr;
        Engine::Text* LabelText = nullptr;
        Engine::CanvasGroup* CanvasGroup = nullptr;
    };

    // Fires after the toggle, if there is one, so IsEnabled already gives the new state.
    Engine::UiEvent<> OnClick;

    TwoStateButton(const TwoStateButtonState& enabledState, const TwoStateButtonState& disabledState,
                   const Views& views);

    bool IsEnabled() const { return _isEnabled; }
    void Setup(bool isEnabled, bool changeStateOnClick);
    // Changes the look without firing OnClick.
    void ChangeState(bool isEnabled);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void HandleClick();

    TwoStateButtonState _enabledState;
    TwoStateButtonState _disabledState;
    Engine::Ref<Engine::Image> _backImage;
    Engine::Ref<Engine::Image> _iconImage;
    Engine::Ref<Engine::Text> _labelText;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    // Found in Awake; stays empty when the object has no button, and then no clicks arrive.
    Engine::Ref<Engine::Button> _button;
    bool _isEnabled = false;
    bool _changeStateOnClick = false;
};

} // namespace Cindervault::UI
