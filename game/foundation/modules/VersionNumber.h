#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Cindervault::Utils::Modules
{

// A dotted version ("1.2.10"), compared part by part as numbers, so 1.2.10 comes before 1.3.0; missing
// trailing parts count as 0 (1.2 equals 1.2.0).
class VersionNumber
{
public:
    // None unless the text is one or more groups of digits separated by single dots.
    static std::optional<VersionNumber> Parse(std::string_view text);

    const std::vector<long long>& Parts() const { return _parts; }
    std::string ToString() const;

    friend std::strong_ordering operator<=>(const VersionNumber& a, const VersionNumber& b);
    friend bool operator==(const VersionNumber& a, const VersionNumber& b) { return (a <=> b) == 0; }

private:
    std::vector<long long> _parts;
};

} // namespace Cindervault::Utils::Modules
