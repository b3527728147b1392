#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Cindervault::Cheats
{

// The command list of the menu (the "commands" of assets/scene/cheats.json): the cheat command classes by
// name, in the order their rows appear in the window.
class CheatData
{
public:
    CheatData() = default;
    explicit CheatData(std::vector<std::string> cheatTypes) : _cheatData(std::move(cheatTypes)) {}

    const std::vector<std::string>& GetCheatTypes() const { return _cheatData; }

private:
    std::vector<std::string> _cheatData;
};

} // namespace Cindervault::Cheats
