#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

#include <optional>

namespace Engine
{
class CanvasGroup;
class Image;
class Text;
} // namespace Engine

namespace Cindervault::GameLogic
{

// One debuff icon on the monster card with its turns left; fades in and out.
class MonsterCardDebuffItem : public Engine::Component
{
public:
    struct View
    {
        Engine::Image* DebuffImage = nullptr;
        Engine::Text* TurnsLeftText = nullptr;
        Engine::CanvasGroup* Group = nullptr;
    };
    void SetView(const View& view, float showDuration, float hideDuration);

    void Show(const std::optional<Engine::Sprite>& sprite, int turnsLeft);
    void UpdateDebuffTurnsLeft(int turnsLeft);
    void Hide();
    // Off at once, without the fade: the card goes back to its pool.
    void HideImmediately();

    bool IsFree() const;
    bool IsShown() const { return _isShown; }
    int ShownTurns() const { return _shownTurns; }

protected:
    void OnDestroy() override { _animation.Kill(); }

private:
    View _view;
    float _showDuration = 0.25f;
    float _hideDuration = 0.2f;
    Engine::TweenHandle _animation;
    bool _isShown = false;
    int _shownTurns = 0;
};

} // namespace Cindervault::GameLogic
