#include "game/ui/UIWindow.h"

#include "engine/scene/GameObject.h"

namespace Cindervault::UI
{

Engine::CanvasGroup& UIWindow::CanvasGroup()
{
    if (!_canvasGroup)
    {
        _canvasGroup = GetComponent<Engine::CanvasGroup>();
        if (!_canvasGroup)
            _canvasGroup = &Object().AddComponent<Engine::CanvasGroup>();
    }
    return *_canvasGroup;
}

bool UIWindow::IsShown() const
{
    return Object().ActiveInHierarchy() && Enabled();
}

Engine::Task<void> UIWindow::Show(UIWindowArgsPtr args)
{
    Engine::Ref<UIWindow> self(this);
    Args = std::move(args);
    CanvasGroup().SetInteractable(false);
    Object().SetActive(true);
    if (UIAnimation* animation = _uiAnimation.Get())
        co_await animation->AnimationIn();
    if (self)
        CanvasGroup().SetInteractable(true);
}

Engine::Task<void> UIWindow::Hide()
{
    Engine::Ref<UIWindow> self(this);
    CanvasGroup().SetInteractable(false);
    if (UIAnimation* animation = _uiAnimation.Get())
        co_await animation->AnimationOut();
    if (self)
        Object().SetActive(false);
}

} // namespace Cindervault::UI
