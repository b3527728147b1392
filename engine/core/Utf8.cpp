/*
 * Checks and repairs UTF-8 with one shared scanner, SequenceAt, which returns a positive length
 * for a good sequence and a negative skip count for a broken one. IsValid stops at the first
 * negative result, while Repair copies good sequences and writes U+FFFD for each skip. Both pass
 * an index below the text size, which SequenceAt relies on, and its result is nonzero, so their
 * loops keep advancing.
 */
#include "engine/core/Utf8.h"

#include <cstdint>

namespace Engine::Utf8
{
namespace
{

// The length of the well-formed sequence starting at text[at], or, when it is ill-formed, minus the number of
// bytes that one replacement character stands for.
int SequenceAt(std::string_view text, std::size_t at)
{
    auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    std::uint8_t lead = byte(at);
    if (lead < 0x80)
        return 1;
    int length = 0;
    std::uint8_t low = 0x80, high = 0xBF; // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
    {
        length = 3;
        // The second byte's range depends on the lead: E0 needs at least A0 to exclude overlong
        // forms, and ED stops at 9F to exclude surrogates.
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    }
    else if (lead >= 0xF0 && lead <= 0xF4)
    {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    }
    else
        return -1;
    for (int i = 1; i < length; ++i)
    {
        // E2 82 at the end of the text returns -2, so one replacement covers both bytes. E2 41
        // returns -1, and 41 is then scanned again as ordinary text.
        if (at + i >= text.size())
            return -i;
        std::uint8_t next = byte(at + i);
        bool ok = i == 1 ? next >= low && next <= high : (next & 0xC0) == 0x80;
        if (!ok)
            return -i;
    }
    return length;
}

} // namespace

bool IsValid(std::string_view text)
{
    for (std::size_t at = 0; at < text.size();)
    {
        if (static_cast<std::uint8_t>(text[at]) < 0x80)
        {
            ++at;
            continue;
        }
        int length = SequenceAt(text, at);
        if (length < 0)
            return false;
        at += static_cast<std::size_t>(length);
    }
    return true;
}

std::string Repair(std::string_view text)
{
    std::string repaired;
    repaired.reserve(text.size() + 8);
    for (std::size_t at = 0; at < text.size();)
    {
        int length = SequenceAt(text, at);
        if (length > 0)
        {
            repaired.append(text.substr(at, static_cast<std::size_t>(length)));
            at += static_cast<std::size_t>(length);
        }
        else
        {
            repaired.append("\xEF\xBF\xBD");
            at += static_cast<std::size_t>(-length);
        }
    }
    return repaired;
}

} // namespace Engine::Utf8
