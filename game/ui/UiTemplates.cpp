/*
 * Builds the toast and the input blocker in code, as object trees under a parent the caller gives.
 * The blocker is built at once, while the toast is a factory that registration stores in the
 * catalog under the key from the settings, to be run for each copy needed. Both start out unseen
 * and wait for other code to bring them up.
 */
#include "game/ui/UiTemplates.h"

#include "engine/assets/AssetCatalog.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/FloatingMessageController.h"
#include "game/ui/UiArt.h"

namespace Cindervault::UI
{

Utils::ObjectTemplate UiTemplates::FloatingMessage(Engine::AssetCatalog* catalog,
                                                   const FloatingMessageSettings& settings)
{
    // The settings are captured by copy because the factory outlives this call, but the catalog is
    // captured as a pointer and must live as long as the factory.
    return [catalog, settings](Engine::GameObject& parent) -> Engine::GameObject&
    {
        Engine::GameObject& root = parent.CreateChild("FloatingMessage");
        auto& transform = root.Transform();
        transform.SetAnchors({0.5f, 0}, {0.5f, 0});
        transform.SetPivot({0.5f, 0});
        transform.SetSizeDelta({900, 150});
        transform.SetAnchoredPosition({0, settings.ShowPosY});
        auto& back = root.AddComponent<Engine::Image>();
        UiArt::Apply(back, catalog, FloatingMessageSprite, {0.09f, 0.07f, 0.06f, 0.92f});
        // The toast never takes a touch meant for what lies under it.
        back.SetRaycastTarget(false);
        auto& group = root.AddComponent<Engine::CanvasGroup>();
        group.SetAlpha(0);
        group.SetBlocksRaycasts(false);
        group.SetInteractable(false);

        Engine::GameObject& label = root.CreateChild("Text");
        label.Transform().Stretch();
        // The insets leave 40 at each side and 16 above and below, so the label measures 820 by
        // 118 within the 900 by 150 banner.
        label.Transform().SetOffsetMin({40, 16});
        label.Transform().SetOffsetMax({-40, -16});
        auto& text = label.AddComponent<Engine::Text>();
        text.SetFontSize(44);
        text.SetAlignment(Engine::TextAlignment::Center);
        text.SetAutoSize(true, 24, 44);
        text.SetColor({0.98f, 0.94f, 0.84f, 1});
        text.SetRaycastTarget(false);

        // The controller takes the group and the text by reference, so it is added once both
        // exist.
        root.AddComponent<FloatingMessageController>(root, group, text, settings);
        return root;
    };
}

Engine::GameObject& UiTemplates::BuildBlocker(Engine::GameObject& parent)
{
    Engine::GameObject& blocker = parent.CreateChild(BlockerName);
    blocker.Transform().Stretch();
    auto& image = blocker.AddComponent<Engine::Image>();
    image.SetColor(Engine::Color::Clear());
    blocker.SetActive(false);
    // As first sibling it starts behind everything else in the parent, including children added
    // earlier.
    blocker.SetAsFirstSibling();
    return blocker;
}

void UiTemplates::Register(Engine::AssetCatalog& catalog, const UiSceneSettings& settings)
{
    // A template already held under this key wins, which also makes a second call harmless.
    if (!catalog.HasTemplate(settings.FloatingMessageTemplate))
        catalog.RegisterTemplate<Engine::GameObject&(Engine::GameObject&)>(
            settings.FloatingMessageTemplate, FloatingMessage(&catalog, settings.FloatingMessage));
}

} // namespace Cindervault::UI
