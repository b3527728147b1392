#pragma once

#include "engine/assets/AssetCatalog.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/UiArt.h"

// The small pieces every window template is built from, so that the windows share one palette and one way
// of placing labels and pictures.
namespace Cindervault::UI::WindowBuilding
{

inline constexpr Engine::Color TextColor{0.96f, 0.92f, 0.84f, 1};
inline constexpr Engine::Color TitleColor{1.0f, 0.95f, 0.82f, 1};
inline constexpr Engine::Color MutedColor{0.78f, 0.70f, 0.58f, 1};
inline constexpr Engine::Color GoldColor{1.0f, 0.84f, 0.42f, 1};

inline Engine::GameObject& Place(Engine::GameObject& parent, const char* name, Engine::Vec2 anchor,
                                 Engine::Vec2 pivot, Engine::Vec2 size, Engine::Vec2 position)
{
    Engine::GameObject& object = parent.CreateChild(name);
    object.Transform().SetAnchors(anchor, anchor);
    object.Transform().SetPivot(pivot);
    object.Transform().SetSizeDelta(size);
    object.Transform().SetAnchoredPosition(position);
    return object;
}

inline Engine::Text& AddText(Engine::GameObject& object, float size, Engine::FontStyle style,
                             Engine::Color color,
                             Engine::TextAlignment alignment = Engine::TextAlignment::Center)
{
    auto& text = object.AddComponent<Engine::Text>();
    text.SetFontSize(size);
    text.SetStyle(style);
    text.SetColor(color);
    text.SetAlignment(alignment);
    text.SetRaycastTarget(false);
    return text;
}

// A label that shrinks to about half its size before a longer translation would leave its box.
inline Engine::Text& AddFittingText(Engine::GameObject& object, float size, Engine::FontStyle style,
                                    Engine::Color color,
                                    Engine::TextAlignment alignment = Engine::TextAlignment::Center)
{
    auto& text = AddText(object, size, style, color, alignment);
    text.SetAutoSize(true, size * 0.55f, size);
    return text;
}

inline Engine::Image& AddImage(Engine::GameObject& object, Engine::AssetCatalog* catalog, const char* key,
                               Engine::Color fallback, bool raycast = false)
{
    auto& image = object.AddComponent<Engine::Image>();
    UiArt::Apply(image, catalog, key, fallback);
    image.SetRaycastTarget(raycast);
    return image;
}

} // namespace Cindervault::UI::WindowBuilding
