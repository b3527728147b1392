/*
 * Pairs an attribute type with its upgrade amount, kept as text and changed either by replacement
 * or by addition.
 */
#pragma once

#include "game/foundation/GlobalEnums.h"

#include <string>

namespace Cindervault::SaveLoadLogic
{

template <typename Record> struct SaveFields;

// A bought raise of one vital's maximum; the value is a large-number string.
class PlayerAttributeUpgradeSaveData
{
public:
    PlayerAttributeUpgradeSaveData() = default;
    explicit PlayerAttributeUpgradeSaveData(GlobalEnums::PlayerAttributeType type, std::string value = "0");

    GlobalEnums::PlayerAttributeType Type() const { return _type; }
    const std::string& Value() const { return _value; }
    void SetValue(std::string value) { _value = std::move(value); }
    void AddValue(std::string_view amount);

private:
    // Befriended so that SaveFields specialisations can name the private members.
    template <typename Record> friend struct SaveFields;

    GlobalEnums::PlayerAttributeType _type = GlobalEnums::PlayerAttributeType::None;
    // Starts as a written zero, so AddValue on a default record has a number to add to.
    std::string _value = "0";
};

} // namespace Cindervault::SaveLoadLogic
