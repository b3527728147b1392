#pragma once

#include <cstdint>

namespace Engine
{

// Keyboard keys the game reacts to as shortcuts (desktop only; a phone has none of them).
enum class KeyCode : uint8_t
{
    Escape,
    Return,
    Backspace,
    F12
};

} // namespace Engine
