/*
 * Two 64-bit draws fill 16 bytes, the version and variant bits are then overwritten, and the bytes
 * are written as hex with dashes.
 */
#include "engine/core/Guid.h"

#include <array>
#include <cstdint>
#include <random>

namespace Engine
{

std::string Guid::NewGuid()
{
    // Seeded once per thread on first use, so threads share no generator and need no lock.
    thread_local std::mt19937_64 source = []
    {
        std::random_device device;
        std::seed_seq seed{device(), device(), device(), device(), device(), device(), device(), device()};
        return std::mt19937_64(seed);
    }();

    std::array<std::uint8_t, 16> bytes{};
    for (size_t i = 0; i < bytes.size(); i += 8)
    {
        const std::uint64_t word = source();
        for (size_t j = 0; j < 8; ++j)
            bytes[i + j] = static_cast<std::uint8_t>(word >> (8 * j));
    }
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);
    // Forces the top two bits to binary 10, so this digit is 8, 9, a or b: 0xFF becomes 0xBF.
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);

    static constexpr char Hex[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (size_t i = 0; i < bytes.size(); ++i)
    {
        if (i == 4 || i == 6 || i == 8 || i == 10)
            text.push_back('-');
        text.push_back(Hex[bytes[i] >> 4]);
        text.push_back(Hex[bytes[i] & 0x0F]);
    }
    return text;
}

} // namespace Engine
