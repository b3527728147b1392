/*
 * Puts text on the desktop clipboard, answering false with a log line when the video subsystem is
 * not running or SDL reports an error.
 */
#include "engine/app/SdlClipboard.h"

#include "engine/core/Log.h"

#include <SDL.h>

namespace Engine
{

bool SdlClipboard::SetText(const std::string& text)
{
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0)
    {
        Log::Warning("[SdlClipboard] No video subsystem: the clipboard cannot be reached");
        return false;
    }
    if (SDL_SetClipboardText(text.c_str()) != 0)
    {
        Log::Error("[SdlClipboard] The text could not be copied: {}", SDL_GetError());
        return false;
    }
    return true;
}

} // namespace Engine
