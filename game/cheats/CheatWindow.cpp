/*
 * Keeps the menu panel's parts and provides the close-button wiring that popups share.
 */
#include "game/cheats/CheatWindow.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace Cindervault::Cheats
{

void CheatWindow::SetParts(Engine::GameObject* content, Engine::Button* closeButton)
{
    _content = content;
    _closeButton = closeButton;
    HideOnClick(_closeButton, Object());
}

void CheatWindow::HideOnClick(Engine::Button* button, Engine::GameObject& panel)
{
    // A panel without a close button is allowed and simply gets no listener.
    if (!button)
        return;
    // The listener keeps this pointer, so the panel must live as long as the button can be
    // pressed.
    Engine::GameObject* self = &panel;
    button->OnClick.AddListener([self] { self->SetActive(false); });
}

} // namespace Cindervault::Cheats
