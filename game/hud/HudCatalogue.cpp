/*
 * Ties each panel type to the function that builds its template and enters the templates in the
 * asset catalog. Register works out the HUD settings once and hands them to each builder along
 * with the catalog. The templates keep the catalog's pointer, so the catalog has to outlive them.
 */
#include "game/hud/HudCatalogue.h"

#include "engine/assets/AssetCatalog.h"
#include "engine/scene/GameObject.h"
#include "game/hud/HudTemplates.h"

namespace Cindervault::UI
{

using GlobalEnums::PanelType;

std::span<const HudCatalogue::Row> HudCatalogue::Rows()
{
    // Static, because the returned span points into this array and must stay valid after the call.
    static const Row rows[] = {
        {PanelType::NextMovePanel, &HudTemplates::NextMovePanel},
        {PanelType::DebuffPanel, &HudTemplates::DebuffPanel},
        {PanelType::UltimatePanel, &HudTemplates::UltimatePanel},
        {PanelType::TopPlayerPanel, &HudTemplates::TopPlayerPanel},
        {PanelType::TopResourcesPanel, &HudTemplates::TopResourcesPanel},
        {PanelType::ComboPanel, &HudTemplates::ComboPanel},
        {PanelType::BattleCardsPanel, &HudTemplates::BattleCardsPanel},
        {PanelType::BottomCardsPanel, &HudTemplates::BottomCardsPanel},
    };
    return rows;
}

void HudCatalogue::Register(Engine::AssetCatalog& catalog, const UiSceneSettings& settings)
{
    const HudSettings hud = HudSettings::From(settings);
    for (const Row& row : Rows())
    {
        const auto it = settings.Panels.find(row.Type);
        // A type the scene data does not mention falls back to its default key.
        const std::string key =
            it != settings.Panels.end() ? it->second : UiSceneSettings::DefaultPanelTemplateKey(row.Type);
        if (!catalog.HasTemplate(key))
            catalog.RegisterTemplate<Engine::GameObject&(Engine::GameObject&)>(key, row.Build(&catalog, hud));
    }
    // The quest banner has its own key field and so stands outside the table; an empty key means
    // no banner is registered.
    if (!settings.QuestPanelTemplate.empty() && !catalog.HasTemplate(settings.QuestPanelTemplate))
        catalog.RegisterTemplate<Engine::GameObject&(Engine::GameObject&)>(
            settings.QuestPanelTemplate, HudTemplates::QuestPanel(&catalog, hud));
}

} // namespace Cindervault::UI
