#include "game/ui/UIPanel.h"

#include "engine/scene/GameObject.h"

namespace Cindervault::UI
{

Engine::CanvasGroup& UIPanel::CanvasGroup()
{
    if (!_canvasGroup)
    {
        _canvasGroup = GetComponent<Engine::CanvasGroup>();
        if (!_canvasGroup)
            _canvasGroup = &Object().AddComponent<Engine::CanvasGroup>();
    }
    return *_canvasGroup;
}

bool UIPanel::IsShown() const
{
    return Object().ActiveInHierarchy() && Enabled();
}

Engine::Task<void> UIPanel::Initialize()
{
    co_return;
}

Engine::Task<void> UIPanel::Show(UIWindowArgsPtr args)
{
    return ShowBase(std::move(args));
}

Engine::Task<void> UIPanel::ShowSilent(UIWindowArgsPtr args)
{
    return ShowBase(std::move(args));
}

Engine::Task<void> UIPanel::Hide()
{
    return HideBase();
}

Engine::Task<void> UIPanel::HideSilent()
{
    return HideBase();
}

Engine::Task<void> UIPanel::ShowBase(UIWindowArgsPtr args)
{
    Engine::Ref<UIPanel> self(this);
    Args = std::move(args);
    Object().SetActive(true);
    CanvasGroup().SetInteractable(false);
    if (UIAnimation* animation = _uiAnimation.Get())
        co_await animation->AnimationIn();
    if (self)
        CanvasGroup().SetInteractable(true);
}

Engine::Task<void> UIPanel::HideBase()
{
    Engine::Ref<UIPanel> self(this);
    CanvasGroup().SetInteractable(false);
    if (UIAnimation* animation = _uiAnimation.Get())
        co_await animation->AnimationOut();
    if (self)
        Object().SetActive(false);
}

} // namespace Cindervault::UI
