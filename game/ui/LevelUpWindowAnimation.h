#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/UIAnimation.h"

#include <functional>

namespace Cindervault::UI
{

// The level-up window's entrance: the level grows with its wings spread, sparks fly, then the title,
// rewards and tip come in.
class LevelUpWindowAnimation : public UIAnimation
{
public:
    struct Parts
    {
        Engine::CanvasGroup* CanvasGroup = nullptr;
        Engine::GameObject* Title = nullptr;
        Engine::GameObject* LevelContainer = nullptr;
        Engine::GameObject* WingLeft = nullptr;
        Engine::GameObject* WingRight = nullptr;
        Engine::CanvasGroup* RewardsContainer = nullptr;
        Engine::GameObject* EffectGlow = nullptr;
        Engine::GameObject* EffectSparks = nullptr;
        Engine::GameObject* Tip = nullptr;
    };
    struct Timings
    {
        float CanvasFadeInTime = 0.3f;
        float CanvasFadeOutTime = 0.3f;
        float LevelUpScaleValue = 1.3f;
        float LevelUpScaleTime = 0.4f;
        float LevelUpScaleBackTime = 0.2f;
        float WingsScaleTime = 0.4f;
        float WingsRotationTime = 0.4f;
        float WingsRotationValue = 20;
        float WingsRotationBackTime = 0.2f;
        float RewardsFadeTime = 0.3f;
        float TitleScaleTime = 0.3f;
        float TipScaleTime = 0.3f;
    };

    LevelUpWindowAnimation(const Parts& parts, const Timings& timings);

    // Plays the level-up sound at the moment the sparks start; the scene wires it to the sound service.
    void SetLevelUpSound(std::function<void()> play) { _playLevelUpSound = std::move(play); }

    Engine::Task<void> AnimationIn() override;
    Engine::Task<void> AnimationOut() override;

private:
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::GameObject> _title;
    Engine::Ref<Engine::GameObject> _levelContainer;
    Engine::Ref<Engine::GameObject> _wingLeft;
    Engine::Ref<Engine::GameObject> _wingRight;
    Engine::Ref<Engine::CanvasGroup> _rewardsContainer;
    Engine::Ref<Engine::GameObject> _effectGlow;
    Engine::Ref<Engine::GameObject> _effectSparks;
    Engine::Ref<Engine::GameObject> _tip;
    Timings _timings;
    std::function<void()> _playLevelUpSound;
};

} // namespace Cindervault::UI
