#include "engine/render/SdlVideo.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace Engine
{
namespace
{
bool NonEmptyEnv(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}
} // namespace

bool SdlVideo::HasDisplay()
{
    return NonEmptyEnv("DISPLAY") || NonEmptyEnv("WAYLAND_DISPLAY");
}

bool SdlVideo::Init(bool headless)
{
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0)
        return true;
    if (headless || !HasDisplay())
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    {
        // A display that is named but cannot be reached (a stale DISPLAY over ssh) should not stop the game.
        std::string reason = SDL_GetError();
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        {
            Log::Error("Cannot start video: {}", SDL_GetError());
            return false;
        }
        Log::Warning("No usable display ({}); running without a visible window", reason);
    }
    Log::Info("Video driver: {}", SDL_GetCurrentVideoDriver());
    return true;
}

bool SdlVideo::IsHeadless()
{
    const char* driver = SDL_GetCurrentVideoDriver();
    // SDL itself moves on to "offscreen" when the named display does not answer.
    return driver == nullptr || std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0;
}

} // namespace Engine
