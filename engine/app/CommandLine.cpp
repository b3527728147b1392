/*
 * Turns the program's arguments into options to run with, or into an exit code and the text to
 * print. Parse starts from the defaults and lets CLI11 write the simple options straight into the
 * result; window size and seed are read as text and converted afterwards, and the paths are copied
 * last. Mistakes, help and version all leave by one catch block. Nothing is printed here, so
 * ShouldExit has to be looked at before Options is used.
 */
#include "engine/app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>
#include <sstream>

namespace Engine
{

namespace
{
constexpr int MaxWindowSide = 16384;

bool ParseSide(std::string_view text, int& out)
{
    if (text.empty())
        return false;
    // The end check refuses leftovers: "540px" stops at the "p". `out` may be written even when
    // the answer is false.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size() && out >= 1 && out <= MaxWindowSide;
}

// A count of frames: CLI11's own positive-number check answers "0 not in range 0 to <a 300-digit number>".
CLI::Validator FrameNumber()
{
    // CLI11 reads an empty string as accepted and any other as the error message. "0" fails the
    // lower bound, "12x" stops before the end of the text, and a number too large for int comes
    // back as an error.
    return CLI::Validator(
        [](std::string& text)
        {
            int value = 0;
            auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
            if (error == std::errc() && end == text.data() + text.size() && value >= 1)
                return std::string();
            return "expected a whole number of frames from 1 to " +
                   std::to_string(std::numeric_limits<int>::max()) + ", got '" + text + "'";
        },
        "N");
}

std::filesystem::path ExecutableDir()
{
    // SDL allocates the string, so it is freed once copied. On null the path stays empty, which
    // DefaultAssetsDir tests for.
    std::filesystem::path dir;
    if (char* base = SDL_GetBasePath())
    {
        dir = base;
        SDL_free(base);
    }
    return dir;
}
} // namespace

bool CommandLine::ParseWindowSize(std::string_view text, int& width, int& height)
{
    auto x = text.find_first_of("xX");
    if (x == std::string_view::npos)
        return false;
    // Locals keep width and height unchanged when either side is bad. "540x960" splits at index 3;
    // "10x20x30" fails because its second part, "20x30", is not all digits.
    int w = 0, h = 0;
    if (!ParseSide(text.substr(0, x), w) || !ParseSide(text.substr(x + 1), h))
        return false;
    width = w;
    height = h;
    return true;
}

std::filesystem::path CommandLine::DefaultAssetsDir(const std::filesystem::path& sourceDir)
{
    // With an error_code is_directory does not throw, and a folder that cannot be examined counts
    // as absent. The last fallback is returned unchecked, relative to the working directory.
    std::error_code error;
    if (!sourceDir.empty() && std::filesystem::is_directory(sourceDir / "assets", error))
        return sourceDir / "assets";
    std::filesystem::path beside = ExecutableDir();
    if (!beside.empty() && std::filesystem::is_directory(beside / "assets", error))
        return beside / "assets";
    return "assets";
}

CommandLine CommandLine::Parse(int argc, const char* const* argv, const AppOptions& defaults)
{
    CommandLine result;
    AppOptions& options = result.Options;
    options = defaults;

    CLI::App app(options.Name);
    app.set_version_flag("--version", options.Name + " " + options.Version);
    std::string window;
    std::string dataDir, assetsDir, screenshot, seed;
    app.add_flag("--headless", options.Headless, "Run without a window, on virtual time");
    app.add_option("--frames", options.Frames, "Quit with code 0 after N frames")->check(FrameNumber());
    // Read as text: the integer parser would take "-1" as the largest seed rather than refuse it.
    app.add_option("--seed", seed, "Seed of the random generator, to replay a run");
    app.add_option("--data-dir", dataDir, "Folder for saves and preferences");
    // The code ends up in lookups and file names, so it is held to the shape of a language tag.
    app.add_option("--lang", options.Language, "Language code (en, uk, ja...); default: the system's")
        ->check(CLI::Validator(
            [](std::string& code)
            {
                // The cast is needed because isalnum is undefined for a negative char. "pt-BR"
                // passes; "../en" fails on its first dot.
                bool tag = !code.empty() && code.size() <= 16 &&
                           std::all_of(code.begin(), code.end(),
                                       [](char c) {
                                           return std::isalnum(static_cast<unsigned char>(c)) || c == '-' ||
                                                  c == '_';
                                       });
                return tag ? std::string()
                           : "expected a language code such as en or pt-BR, got '" + code + "'";
            },
            "CODE"));
    app.add_option("--window", window, "Window size as WxH (default 540x960)");
    app.add_option("--screenshot", screenshot, "Write the screen to this PNG file");
    app.add_option("--screenshot-frame", options.ScreenshotFrame,
                   "Frame of the screenshot (default: the last)")
        ->check(FrameNumber());
    app.add_option("--assets", assetsDir, "The game's assets folder");

    std::ostringstream out, err;
    try
    {
        // CLI11 also throws for help and version, with types derived from ParseError, so they
        // reach the same catch as the mistakes.
        app.parse(argc, argv);
        if (!window.empty() && !ParseWindowSize(window, options.WindowWidth, options.WindowHeight))
            throw CLI::ValidationError("--window",
                                       "expected WxH with sides from 1 to 16384, got '" + window + "'");
        if (!seed.empty())
        {
            std::uint64_t value = 0;
            // For an unsigned type from_chars takes no minus sign, so "-1" fails at once, and
            // 18446744073709551616 is reported as out of range.
            auto [end, error] = std::from_chars(seed.data(), seed.data() + seed.size(), value);
            if (error != std::errc() || end != seed.data() + seed.size())
                throw CLI::ValidationError(
                    "--seed", "expected a whole number from 0 to 18446744073709551615, got '" + seed + "'");
            options.Seed = value;
        }
    }
    catch (const CLI::ParseError& e)
    {
        result.ShouldExit = true;
        result.ExitCode = app.exit(e, out, err);
        result.Output = out.str();
        result.Errors = err.str();
        return result;
    }
    if (!dataDir.empty())
        options.DataDir = dataDir;
    if (!assetsDir.empty())
        options.AssetsDir = assetsDir;
    if (!screenshot.empty())
        options.ScreenshotFile = screenshot;
    return result;
}

} // namespace Engine
