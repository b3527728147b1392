/*
 * Declares a cheat view whose press can use both a picked option and typed text.
 */
#pragma once

#include "game/cheats/CheatButton.h"

#include <string>
#include <vector>

namespace Engine
{
class Dropdown;
class InputField;
} // namespace Engine

namespace Cindervault::Cheats
{

// A button with a dropdown and a text field beside it.
class CheatButtonInputDropdown : public CheatButton
{
public:
    static constexpr const char* Name = "CheatButtonInputDropdown";

    // Either pointer may be null: the readers then give -1 or empty text.
    void SetControls(Engine::Dropdown* dropdown, Engine::InputField* inputField)
    {
        _dropdown = dropdown;
        _inputField = inputField;
    }
    Engine::Dropdown* GetDropdown() const { return _dropdown; }
    Engine::InputField* GetInputField() const { return _inputField; }
    // CheatCommand::AddView detects this method by its name and argument; renamed, it would still
    // compile but the options would no longer be filled in.
    CheatButtonInputDropdown& SetDropdownOptions(const std::vector<std::string>& options);
    int CurIndex() const;
    std::string InputText() const;

private:
    Engine::Dropdown* _dropdown = nullptr;
    Engine::InputField* _inputField = nullptr;
};

} // namespace Cindervault::Cheats
