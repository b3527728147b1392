/*
 * Dims the screen around a target and can catch a tap for the step. SetParts records the
 * template's alphas, Show moves the holes and fades towards those alphas or the step's own dim,
 * and Hide fades to zero while a timer of equal length deactivates the object. Show does not
 * activate the object itself.
 */
#include "game/tutorial/objects/TutorialObjectMask.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/HoleMask.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/tutorial/steps/TutorialStepMask.h"
#include "game/ui/tutorial/TutorialTarget.h"

namespace Cindervault::Tutorial
{

// Call it before any fade starts: the alphas read here are what later calls to Show fade back to.
void TutorialObjectMask::SetParts(const Parts& parts)
{
    _backImage = parts.BackImage;
    _maskButton = parts.MaskButton;
    _masks.assign(parts.Masks.begin(), parts.Masks.end());
    _fadeInTime = parts.FadeInTime;
    _fadeOutTime = parts.FadeOutTime;
    if (_maskButton)
        _maskButton->OnClick.AddListener([this] { OnMaskClick(); });
    _initialBackAlpha = _backImage ? _backImage->Alpha() : 0;
    _initialMasksAlphas.clear();
    // An empty hole still gets an entry, so index i means the same hole in both lists.
    for (const auto& hole : _masks)
        _initialMasksAlphas.push_back(hole ? hole->Alpha() : 0);
}

void TutorialObjectMask::Show(TutorialTarget& target, std::shared_ptr<TutorialStepMask> step)
{
    _maskStep = step;
    // A timer left from an earlier Hide would otherwise deactivate the mask in the middle of this
    // showing.
    _hideTimer.Kill();
    _isMasking = true;
    const Vec3 point = target.CalculatePosition();
    for (const auto& hole : _masks)
    {
        if (!hole)
            continue;
        Engine::RectTransform& rect = hole->Transform();
        rect.SetWorldPosition({point.X, point.Y});
        const Engine::Vec2 local = rect.LocalPosition();
        rect.SetLocalPosition({local.X + step->Offset.X, local.Y + step->Offset.Y});
    }
    // A value of -1 or below asks for the template's dim; 0 is a real request and means no dim at
    // all.
    const float backAlpha = step->BackAlpha <= -1 ? _initialBackAlpha : step->BackAlpha;
    const bool clickable = step->HasClickAction();
    if (_maskButton)
        _maskButton->SetInteractable(clickable);
    if (_backImage)
    {
        _backImage->SetRaycastTarget(clickable);
        // A tap anywhere, over the hole too, is the mask's own: the click action decides what it opens.
        _backImage->SetPassThroughHoles(!clickable);
    }
    // The 1 is used just for a hole that has no recorded alpha.
    PlayFadeAnimation(backAlpha, 1, _fadeInTime, &_initialMasksAlphas);
}

void TutorialObjectMask::PlayFadeAnimation(float backAlpha, float maskDefaultAlpha, float time,
                                           const std::vector<float>* maskAlphas)
{
    // Old fades go first, or two tweens would pull the same alpha towards different ends.
    KillFades();
    if (_backImage)
        _fades.push_back(Engine::UiTweens::DoFade(*_backImage, backAlpha, time));
    for (size_t i = 0; i < _masks.size(); ++i)
        if (_masks[i])
        {
            // With recorded alphas {0.9} and two holes, the first fades to 0.9 and the second to
            // the default; Hide passes no list, so each hole goes to 0.
            const float alpha = maskAlphas && i < maskAlphas->size() ? (*maskAlphas)[i] : maskDefaultAlpha;
            _fades.push_back(Engine::UiTweens::DoFade(*_masks[i], alpha, time));
        }
}

void TutorialObjectMask::Hide()
{
    _isMasking = false;
    PlayFadeAnimation(0, 0, _fadeOutTime, nullptr);
    // Restarted on a repeated Hide, so the object goes inactive when the newest fade ends and not
    // when the first would have.
    _hideTimer.Kill();
    Engine::Ref<TutorialObjectMask> self(this);
    _hideTimer = Engine::TweenManager::Current()
                     .CreateSequence()
                     .AppendInterval(_fadeOutTime)
                     .SetLink(Object().LifetimeToken())
                     .OnComplete(
                         [self]
                         {
                             if (self)
                                 self->Object().SetActive(false);
                         });
}

void TutorialObjectMask::OnMaskClick()
{
    // Both switches go off before the action, since the action may call Show for another step,
    // which sets them again.
    if (_maskButton)
        _maskButton->SetInteractable(false);
    if (_backImage)
        _backImage->SetRaycastTarget(false);
    auto step = _maskStep.lock();
    if (step && step->ClickAction)
        step->ClickAction();
}

void TutorialObjectMask::KillFades()
{
    for (const auto& fade : _fades)
        fade.Kill();
    _fades.clear();
}

void TutorialObjectMask::OnDestroy()
{
    KillFades();
    _hideTimer.Kill();
}

} // namespace Cindervault::Tutorial
