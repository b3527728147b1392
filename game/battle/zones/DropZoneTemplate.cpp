/*
 * Builds the object tree of a drop zone: a frame that catches the pointer, a stretched child that
 * holds the cards, and the glow and hints around them. The builders share BuildFrame and BuildRoot
 * and differ in the visual they attach: a plain zone can have a glow and a refusal hint, the
 * scroller has only a fade group and a label, and the tab selector has a glow with its hint text.
 * The zone component is added last, when its settings already point at the finished parts. Glows,
 * shades and labels ignore raycasts so that the pointer reaches the frame beneath them.
 */
#include "game/battle/zones/DropZoneTemplate.h"

#include "game/battle/cards/CardViewTemplate.h"
#include "game/battle/zones/DropZoneHandVisual.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Cindervault::GameLogic
{

namespace
{

// Anchors on opposite corners with a zero size delta make the object exactly as large as its
// parent and keep it so when the parent is resized: in a 300 by 200 parent it is 300 by 200.
void Stretch(Engine::GameObject& object)
{
    object.Transform().SetAnchors({0, 0}, {1, 1});
    object.Transform().SetPivot({0.5f, 0.5f});
    object.Transform().SetSizeDelta({0, 0});
    object.Transform().SetAnchoredPosition({0, 0});
}

// The label fills its parent and starts without text; the component that receives it writes the
// words.
Engine::Text& AddLabel(Engine::GameObject& parent, float fontSize, Engine::Color color)
{
    Engine::GameObject& label = parent.CreateChild("Text");
    Stretch(label);
    auto& text = label.AddComponent<Engine::Text>();
    text.SetFontSize(fontSize);
    text.SetColor(color);
    text.SetAlignment(Engine::TextAlignment::Center);
    text.SetRaycastTarget(false);
    return text;
}

Engine::Image& AddGlow(Engine::GameObject& zone, const DropZoneLayout& layout)
{
    Engine::GameObject& glow = zone.CreateChild("Glow");
    Stretch(glow);
    // The card root already exists, so the glow is moved to the front of the child order to be
    // drawn behind the cards.
    glow.SetSiblingIndex(0);
    auto& image = glow.AddComponent<Engine::Image>();
    image.SetColor(layout.GlowColor);
    image.SetRaycastTarget(false);
    // Starts switched off; DropZoneVisual activates this object when the selection shows and
    // deactivates it after the fade out.
    glow.SetActive(false);
    return image;
}

} // namespace

Engine::GameObject& DropZoneTemplate::BuildFrame(Engine::GameObject& parent, const DropZoneLayout& layout)
{
    Engine::GameObject& object = parent.CreateChild(layout.Name);
    // With anchors and pivot all at (0, 0), the layout's X and Y serve unchanged as the offset
    // between the matching corners of parent and zone. A rectangle of 20, 40, 300, 120 puts that
    // corner at (20, 40) and spans 300 by 120.
    object.Transform().SetAnchors({0, 0}, {0, 0});
    object.Transform().SetPivot({0, 0});
    object.Transform().SetAnchoredPosition({layout.Rect.X, layout.Rect.Y});
    object.Transform().SetSizeDelta({layout.Rect.W, layout.Rect.H});
    // A nearly clear panel: the zone's hit area, and a hint of the row for the player.
    auto& area = object.AddComponent<Engine::Image>();
    area.SetColor(layout.AreaColor);
    area.SetRaycastTarget(true);
    return object;
}

Engine::GameObject& DropZoneTemplate::BuildRoot(Engine::GameObject& zone, const DropZoneLayout& layout,
                                                float cardScale)
{
    Engine::GameObject& root = zone.CreateChild("Cards");
    Stretch(root);
    // A spacing of 0 still makes a row, with the cards touching; only a negative value leaves out
    // the layout group.
    if (layout.RowSpacing >= 0)
    {
        // Each card loses half of Width * (1 - cardScale) on either side, so two neighbours widen
        // the gap by the whole of it. With a width of 200, a scale of 0.8 and a wanted gap of 16,
        // the spacing is 16 - 40 = -24 and the cards show 16 apart. At scale 1 the gap is used as
        // given.
        auto& row = root.AddComponent<Engine::HorizontalLayoutGroup>();
        // The row places cards by their unscaled size, and a scaled card shrinks about its centre.
        row.SetSpacing(layout.RowSpacing - Cards::CardViewTemplate::Width * (1 - cardScale));
        row.SetChildAlignment(Engine::TextAlignment::Center);
        // The group may only position the cards. If it also resized or spread them, the spacing
        // worked out above would no longer give the wanted gap.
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
    visual.GlowImages.push_back(&AddGlow(zone, layout));

    Engine::GameObject& hint = zone.CreateChild("NotSupported");
    Stretch(hint);
    auto& hintGroup = hint.AddComponent<Engine::CanvasGroup>();
    // The hint stays active at alpha 0 instead of being switched off, so it must not block
    // raycasts, or it would cover the zone while invisible.
    hintGroup.SetBlocksRaycasts(false);
    hintGroup.SetAlpha(0);
    auto& shade = hint.AddComponent<Engine::Image>();
    shade.SetColor({0.10f, 0.02f, 0.02f, 0.75f});
    shade.SetRaycastTarget(false);
    // The shade and the label both sit under this group, so one fade moves them together.
    visual.NotSupportedContainer = &hintGroup;
    visual.NotSupportedText = &AddLabel(hint, 30, {1.0f, 0.86f, 0.78f, 1});
    return zone.AddComponent<DropZoneVisual>(std::move(visual));
}

DropZoneHandScroller& DropZoneTemplate::BuildHandScroller(Engine::GameObject& parent,
                                                          const DropZoneLayout& layout,
                                                          DropZoneController::Settings settings,
                                                          DropZoneHandScroller::Parts parts)
{
    Engine::GameObject& object = BuildFrame(parent, layout);
    // Only the horizontal scale is needed, because the cards stand side by side. It is read before
    // settings is moved into the component.
    settings.DropZoneRoot = &BuildRoot(object, layout, settings.CardScale.X);
    // The scroller fades through its own canvas group, so a visual passed in by the caller is
    // dropped.
    settings.Visual = nullptr;
    auto& group = object.AddComponent<Engine::CanvasGroup>();
    group.SetAlpha(0);
    parts.CanvasGroup = &group;
    // A hint text supplied by the caller is kept, while the canvas group above is always the one
    // made here.
    if (!parts.HintText)
        parts.HintText = &AddLabel(object, 24, {1.0f, 0.92f, 0.80f, 1});
    object.SetActive(false);
    return object.AddComponent<DropZoneHandScroller>(std::move(settings), std::move(parts));
}

DropZoneHandTabSelector& DropZoneTemplate::BuildHandTabSelector(
    Engine::GameObject& parent, const DropZoneLayout& layout, DropZoneController::Settings settings,
    DropZoneHandTabSelector::Parts parts, const std::vector<GlobalEnums::CardType>& hintedKinds)
{
    Engine::GameObject& object = BuildFrame(parent, layout);
    settings.DropZoneRoot = &BuildRoot(object, layout, settings.CardScale.X);
    DropZoneVisual::Settings visual;
    Engine::Image& glowImage = AddGlow(object, layout);
    // Under the glow, so the hint goes when the glow has faded out.
    visual.SelectionText = &AddLabel(glowImage.Object(), 22, {1.0f, 0.95f, 0.85f, 1});
    // All the listed kinds share one text key. A kind left out has no entry, and
    // DropZoneVisual::ShowSelection then hides the label.
    for (GlobalEnums::CardType kind : hintedKinds)
        visual.SelectionTextKeys[kind] = "label_hand_tab_hint";
    DropZoneHandVisual::HandParts hand;
    // One glow serves the header in both looks; the panel may hand in its own three.
    hand.OpenedTabSelection = hand.ClosedTabSelection = &glowImage;
    settings.Visual = &object.AddComponent<DropZoneHandVisual>(std::move(visual), hand);
    return object.AddComponent<DropZoneHandTabSelector>(std::move(settings), parts);
}

} // namespace Cindervault::GameLogic
