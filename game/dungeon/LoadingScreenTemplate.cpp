/*
 * Builds the loading screen's objects under a given root and returns a view of pointers to the
 * parts its controller drives. AddText makes the labels, and a table of screen areas yields one
 * typewriter text per position. The order of creation matters, because later children lie above
 * earlier ones: art and texts first, then the skip button across the screen, then the notice
 * containers. The scene objects own the components, so the view is usable only while they live.
 */
#include "game/dungeon/LoadingScreenTemplate.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/CharByCharTextController.h"

#include <string>
#include <utility>

namespace Cindervault::Dungeon
{

namespace
{

using GlobalEnums::PositionAlign;

// With a size delta of zero the text fills exactly the area between its anchors: 0.08 to 0.92 is
// 84 percent of the parent's width. It takes no taps itself.
Engine::Text& AddText(Engine::GameObject& parent, std::string name, Engine::Vec2 anchorMin,
                      Engine::Vec2 anchorMax, float size, Engine::Color color)
{
    Engine::GameObject& object = parent.CreateChild(std::move(name));
    object.Transform().SetAnchors(anchorMin, anchorMax);
    object.Transform().SetSizeDelta({0, 0});
    auto& text = object.AddComponent<Engine::Text>();
    text.SetFontSize(size);
    text.SetAlignment(Engine::TextAlignment::Center);
    text.SetWrap(true);
    text.SetColor(color);
    text.SetRaycastTarget(false);
    return text;
}

// Anchors are fractions of the parent, with Y growing downward: the game's name at 0.07 to 0.19 is
// near the top, the hint at 0.9 to 0.95 near the bottom.
struct QuotePlace
{
    PositionAlign Position;
    Engine::Vec2 AnchorMin;
    Engine::Vec2 AnchorMax;
};

// Quotes stand in bands of the screen, clear of the name at the top and the hint at the bottom.
constexpr QuotePlace QuotePlaces[] = {
    {PositionAlign::Top, {0.08f, 0.24f}, {0.92f, 0.40f}},
    {PositionAlign::Center, {0.08f, 0.42f}, {0.92f, 0.58f}},
    {PositionAlign::Bottom, {0.08f, 0.60f}, {0.92f, 0.76f}},
    {PositionAlign::Left, {0.04f, 0.30f}, {0.52f, 0.70f}},
    {PositionAlign::Right, {0.48f, 0.30f}, {0.96f, 0.70f}},
};

} // namespace

// Adds components and children at each call, so it is meant to run once for a root.
LoadingScreenController::View LoadingScreenTemplate::Build(Engine::GameObject& root,
                                                           const std::string& gameName)
{
    LoadingScreenController::View view;
    root.Transform().Stretch();
    view.CanvasGroup = &root.AddComponent<Engine::CanvasGroup>();

    Engine::GameObject& art = root.CreateChild("Art");
    art.Transform().Stretch();
    auto& artImage = art.AddComponent<Engine::Image>();
    artImage.SetColor({0.06f, 0.04f, 0.07f, 1});
    artImage.SetRaycastTarget(false);
    Engine::GameObject& glow = root.CreateChild("Glow");
    glow.Transform().SetAnchors({0, 0.06f}, {1, 0.2f});
    glow.Transform().SetSizeDelta({0, 0});
    auto& glowImage = glow.AddComponent<Engine::Image>();
    glowImage.SetColor({0.16f, 0.08f, 0.05f, 0.8f});
    glowImage.SetRaycastTarget(false);
    // The game's name is the same in every language.
    AddText(root, "GameName", {0, 0.07f}, {1, 0.19f}, 120, {0.98f, 0.72f, 0.36f, 1})
        .SetText("<b>" + gameName + "</b>");

    // The map is keyed by the position a quote names. A position left out of the table would have
    // no text, and the controller would pass over quotes placed there.
    for (const QuotePlace& place : QuotePlaces)
    {
        Engine::Text& text = AddText(root, GlobalEnums::ToString(place.Position), place.AnchorMin,
                                     place.AnchorMax, 54, {0.92f, 0.88f, 0.82f, 1});
        view.QuotesTexts[place.Position] = &text.Object().AddComponent<UI::CharByCharTextController>(text);
    }
    view.LoadingText = &AddText(root, "Loading", {0, 0.84f}, {1, 0.9f}, 48, {0.85f, 0.82f, 0.78f, 1});
    // Built active like the rest; the controller hides it when it awakes.
    view.QuoteTextTip = &AddText(root, "TapAnywhere", {0, 0.9f}, {1, 0.95f}, 40, {0.7f, 0.66f, 0.6f, 1});

    Engine::GameObject& skip = root.CreateChild("SkipButton");
    skip.Transform().Stretch();
    auto& catcher = skip.AddComponent<Engine::Image>();
    // Fully transparent but, unlike the art and the glow, still a raycast target: this is what
    // lets the button catch taps anywhere on the screen.
    catcher.SetColor({0, 0, 0, 0});
    view.SkipButton = &skip.AddComponent<Engine::Button>();

    // Above the skip button, so that a notice takes its own taps.
    Engine::GameObject& windows = root.CreateChild("WindowsContainer");
    windows.Transform().Stretch();
    view.WindowsContainer = &windows;
    Engine::GameObject& smallWindows = root.CreateChild("SmallSizeWindowsContainer");
    smallWindows.Transform().Stretch();
    view.SmallSizeWindowsContainer = &smallWindows;
    return view;
}

} // namespace Cindervault::Dungeon
