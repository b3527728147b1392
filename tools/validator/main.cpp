#include "engine/core/Log.h"
#include "game/battle/effects/EffectTemplates.h"
#include "game/data/validation/ContentValidator.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <iostream>

// Checks the shipped tables, texts and assets; prints one line per problem and fails when there is any,
// so that a broken reference stops a build instead of a player.
int main(int argc, char** argv)
{
    CLI::App app{"Checks that every reference in the content tables and the asset catalog resolves."};
    std::filesystem::path assets = "assets";
    bool verbose = false;
    app.add_option("--assets", assets, "The assets folder (holding Configs/ and catalog/)")
        ->capture_default_str();
    app.add_flag("--verbose", verbose, "Also print the loaders' log lines");
    CLI11_PARSE(app, argc, argv);

    std::error_code error;
    if (!std::filesystem::is_directory(assets / "Configs", error))
    {
        std::cerr << "No content tables in " << (assets / "Configs").string() << "\n";
        return 2;
    }
    // The problems list says everything the loaders' messages would; they only repeat it unless asked.
    if (!verbose)
        Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
    std::vector<Cindervault::Validation::ContentProblem> problems;
    {
        Engine::LogCapture quiet;
        // The effect templates live in code; registered here, the effect types of the tables are checked.
        problems = Cindervault::Validation::ContentValidator::ValidateAssetsFolder(
            assets, [](Engine::AssetCatalog& catalog)
            { Cindervault::GameLogic::Effects::EffectTemplates::Register(catalog); });
    }
    for (const auto& problem : problems)
        std::cout << problem.ToString() << "\n";
    if (problems.empty())
    {
        std::cout << "Content is consistent: no problems found.\n";
        return 0;
    }
    std::cout << problems.size() << (problems.size() == 1 ? " problem" : " problems") << " found.\n";
    return 1;
}
