#include "game/battle/zones/DropZoneTemplate.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Cindervault::GameLogic
{

namespace
{

void Stretch(Engine::GameObject& object)
{
    object.Transform().SetAnchors({0, 0}, {1, 1});
    object.Transform().SetPivot({0.5f, 0.5f});
    object.Transform().SetSizeDelta({0, 0});
    object.Transform().SetAnchoredPosition({0, 0});
}

} // namespace

Engine::GameObject& DropZoneTemplate::BuildFrame(Engine::GameObject& parent, const DropZoneLayout& layout)
{
    Engine::GameObject& object = parent.CreateChild(layout.Name);
    object.Transform().SetAnchors({0, 0}, {0, 0});
    object.Transform().SetPivot({0, 0});
    object.Transform().SetAnchoredPosition({layout.Rect.X, layout.Rect.Y});
    object.Transform().SetSizeDelta({layout.Rect.W, layout.Rect.H});
    // A nearly clear panel: the zone's hit area, and a hint of the row for the player.
    auto& area = object.AddComponent<Engine::Image>();
    area.SetColor({0.05f, 0.04f, 0.03f, 0.35f});
    area.SetRaycastTarget(true);
    return object;
}

Engine::GameObject& DropZoneTemplate::BuildRoot(Engine::GameObject& zone, const DropZoneLayout& layout)
{
    Engine::GameObject& root = zone.CreateChild("Cards");
    Stretch(root);
    if (layout.RowSpacing >= 0)
    {
        auto& row = root.AddComponent<Engine::HorizontalLayoutGroup>();
        row.SetSpacing(layout.RowSpacing);
        row.SetChildAlignment(Engine::TextAlignment::Center);
        row.SetChildControlWidth(false);
        row.SetChildControlHeight(false);
        row.SetChildForceExpandWidth(false);
        row.SetChildForceExpandHeight(false);
    }
    return root;
}

DropZoneVisual& DropZoneTemplate::BuildVisual(Engine::GameObject& zone, const DropZoneLayout& layout)
{
    DropZoneVisual::Settings visual;
    Engine::GameObject& glow = zone.CreateChild("Glow");
    Stretch(glow);
    glow.SetSiblingIndex(0);
    auto& glowImage = glow.AddComponent<Engine::Image>();
    glowImage.SetColor(layout.GlowColor);
    glowImage.SetRaycastTarget(false);
    glow.SetActive(false);
    visual.GlowImages.push_back(&glowImage);

    Engine::GameObject& hint = zone.CreateChild("NotSupported");
    Stretch(hint);
    auto& hintGroup = hint.AddComponent<Engine::CanvasGroup>();
    hintGroup.SetBlocksRaycasts(false);
    hintGroup.SetAlpha(0);
    auto& shade = hint.AddComponent<Engine::Image>();
    shade.SetColor({0.10f, 0.02f, 0.02f, 0.75f});
    shade.SetRaycastTarget(false);
    Engine::GameObject& label = hint.CreateChild("Text");
    Stretch(label);
    auto& text = label.AddComponent<Engine::Text>();
    text.SetFontSize(30);
    text.SetColor({1.0f, 0.86f, 0.78f, 1});
    text.SetAlignment(Engine::TextAlignment::Center);
    text.SetRaycastTarget(false);
    visual.NotSupportedContainer = &hintGroup;
    visual.NotSupportedText = &text;
    return zone.AddComponent<DropZoneVisual>(std::move(visual));
}

} // namespace Cindervault::GameLogic
