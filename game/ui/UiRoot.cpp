/*
 * Assembles the interface tree under one root object and returns plain pointers into it, owning
 * none of them. One settings value, loaded first, configures the manager, the overlay and the
 * templates, so they agree on keys and timings. Messages shown later go through the returned
 * struct to the overlay.
 */
#include "game/ui/UiRoot.h"

#include "engine/assets/AssetCatalog.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/data/LocalizationConfigStorage.h"
#include "game/foundation/injection/SceneInjector.h"
#include "game/ui/OverlayManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/UiSceneSettings.h"
#include "game/ui/UiTemplates.h"

namespace Cindervault::UI
{

namespace
{
// Layers stretch over their parent and are siblings, so the order of the calls below sets which
// one lies in front.
Engine::GameObject& Layer(Engine::GameObject& parent, const char* name)
{
    Engine::GameObject& layer = parent.CreateChild(name);
    layer.Transform().Stretch();
    return layer;
}
} // namespace

UiRoot BuildUiRoot(Engine::Scene& scene, Engine::Container& container)
{
    const UiSceneSettings settings = UiSceneSettings::Load();
    auto* catalog = &container.Resolve<Engine::AssetCatalog>();

    UiRoot ui;
    ui.Localization = &container.Resolve<Storages::LocalizationConfigStorage>();
    ui.Root = &scene.CreateObject("UiRoot");
    ui.Canvas = &ui.Root->AddComponent<Engine::Canvas>();
    ui.TableLayer = &Layer(*ui.Root, "Table");

    ui.WindowLayer = &Layer(*ui.Root, "UIManager");
    ui.Manager = &ui.WindowLayer->AddComponent<UIManager>();
    ui.Manager->Configure(settings);
    ui.Blocker = &UiTemplates::BuildBlocker(*ui.WindowLayer);
    ui.Manager->SetBlocker(ui.Blocker);

    ui.OverlayLayer = &Layer(*ui.Root, "Overlay");
    ui.Overlay = &ui.OverlayLayer->AddComponent<OverlayManager>();
    ui.Overlay->SetTemplateKeys(settings.FloatingMessageTemplate, settings.QuestPanelTemplate);
    if (catalog)
        UiTemplates::Register(*catalog, settings);
    else
        ui.Overlay->SetFloatingMessageTemplate(
            UiTemplates::FloatingMessage(nullptr, settings.FloatingMessage));

    ui.TutorialLayer = &Layer(*ui.Root, "Tutorial");

    // Injection comes last because it walks the tree: a component added after this call would not
    // be reached by it.
    Installers::SceneInjector::InjectTree(container, *ui.Root);
    return ui;
}

void UiRoot::ShowFloatingMessage(const std::string& key) const
{
    if (!Overlay)
        return;
    std::string text;
    if (Localization)
        text = Localization->GetText(key);
    // An empty text covers both cases, no storage and no translation, so the player sees the raw
    // key rather than an empty toast.
    Overlay->ShowFloatingMessage(text.empty() ? key : text);
}

} // namespace Cindervault::UI
