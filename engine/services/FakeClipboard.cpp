/*
 * Stores text in memory; a failed write leaves text and count unchanged.
 */
#include "engine/services/FakeClipboard.h"

namespace Engine
{

bool FakeClipboard::SetText(const std::string& text)
{
    if (Fails)
        return false;
    Text = text;
    ++Writes;
    return true;
}

} // namespace Engine
