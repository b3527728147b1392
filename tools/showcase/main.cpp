/*
 * Renders the showcase scene once per requested language through one shared runner and turns what
 * comes back into an exit code. Each run's result goes through Report, which prints a line per
 * label and counts failures; main adds the errors and missing-glyph warnings logged during that
 * run. The exit code is 0 with no problems, 1 with some and 2 for an unknown language.
 */
#include "engine/app/CommandLine.h"
#include "engine/core/Log.h"
#include "game/data/LocalizationConfigStorage.h"
#include "tools/showcase/ShowcaseRunner.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace
{

using Cindervault::Showcase::ShowcaseResult;

int Report(const ShowcaseResult& result)
{
    int problems = 0;
    if (!result.Saved)
    {
        std::fprintf(stderr, "%s: no picture written\n", result.Language.c_str());
        ++problems;
    }
    for (const auto& label : result.Labels)
    {
        // Both conditions must hold: a label with Fits true but FontSize 18 against a MinSize of
        // 20 still counts as OVERFLOW.
        const bool fits = label.Fits && label.FontSize >= label.MinSize;
        if (!fits)
            ++problems;
        std::printf("%s %-22s %5.1f px %d line(s) %s  %s\n", result.Language.c_str(), label.Name.c_str(),
                    label.FontSize, label.Lines, fits ? "fits    " : "OVERFLOW", label.Text.c_str());
    }
    std::printf("%s -> %s\n", result.Language.c_str(), result.Picture.string().c_str());
    return problems;
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App cli{"Renders a room, two cards and a window in each language, for judging the translations"};
    std::filesystem::path outDir;
    std::string language = "all";
    std::filesystem::path assetsDir = Engine::CommandLine::DefaultAssetsDir(CV_SOURCE_DIR);
    cli.add_option("--out", outDir, "Folder for the pictures")->required();
    cli.add_option("--lang", language, "A language id, or all");
    cli.add_option("--assets", assetsDir, "The assets folder");
    // Returns from main here on bad arguments or --help, before any folder is touched.
    CLI11_PARSE(cli, argc, argv);

    std::vector<std::string> languages;
    const auto& known = Cindervault::Storages::LocalizationConfigStorage::LanguageIds;
    if (language == "all")
        languages.assign(known.begin(), known.end());
    else if (std::find(known.begin(), known.end(), language) != known.end())
        languages.push_back(language);
    else
    {
        std::fprintf(stderr, "Unknown language %s\n", language.c_str());
        return 2;
    }

    // Preferences of a showcase run are throw-away; they must never mix with a player's own.
    std::error_code error;
    const std::filesystem::path dataDir =
        std::filesystem::temp_directory_path(error) / fmt::format("cindervault-showcase-{}", ::getpid());
    Cindervault::Showcase::ShowcaseRunner runner(assetsDir, dataDir);

    Engine::LogCapture log;
    int problems = 0;
    for (const std::string& id : languages)
    {
        // Without this, an error from the first of three languages would be counted three times.
        log.Clear();
        problems += Report(runner.Run(id, outDir));
        // Errors (a missing text, a missing picture) are already on the console; they still fail the run.
        problems += static_cast<int>(log.Count(Engine::LogLevel::Error));
        // Matched by message text, so rewording that warning in the engine would silently disable
        // this check; other warnings don't fail the run.
        for (const std::string& warning : log.Messages(Engine::LogLevel::Warning))
            if (warning.find("No font has a glyph") != std::string::npos)
            {
                std::fprintf(stderr, "%s: %s\n", id.c_str(), warning.c_str());
                ++problems;
            }
    }
    // The error_code overload keeps a failed cleanup from throwing or changing the exit code.
    std::filesystem::remove_all(dataDir, error);
    return problems == 0 ? 0 : 1;
}
