#pragma once

#include "engine/render/IRenderer.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace Engine
{

// The game's one window: portrait, phone-shaped, the mouse standing in for a finger.
class Window
{
public:
    static constexpr int DefaultWidth = 540;
    static constexpr int DefaultHeight = 960;

    // Starts video if needed (dummy driver without a display); null and an error log on failure. The title
    // is the program's to give.
    static std::unique_ptr<Window> Create(int width, int height, const std::string& title,
                                          bool headless = false);
    struct Token
    {
    };
    Window(Token, SDL_Window* window) : _window(window) {}
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* Handle() const { return _window; }
    PixelSize Size() const;
    std::string Title() const;

private:
    SDL_Window* _window;
};

} // namespace Engine
