/*
 * Passes the address to SDL and turns its zero-for-success result into true, logging SDL's error
 * text otherwise.
 */
#include "engine/app/SdlUrlOpener.h"

#include "engine/core/Log.h"

#include <SDL.h>

namespace Engine
{

bool SdlUrlOpener::OpenUrl(const std::string& url)
{
    if (SDL_OpenURL(url.c_str()) != 0)
    {
        Log::Error("[SdlUrlOpener] \"{}\" could not be opened: {}", url, SDL_GetError());
        return false;
    }
    return true;
}

} // namespace Engine
