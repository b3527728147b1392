/*
 * Converts between dotted text and a list of numbers, and orders two such lists. Parsing is all or
 * nothing: one bad part rejects the whole text.
 */
#include "game/foundation/modules/VersionNumber.h"

#include <algorithm>
#include <charconv>

namespace Cindervault::Utils::Modules
{

std::optional<VersionNumber> VersionNumber::Parse(std::string_view text)
{
    VersionNumber version;
    size_t start = 0;
    for (;;)
    {
        // For "1.2.10" the parts are 1, 2 and 10; the part with no dot after it is the last.
        const size_t dot = text.find('.', start);
        const std::string_view part =
            text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        // from_chars would take a minus sign; a version part is digits only.
        if (part.empty() ||
            !std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return std::nullopt;
        long long value = 0;
        auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // Digits alone can still exceed a long long; from_chars then reports an error and the text
        // is refused.
        if (error != std::errc() || end != part.data() + part.size())
            return std::nullopt;
        version._parts.push_back(value);
        if (dot == std::string_view::npos)
            return version;
        // After a trailing dot start equals the text's length, where substr gives an empty part,
        // so "1.2." is refused.
        start = dot + 1;
    }
}

std::string VersionNumber::ToString() const
{
    std::string text;
    for (size_t i = 0; i < _parts.size(); ++i)
    {
        if (i > 0)
            text += '.';
        // Leading zeros are lost in the numbers, so "1.02" comes back as "1.2".
        text += std::to_string(_parts[i]);
    }
    return text;
}

std::strong_ordering operator<=>(const VersionNumber& a, const VersionNumber& b)
{
    const size_t count = std::max(a._parts.size(), b._parts.size());
    for (size_t i = 0; i < count; ++i)
    {
        const long long left = i < a._parts.size() ? a._parts[i] : 0;
        const long long right = i < b._parts.size() ? b._parts[i] : 0;
        // The first difference decides: 1.2.10 against 1.3.0 ends at 2 < 3 and never reaches the
        // 10.
        if (auto order = left <=> right; order != 0)
            return order;
    }
    return std::strong_ordering::equal;
}

} // namespace Cindervault::Utils::Modules
