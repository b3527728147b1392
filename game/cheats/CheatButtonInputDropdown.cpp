/*
 * Reads and fills the two controls beside the button, sharing the option replacement with
 * CheatButtonDropdown, which is not a base class here.
 */
#include "game/cheats/CheatButtonInputDropdown.h"

#include "game/cheats/CheatButtonDropdown.h"

#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"

namespace Cindervault::Cheats
{

CheatButtonInputDropdown&
CheatButtonInputDropdown::SetDropdownOptions(const std::vector<std::string>& options)
{
    CheatButtonDropdown::ReplaceOptions(_dropdown, options);
    return *this;
}

int CheatButtonInputDropdown::CurIndex() const
{
    // Without a dropdown the index is -1, which CheatCommand::At rejects.
    return _dropdown ? _dropdown->Value() : -1;
}

std::string CheatButtonInputDropdown::InputText() const
{
    return _inputField ? _inputField->GetText() : "";
}

} // namespace Cindervault::Cheats
