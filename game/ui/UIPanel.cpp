#include "game/ui/UIPanel.h"

#include "engine/scene/GameObject.h"
#include "game/ui/UiShowHide.h"

namespace Cindervault::UI
{

Engine::CanvasGroup& UIPanel::CanvasGroup()
{
    return ShowHide::CanvasGroupOf(*this, _canvasGroup);
}

bool UIPanel::IsShown() const
{
    return ShowHide::IsShown(*this);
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
    Args = std::move(args);
    // Activated before input goes off (a window does the reverse), so the panel's enable hooks still see
    // the input state it was left in.
    Object().SetActive(true);
    CanvasGroup().SetInteractable(false);
    co_await ShowHide::PlayInThenAllowInput(*this);
}

Engine::Task<void> UIPanel::HideBase()
{
    return ShowHide::BlockInputPlayOutThenDeactivate(*this);
}

} // namespace Cindervault::UI
