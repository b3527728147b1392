/*
 * Turns the tutorial data's overlay records into templates by looking up each record's key in the
 * asset catalog. Both public loads go through Load, which throws when it finds nothing. The bulk
 * load catches that record by record and carries on, while the single load lets it reach the
 * awaiting caller.
 */
#include "game/tutorial/TutorialContextDataContainer.h"

#include "engine/assets/AssetCatalog.h"
#include "engine/core/Log.h"

#include <stdexcept>

namespace Cindervault::Tutorial
{

Utils::ObjectTemplate TutorialContextDataContainer::Load(const TutorialSettings::OverlayRecord& record) const
{
    // A missing catalog counts as a failed lookup, so both cases end in the throw below.
    const auto* builder =
        _catalog ? _catalog->GetTemplate<Engine::GameObject&(Engine::GameObject&)>(record.TemplateKey)
                 : nullptr;
    if (!builder)
        throw std::runtime_error("the overlay template " + record.TemplateKey + " of " + record.ClassName +
                                 " is not registered");
    return *builder;
}

Engine::Task<std::vector<Utils::ObjectTemplate>> TutorialContextDataContainer::GetAllTutorialObjects() const
{
    std::vector<Utils::ObjectTemplate> templates;
    // An overlay that cannot be loaded is left out, named in the log: the tutorials that borrow it fail
    // alone, and the game still starts.
    for (const auto& record : _tutorialObjectReferenceData)
    {
        // Inside the loop, so with three records and the second unregistered, the first and third
        // still come back.
        try
        {
            templates.push_back(Load(record));
        }
        catch (const std::exception& error)
        {
            Engine::Log::Error("[Tutorial] {}", error.what());
        }
    }
    co_return templates;
}

Engine::Task<Utils::ObjectTemplate>
TutorialContextDataContainer::GetTutorialObject(std::string_view className) const
{
    for (const auto& record : _tutorialObjectReferenceData)
        if (record.ClassName == className)
            co_return Load(record);
    throw std::invalid_argument("the tutorial data has no overlay of class " + std::string(className));
}

} // namespace Cindervault::Tutorial
