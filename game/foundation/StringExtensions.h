/*
 * Gives one emptiness test for several string forms, counting an absent or null string as empty,
 * and builds localisation keys through the enum reflection helper.
 */
#pragma once

#include "game/foundation/EnumReflection.h"

#include <optional>
#include <string>
#include <string_view>

namespace Cindervault::Utils
{

class StringExtensions
{
public:
    static bool IsEmpty(const std::string& value) { return value.empty(); }
    static bool IsEmpty(std::string_view value) { return value.empty(); }
    static bool IsEmpty(const std::optional<std::string>& value) { return !value || value->empty(); }
    // The null test must come first, because the second one reads the character pointed to.
    static bool IsEmpty(const char* value) { return value == nullptr || *value == '\0'; }

    // The localisation key of an enum value: "PlayerAttributeType::Mana" -> "player_attribute_type_mana".
    template <GlobalEnums::ReflectedEnum E> static std::string ConvertToString(E enumValue)
    {
        return GlobalEnums::ToLocalizationKey(enumValue);
    }
};

} // namespace Cindervault::Utils
