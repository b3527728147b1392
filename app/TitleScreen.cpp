/*
 * Builds a static title view in code: Build sets the clear colour, creates a canvas and puts a
 * background and two labels under its object. Both labels go through AddLabel, which gives them
 * the same layout rules.
 */
#include "app/TitleScreen.h"

#include "engine/app/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Cindervault
{

namespace
{
void AddLabel(Engine::GameObject& parent, const char* name, const char* text, float size, float y,
              Engine::Color color)
{
    Engine::GameObject& label = parent.CreateChild(name);
    auto& transform = label.Transform();
    transform.SetAnchors({0, 0.5f}, {1, 0.5f});
    // The anchors span the parent's width at half its height, so -80 makes the label 80 units
    // narrower than the parent, while the height follows the font size: 132 gives 211.2.
    transform.SetSizeDelta({-80, size * 1.6f});
    transform.SetAnchoredPosition({0, y});
    auto& caption = label.AddComponent<Engine::Text>();
    caption.SetText(text);
    caption.SetFontSize(size);
    caption.SetAlignment(Engine::TextAlignment::Center);
    caption.SetColor(color);
    caption.SetRaycastTarget(false);
}
} // namespace

void TitleScreen::Build(Engine::Application& app)
{
    app.SetClearColor({0.05f, 0.04f, 0.06f, 1});
    Engine::GameObject& root = app.CreateCanvas("TitleCanvas").Object();

    Engine::GameObject& background = root.CreateChild("Background");
    background.Transform().Stretch();
    background.AddComponent<Engine::Image>().SetColor({0.09f, 0.07f, 0.10f, 1});

    AddLabel(root, "Title", "<b>Cindervault</b>", 132, -120, {0.98f, 0.72f, 0.36f, 1});
    AddLabel(root, "Subtitle", "A dungeon of cards", 52, 40, {0.85f, 0.82f, 0.78f, 1});
}

} // namespace Cindervault
