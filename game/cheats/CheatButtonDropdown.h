#pragma once

#include "game/cheats/CheatButton.h"

#include <string>
#include <vector>

namespace Engine
{
class Dropdown;
}

namespace Cindervault::Cheats
{

// A button with a dropdown beside it: the command reads the chosen option when pressed.
class CheatButtonDropdown : public CheatButton
{
public:
    static constexpr const char* Name = "CheatButtonDropdown";

    void SetDropdown(Engine::Dropdown* dropdown) { _dropdown = dropdown; }
    Engine::Dropdown* GetDropdown() const { return _dropdown; }
    CheatButtonDropdown& SetDropdownOptions(const std::vector<std::string>& options);
    int CurIndex() const;

    // One option per text, in the order given, in place of the old ones.
    static void ReplaceOptions(Engine::Dropdown* dropdown, const std::vector<std::string>& options);

private:
    Engine::Dropdown* _dropdown = nullptr;
};

} // namespace Cindervault::Cheats
