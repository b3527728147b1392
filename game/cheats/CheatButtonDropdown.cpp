/*
 * Fills the dropdown and reads its selection, with missing controls tolerated.
 */
#include "game/cheats/CheatButtonDropdown.h"

#include "engine/ui/Dropdown.h"

namespace Cindervault::Cheats
{

void CheatButtonDropdown::ReplaceOptions(Engine::Dropdown* dropdown, const std::vector<std::string>& options)
{
    if (!dropdown)
        return;
    dropdown->ClearOptions();
    dropdown->AddOptions(options);
}

CheatButtonDropdown& CheatButtonDropdown::SetDropdownOptions(const std::vector<std::string>& options)
{
    ReplaceOptions(_dropdown, options);
    return *this;
}

int CheatButtonDropdown::CurIndex() const
{
    // The -1 lies outside any list, so CheatCommand::At turns a missing dropdown into no option at
    // all.
    return _dropdown ? _dropdown->Value() : -1;
}

} // namespace Cindervault::Cheats
