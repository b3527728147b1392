#pragma once

#include "engine/assets/AssetCatalog.h"
#include "game/data/ConfigStorage.h"
#include "game/data/libraries/LibrariesData.h"
#include "game/data/validation/ContentProblem.h"

#include <filesystem>
#include <functional>
#include <vector>

namespace Cindervault::Validation
{

// Checks the content as the game will read it: the tables go through the game's own storages and record
// readers, the pictures and sounds through the asset catalog and the asset libraries. Every reference a
// table makes must resolve, every text it implies must exist in all eight languages, every asset key must
// have its file, and the tutorials' fixed ids and promises must hold.
class ContentValidator
{
public:
    struct Sources
    {
        // Resource path ("Configs/General") -> table text; empty for a missing table.
        Storages::ConfigStorage::TextSource Texts;
        // Loaded catalog and library data; with no catalog the asset checks are left out.
        Engine::AssetCatalog* Catalog = nullptr;
        const Libraries::LibrariesData* Libraries = nullptr;
        // The catalog holds the templates the game's code registers, so the effect types the tables name
        // can be checked against them.
        bool HasCodeTemplates = false;
    };
    // Registers the game's object templates into a catalog (they live in code above the data).
    using TemplateRegistration = std::function<void(Engine::AssetCatalog&)>;

    explicit ContentValidator(Sources sources) : _sources(std::move(sources)) {}

    // The storages' tables are class-wide, so a run replaces whatever was loaded and unloads every storage
    // and the storages' text source again when it ends.
    std::vector<ContentProblem> Run();

    // The shipped layout: <assetsRoot>/Configs/*.json, <assetsRoot>/catalog/*.json.
    // With a registration the effect types are checked against the registered templates too.
    static std::vector<ContentProblem>
    ValidateAssetsFolder(const std::filesystem::path& assetsRoot,
                         const TemplateRegistration& registerTemplates = {});

private:
    Sources _sources;
};

} // namespace Cindervault::Validation
