/*
 * Turns the overlay rows of the tutorial settings into templates in the asset catalog. A fixed
 * table pairs each overlay class name with the function that builds it. Registration looks up each
 * settings row in that table and stores a closure around the builder, so it builds no object
 * itself.
 */
#include "game/tutorial/objects/TutorialObjectsCatalogue.h"

#include "engine/assets/AssetCatalog.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/tutorial/TutorialSettings.h"
#include "game/tutorial/objects/TutorialObjectArrowPointer.h"
#include "game/tutorial/objects/TutorialObjectBlocker.h"
#include "game/tutorial/objects/TutorialObjectFingerPointer.h"
#include "game/tutorial/objects/TutorialObjectMask.h"
#include "game/tutorial/objects/TutorialObjectTemplates.h"

namespace Cindervault::Tutorial
{

std::span<const TutorialObjectsCatalogue::Row> TutorialObjectsCatalogue::Rows()
{
    // Static storage lets Rows return a span and Find a pointer into this table that both stay
    // valid after the call.
    static const Row rows[] = {
        {TutorialObjectFingerPointer::Name, &TutorialObjectTemplates::FingerPointer},
        {TutorialObjectArrowPointer::Name, &TutorialObjectTemplates::ArrowPointer},
        {TutorialObjectMask::Name, &TutorialObjectTemplates::Mask},
        {TutorialObjectBlocker::Name, &TutorialObjectTemplates::Blocker},
    };
    return rows;
}

const TutorialObjectsCatalogue::Row* TutorialObjectsCatalogue::Find(std::string_view className)
{
    for (const Row& row : Rows())
        if (row.ClassName == className)
            return &row;
    return nullptr;
}

void TutorialObjectsCatalogue::Register(Engine::AssetCatalog& catalog,
                                        std::shared_ptr<const TutorialSettings> settings)
{
    for (const auto& overlay : settings->Overlays)
    {
        const Row* row = Find(overlay.ClassName);
        if (!row)
        {
            Engine::Log::Error("[Tutorial] the overlay template {} names the unknown class {}",
                               overlay.TemplateKey, overlay.ClassName);
            continue;
        }
        // The first template under a key wins, so registering the same settings again replaces
        // nothing.
        if (catalog.HasTemplate(overlay.TemplateKey))
            continue;
        // The closure shares ownership of the settings but holds the catalog by plain pointer, so
        // the catalog must still exist whenever the template is built.
        Engine::AssetCatalog* source = &catalog;
        Build build = row->Builder;
        catalog.RegisterTemplate<Engine::GameObject&(Engine::GameObject&)>(
            overlay.TemplateKey,
            [build, source, settings](Engine::GameObject& parent) -> Engine::GameObject&
            { return build(parent, source, *settings); });
    }
}

} // namespace Cindervault::Tutorial
