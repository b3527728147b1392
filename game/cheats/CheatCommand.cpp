#include "game/cheats/CheatCommand.h"

#include <charconv>

namespace Cindervault::Cheats
{

std::optional<int> CheatCommand::ParseInt(std::string_view text)
{
    // from_chars reads a minus sign but no plus sign: one leading plus is taken off first.
    const bool isPlus = !text.empty() && text.front() == '+';
    if (isPlus)
        text.remove_prefix(1);
    if (text.empty() || (isPlus && (text.front() == '+' || text.front() == '-')))
        return std::nullopt;
    int value = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    if (error != std::errc() || end != last)
        return std::nullopt;
    return value;
}

} // namespace Cindervault::Cheats
