#pragma once

#include <string>
#include <string_view>

namespace Engine::Utf8
{

// True when the bytes are well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
bool IsValid(std::string_view text);

// The text with each ill-formed sequence (the longest start of a valid sequence, or one byte) replaced by
// U+FFFD; valid text comes back unchanged.
std::string Repair(std::string_view text);

} // namespace Engine::Utf8
