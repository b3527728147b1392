#pragma once

#include "game/cheats/CheatItemBase.h"

#include <functional>
#include <string>

namespace Engine
{
class Button;
class Text;
} // namespace Engine

namespace Cindervault::Cheats
{

// A labelled button; the commands wire what a press does.
class CheatButton : public CheatItemBase
{
public:
    static constexpr const char* Name = "CheatButton";

    void SetParts(Engine::Text* buttonLabel, Engine::Button* button)
    {
        _buttonLabel = buttonLabel;
        _button = button;
    }

    CheatButton& SetButtonName(std::string buttonName);
    // With forceClose the menu closes after the callback has run.
    CheatButton& SetButtonCallback(std::function<void()> callback, bool forceClose);

    Engine::Button* GetButton() const { return _button; }

private:
    Engine::Text* _buttonLabel = nullptr;
    Engine::Button* _button = nullptr;
};

} // namespace Cindervault::Cheats
