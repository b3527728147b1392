#pragma once

#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <vector>

// The format's two encodings every writer needs: little-endian 32-bit numbers and length-prefixed strings.
namespace Engine::NrbfBytes
{

inline void AppendInt32(std::vector<std::uint8_t>& bytes, std::int32_t value)
{
    auto bits = static_cast<std::uint32_t>(value);
    const std::uint8_t raw[4] = {static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
                                 static_cast<std::uint8_t>(bits >> 16),
                                 static_cast<std::uint8_t>(bits >> 24)};
    bytes.insert(bytes.end(), raw, raw + 4);
}

// The text's length in 7-bit groups, lowest first, then its bytes. Throws std::length_error past 31 bits.
inline void AppendString(std::vector<std::uint8_t>& bytes, std::string_view text)
{
    if (text.size() > static_cast<std::size_t>(INT32_MAX))
        throw std::length_error("string too long");
    auto length = static_cast<std::uint32_t>(text.size());
    do
    {
        std::uint8_t part = length & 0x7F;
        length >>= 7;
        bytes.push_back(static_cast<std::uint8_t>(length ? part | 0x80 : part));
    } while (length);
    bytes.insert(bytes.end(), text.begin(), text.end());
}

} // namespace Engine::NrbfBytes
