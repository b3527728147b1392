#pragma once

#include "engine/app/AppOptions.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine
{

// What the command line asked for: options to run with, or an exit (help, version, a mistake) with the text
// to print.
struct CommandLine
{
    AppOptions Options;
    bool ShouldExit = false;
    int ExitCode = 0;
    std::string Output; // for standard output (help, version)
    std::string Errors; // for standard error

    // The built-in assets folder: <sourceDir>/assets when it is there, else the one beside the executable,
    // else ./assets.
    static std::filesystem::path DefaultAssetsDir(const std::filesystem::path& sourceDir);

    // Options not given keep their value in `defaults` (which also name the program and its version).
    static CommandLine Parse(int argc, const char* const* argv, const AppOptions& defaults);

    // "540x960" -> 540, 960. Sizes outside 1..16384 are refused.
    static bool ParseWindowSize(std::string_view text, int& width, int& height);
};

} // namespace Engine
