/*
 * Sets up the sources for a validation run and starts it. ValidateAssetsFolder loads the catalog
 * and library data from disk and supplies a table reader; Run hands the sources to a
 * ValidationRun, which does the checking.
 */
#include "game/data/validation/ContentValidator.h"
#include "game/data/validation/ValidationRun.h"

#include <fstream>
#include <optional>
#include <sstream>

namespace Cindervault::Validation
{

using Checks::ValidationRun;

std::vector<ContentProblem> ContentValidator::Run()
{
    return ValidationRun(_sources).Execute();
}

std::vector<ContentProblem>
ContentValidator::ValidateAssetsFolder(const std::filesystem::path& assetsRoot,
                                       const TemplateRegistration& registerTemplates)
{
    // Each picture is decoded to prove it loads and dropped again; a registry of its own keeps them out of
    // the game's.
    Engine::TextureRegistry textures;
    // Declared after the registry it uses, so it is destroyed before it.
    Engine::AssetCatalog catalog(textures);
    catalog.LoadFolder(assetsRoot);
    if (registerTemplates)
        registerTemplates(catalog);
    Libraries::LibrariesData libraries;
    libraries.LoadFile(assetsRoot / std::string(Libraries::LibrariesData::DefaultFile));

    Sources sources;
    // "Configs/General" becomes Configs/General.json under the root; a file that cannot be opened
    // gives nullopt.
    sources.Texts = [assetsRoot](const std::string& resourcePath) -> std::optional<std::string>
    {
        std::ifstream in(assetsRoot / (resourcePath + ".json"), std::ios::binary);
        if (!in)
            return std::nullopt;
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    };
    sources.Catalog = &catalog;
    sources.Libraries = &libraries;
    sources.HasCodeTemplates = static_cast<bool>(registerTemplates);
    // The sources point at the locals above, which is fine because the run finishes before they
    // are destroyed.
    return ContentValidator(std::move(sources)).Run();
}

} // namespace Cindervault::Validation
