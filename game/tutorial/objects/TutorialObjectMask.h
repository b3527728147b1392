#pragma once

#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "game/tutorial/objects/TutorialObjectBase.h"

#include <memory>
#include <vector>

namespace Engine
{
class Button;
class Graphic;
class HoleMask;
class Image;
} // namespace Engine

namespace Cindervault::Tutorial
{

class TutorialStepMask;
class TutorialTarget;

// Darkens the screen but for holes over a target. The holes keep their template's size; their pictures
// (a bright rim) and the dim fade to the template's alphas unless the step asks for another dim.
class TutorialObjectMask final : public TutorialObjectBase
{
public:
    static constexpr std::string_view Name = "TutorialObjectMask";

    struct Parts
    {
        Engine::HoleMask* BackImage = nullptr;
        Engine::Button* MaskButton = nullptr;
        std::vector<Engine::Image*> Masks;
        float FadeInTime = 0.3f;
        float FadeOutTime = 0.3f;
    };

    std::string_view ClassName() const override { return Name; }
    // Remembers the template's alphas, as they are now.
    void SetParts(const Parts& parts);

    void Show(TutorialTarget& target, std::shared_ptr<TutorialStepMask> step);
    // Fades out, then deactivates after the fade-out time; not awaited.
    void Hide();
    void PlayFadeAnimation(float backAlpha, float maskDefaultAlpha, float time,
                           const std::vector<float>* maskAlphas);

    float InitialBackAlpha() const { return _initialBackAlpha; }
    const std::vector<float>& InitialMasksAlphas() const { return _initialMasksAlphas; }
    float FadeOutTime() const { return _fadeOutTime; }
    // The holes over the target, where a tap goes through; empty ones are skipped by the caller.
    const std::vector<Engine::Ref<Engine::Image>>& Holes() const { return _masks; }
    // True from Show until Hide.
    bool IsMasking() const { return _isMasking && Object().ActiveInHierarchy(); }

protected:
    void OnDestroy() override;

private:
    void OnMaskClick();
    void KillFades();

    Engine::Ref<Engine::HoleMask> _backImage;
    Engine::Ref<Engine::Button> _maskButton;
    std::vector<Engine::Ref<Engine::Image>> _masks;
    float _fadeInTime = 0.3f;
    float _fadeOutTime = 0.3f;
    std::weak_ptr<TutorialStepMask> _maskStep;
    float _initialBackAlpha = 0;
    std::vector<float> _initialMasksAlphas;
    std::vector<Engine::TweenHandle> _fades;
    Engine::TweenHandle _hideTimer;
    bool _isMasking = false;
};

} // namespace Cindervault::Tutorial
