/*
 * Keeps a popup's parts and connects its close button to hide the popup's own object.
 */
#include "game/cheats/CheatPopupBase.h"

#include "game/cheats/CheatWindow.h"

namespace Cindervault::Cheats
{

void CheatPopupBase::SetParts(Engine::GameObject* container, Engine::Button* closeButton)
{
    _container = container;
    _closeButton = closeButton;
    CheatWindow::HideOnClick(_closeButton, Object());
}

} // namespace Cindervault::Cheats
