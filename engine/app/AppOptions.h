#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine
{

enum class RendererKind : uint8_t
{
    // A window when a display exists and the run is not headless; an offscreen surface otherwise.
    Automatic,
    // No pixels at all: logic tests that only need frames to pass.
    Null
};

// How one run of the program is set up, from the command line or from a test.
struct AppOptions
{
    static constexpr int DefaultWidth = 540;
    static constexpr int DefaultHeight = 960;

    bool Headless = false;
    // Exit with code 0 after this many frames; none runs until the player quits.
    std::optional<int> Frames;
    std::optional<std::uint64_t> Seed;
    // Empty: the platform's per-user folder.
    std::filesystem::path DataDir;
    // Empty: the system's language.
    std::string Language;
    int WindowWidth = DefaultWidth;
    int WindowHeight = DefaultHeight;
    std::filesystem::path ScreenshotFile;
    // 1-based; none takes the screenshot on the last frame.
    std::optional<int> ScreenshotFrame;
    std::filesystem::path AssetsDir = "assets";
    RendererKind Renderer = RendererKind::Automatic;
    // Off, a frame lays the screens out but lists nothing to draw: for a headless run whose frames nobody
    // looks at (the player bot's), where building that list is half of a frame.
    bool BuildsDrawList = true;
    // Names the window, the help text and the per-user data folder.
    std::string Name = "Game";
    std::string Organisation = "Game";
    std::string Version = "0.0.0";
};

} // namespace Engine
