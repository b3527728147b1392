#pragma once

#include "game/cheats/CheatButton.h"

#include <string>

namespace Engine
{
class InputField;
}

namespace Cindervault::Cheats
{

// A button with a text field beside it: the command reads the field when pressed.
class CheatButtonInputField : public CheatButton
{
public:
    static constexpr const char* Name = "CheatButtonInputField";

    void SetInputField(Engine::InputField* inputField) { _inputField = inputField; }
    Engine::InputField* GetInputField() const { return _inputField; }
    std::string InputText() const;

private:
    Engine::InputField* _inputField = nullptr;
};

} // namespace Cindervault::Cheats
