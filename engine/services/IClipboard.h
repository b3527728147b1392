#pragma once

#include <string>

namespace Engine
{

// The device's clipboard, for a text the player wants to paste elsewhere.
class IClipboard
{
public:
    virtual ~IClipboard() = default;
    // False when the text did not reach the clipboard.
    virtual bool SetText(const std::string& text) = 0;
};

} // namespace Engine
