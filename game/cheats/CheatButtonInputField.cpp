/*
 * Gives a command the field's current text, or empty text without a field.
 */
#include "game/cheats/CheatButtonInputField.h"

#include "engine/ui/InputField.h"

namespace Cindervault::Cheats
{

std::string CheatButtonInputField::InputText() const
{
    return _inputField ? _inputField->GetText() : "";
}

} // namespace Cindervault::Cheats
