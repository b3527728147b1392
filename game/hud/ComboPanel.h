#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/signals/SubscriptionSet.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/GlobalEnums.h"
#include "game/ui/UIPanel.h"

namespace Engine
{
class SignalBus;
}

namespace Cindervault::GameLogic::Battle
{
class ComboManager;
}

namespace Cindervault::UI
{

// The combo counter: "x{count}", the multiplier, the time left and a look per tier. It listens to the
// combo only while shown.
class ComboPanel : public UIPanel
{
public:
    static constexpr float ForceHideFadeTime = 0.35f;

    struct Parts
    {
        Engine::Ref<Engine::Text> ComboCountText;
        Engine::Ref<Engine::Text> ComboValueText;
        Engine::Ref<Engine::Image> ComboCountGlow;
        Engine::Ref<Engine::Image> TimeProgress;
        Engine::Ref<Engine::GameObject> ComboCountEffect;
    };
    struct Tuning
    {
        float CountUpscaleValue = 1.35f;
        float CountUpscaleTime = 0.1f;
        float ValueUpscaleValue = 1.2f;
        float ValueChangeTime = 0.3f;
        float ValueUpscaleTime = 0.1f;
    };

    void SetParts(Parts parts) { _parts = std::move(parts); }
    void SetTuning(Tuning tuning) { _tuning = tuning; }
    void Inject(Engine::Container& container) override;

    Engine::Task<void> Show(UIWindowArgsPtr args) override;
    Engine::Task<void> Hide() override;
    // Out without the window manager and without a panel signal: a window has opened over the combo.
    void ForceHide();

    const Parts& GetParts() const { return _parts; }
    GlobalEnums::ComboType CurrentStyle() const { return _curType; }

protected:
    void OnDestroy() override;

private:
    void Unlisten();
    void OnCountChanged();
    void OnValueChanged();
    void Restyle(bool isForced);
    static std::string ValueText(float value);

    Parts _parts;
    Tuning _tuning;
    Engine::TweenHandle _countAnimation;
    Engine::TweenHandle _valueAnimation;
    Engine::TweenHandle _fade;
    GlobalEnums::ComboType _curType = GlobalEnums::ComboType::Default;

    GameLogic::Battle::ComboManager* _comboManager = nullptr;
    Engine::SignalBus* _signalBus = nullptr;
    Engine::SubscriptionSet _subscriptions;
};

} // namespace Cindervault::UI
