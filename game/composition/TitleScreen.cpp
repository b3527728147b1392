/*
 * Lays out the game's opening screen as a small tree of objects under one parent: a full-size
 * background, a translucent band, then two captions. Build makes a canvas for it and drops the
 * returned View, while a caller of BuildOn keeps the View to reach the background image and the
 * title afterwards. The View holds plain pointers into objects owned by the parent's tree, so they
 * must not be used once that tree is gone.
 */
#include "game/composition/TitleScreen.h"

#include "engine/app/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Cindervault
{

namespace
{
Engine::GameObject& AddLabel(Engine::GameObject& parent, const char* name, const char* text, float size,
                             float y, Engine::Color color)
{
    Engine::GameObject& label = parent.CreateChild(name);
    auto& transform = label.Transform();
    transform.SetAnchors({0, 0.5f}, {1, 0.5f});
    // The anchors span the parent's width, so -80 narrows the label by 80 in all, while the height
    // follows the font: size 132 gives 211.2 and size 52 gives 83.2.
    transform.SetSizeDelta({-80, size * 1.6f});
    transform.SetAnchoredPosition({0, y});
    auto& caption = label.AddComponent<Engine::Text>();
    caption.SetText(text);
    caption.SetFontSize(size);
    caption.SetAlignment(Engine::TextAlignment::Center);
    caption.SetColor(color);
    // A caption takes no pointer hits, so it can't block what lies behind it.
    caption.SetRaycastTarget(false);
    return label;
}
} // namespace

void TitleScreen::Build(Engine::Application& app)
{
    app.SetClearColor({0.05f, 0.04f, 0.06f, 1});
    Engine::GameObject& root = app.CreateCanvas("TitleCanvas").Object();
    BuildOn(root);
}

TitleScreen::View TitleScreen::BuildOn(Engine::GameObject& parent)
{
    View view;
    Engine::GameObject& background = parent.CreateChild("Background");
    background.Transform().Stretch();
    view.Background = &background.AddComponent<Engine::Image>();
    view.Background->SetColor({0.09f, 0.07f, 0.10f, 1});

    // Keeps the name readable over whatever picture the background later shows.
    Engine::GameObject& shade = parent.CreateChild("Shade");
    shade.Transform().SetAnchors({0, 0.5f}, {1, 0.5f});
    // Has to cover both captions: 420 centred on -50 reaches from -260 to 160, around the title's
    // -225.6 to -14.4 and the subtitle's -1.6 to 81.6.
    shade.Transform().SetSizeDelta({0, 420});
    shade.Transform().SetAnchoredPosition({0, -50});
    auto& shadeImage = shade.AddComponent<Engine::Image>();
    shadeImage.SetColor({0.02f, 0.01f, 0.03f, 0.55f});
    shadeImage.SetRaycastTarget(false);

    view.Title = &AddLabel(parent, "Title", "<b>Cindervault</b>", 132, -120, {0.98f, 0.72f, 0.36f, 1});
    AddLabel(parent, "Subtitle", "A dungeon of cards", 52, 40, {0.85f, 0.82f, 0.78f, 1});
    return view;
}

} // namespace Cindervault
