#pragma once

#include "game/cheats/CheatItemBase.h"

namespace Engine
{
class Button;
class GameObject;
} // namespace Engine

namespace Cindervault::Cheats
{

// A popup of the menu; its close button hides it. Nothing shows one: the mechanism is kept for popups to
// come.
class CheatPopupBase : public CheatItemBase
{
public:
    void SetParts(Engine::GameObject* container, Engine::Button* closeButton);
    Engine::GameObject* Container() const { return _container; }

private:
    Engine::GameObject* _container = nullptr;
    Engine::Button* _closeButton = nullptr;
};

} // namespace Cindervault::Cheats
