/*
 * Ties an SDL window's lifetime to an object: Create starts video before asking for the window,
 * and the destructor destroys it.
 */
#include "engine/render/Window.h"

#include "engine/core/Log.h"
#include "engine/render/SdlVideo.h"

#include <SDL.h>

namespace Engine
{

std::unique_ptr<Window> Window::Create(int width, int height, const std::string& title, bool headless)
{
    if (!SdlVideo::Init(headless))
        return nullptr;
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          width, height, SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window)
    {
        Log::Error("Cannot create a {}x{} window: {}", width, height, SDL_GetError());
        return nullptr;
    }
    return std::make_unique<Window>(Token{}, window);
}

Window::~Window()
{
    SDL_DestroyWindow(_window);
}

// Measured in SDL's window coordinates; since Create allows high DPI, the drawable area can have
// more pixels than this.
PixelSize Window::Size() const
{
    PixelSize size;
    SDL_GetWindowSize(_window, &size.Width, &size.Height);
    return size;
}

std::string Window::Title() const
{
    return SDL_GetWindowTitle(_window);
}

} // namespace Engine
