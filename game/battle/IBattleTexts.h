#pragma once

#include <string>
#include <string_view>

namespace Cindervault::GameLogic
{

// Localised texts by key, in the current language.
class IBattleTexts
{
public:
    virtual ~IBattleTexts() = default;
    virtual std::string GetText(std::string_view key) const = 0;
};

} // namespace Cindervault::GameLogic
