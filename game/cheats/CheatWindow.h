#pragma once

#include "engine/scene/Component.h"

namespace Engine
{
class Button;
class GameObject;
} // namespace Engine

namespace Cindervault::Cheats
{

// The menu's panel: the rows go under Content (a scrolling column); the close button hides the panel.
class CheatWindow : public Engine::Component
{
public:
    void SetParts(Engine::GameObject* content, Engine::Button* closeButton);
    Engine::GameObject* Content() const { return _content; }
    Engine::Button* CloseButton() const { return _closeButton; }

    // A press of the button hides the panel's object (the window's and the popups' close buttons).
    static void HideOnClick(Engine::Button* button, Engine::GameObject& panel);

private:
    Engine::GameObject* _content = nullptr;
    Engine::Button* _closeButton = nullptr;
};

} // namespace Cindervault::Cheats
