/*
 * Runs one headless application through a whole drag and drop, then checks the scene and the image
 * it produces. A builder function lays out a drop zone and a card on a canvas; the test injects a
 * pointer press, ten moves and a release, running a frame after each. The card stops blocking
 * raycasts for the length of the drag, which lets the zone beneath receive the drop and take the
 * card as its child. Afterwards the visible glyph quads are compared with their bitmaps, and a
 * saved screenshot is read back from disk.
 */
#include "engine/app/Application.h"
#include "engine/input/EventSystem.h"
#include "engine/render/PngFile.h"
#include "engine/render/TextureRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

using namespace Engine;

namespace
{

// A rounded panel with a soft edge and a darker rim, drawn texel by texel, sliced so corners keep their
// shape at any size.
Sprite RoundedPanel(Color fill, Color rim)
{
    constexpr int Size = 64;
    // The radius has to stay within the 24 texel border set below, so that each rounded corner
    // lies wholly in a slice that is not stretched.
    constexpr float Radius = 20, RimWidth = 3;
    std::vector<uint8_t> rgba(Size * Size * 4);
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x)
        {
            // Distance outside the rounded rectangle (negative inside), measured at the texel centre.
            float px = std::abs(x + 0.5f - Size / 2.0f) - (Size / 2.0f - Radius);
            float py = std::abs(y + 0.5f - Size / 2.0f) - (Size / 2.0f - Radius);
            float outside =
                std::hypot(std::max(px, 0.0f), std::max(py, 0.0f)) + std::min(std::max(px, py), 0.0f);
            // Zero on the outline, negative inside. At x = 0, y = 32, px is 19.5 and py is -11.5,
            // so edge is -0.5; at the corner 0, 0 both are 19.5, outside is about 27.6 and edge
            // about 7.6.
            float edge = outside - Radius;
            // Fades over one texel centred on the outline: edge -0.5 is still opaque, edge 0.5 is
            // clear.
            float coverage = std::clamp(0.5f - edge, 0.0f, 1.0f);
            // Pure fill up to edge -3.5, pure rim from -2.5 outwards, a blend between.
            float rimMix = std::clamp(edge + RimWidth + 0.5f, 0.0f, 1.0f);
            // Alpha comes from coverage alone; the alpha of fill and rim is not used.
            Color c{fill.R + (rim.R - fill.R) * rimMix, fill.G + (rim.G - fill.G) * rimMix,
                    fill.B + (rim.B - fill.B) * rimMix, coverage};
            uint8_t* p = &rgba[(y * Size + x) * 4];
            p[0] = static_cast<uint8_t>(c.R * 255), p[1] = static_cast<uint8_t>(c.G * 255);
            p[2] = static_cast<uint8_t>(c.B * 255), p[3] = static_cast<uint8_t>(c.A * 255);
        }
    Sprite sprite;
    sprite.Texture = TextureRegistry::Main().Register(Size, Size, std::move(rgba), "rounded panel");
    sprite.Region = {0, 0, Size, Size};
    sprite.TextureSize = {Size, Size};
    std::fill(std::begin(sprite.Border), std::end(sprite.Border), 24.0f);
    return sprite;
}

// Follows the finger; lets touches through while it moves so the drop lands on what lies beneath.
class DraggableCard : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler
{
public:
    // Needs a CanvasGroup on the same object, as the result of GetComponent is used directly.
    void OnBeginDrag(PointerEventData&) override { GetComponent<CanvasGroup>()->SetBlocksRaycasts(false); }
    void OnDrag(PointerEventData& e) override
    {
        // The pointer delta is in screen pixels, the anchored position in the parent's units.
        // Under a parent scale of 0.5, a 10 pixel move becomes 20 units. The card must have a
        // parent.
        Vec2 scale = Object().Parent()->Transform().WorldScale();
        Vec2 p = Transform().AnchoredPosition();
        Transform().SetAnchoredPosition({p.X + e.Delta.X / scale.X, p.Y + e.Delta.Y / scale.Y});
    }
    void OnEndDrag(PointerEventData&) override { GetComponent<CanvasGroup>()->SetBlocksRaycasts(true); }
};

class DropZone : public Component, public IDropHandler
{
public:
    int Drops = 0;
    void OnDrop(PointerEventData& e) override
    {
        // With no dragged object, neither the count nor the hierarchy changes.
        GameObject* card = e.PointerDrag.Get();
        if (!card)
            return;
        ++Drops;
        card->SetParent(&Object(), false);
        card->Transform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        card->Transform().SetPivot({0.5f, 0.5f});
        // For the 460 x 700 card in the 800 x 820 zone, the centre lands at y = 410 + 40 = 450, so
        // the card spans 100 to 800 and clears the zone's label, which ends at 80.
        card->Transform().SetAnchoredPosition({0, 40});
    }
};

// Pins both anchors and the pivot to the parent's top-left corner, so r reads as a plain offset
// and size in the parent's units.
GameObject& Place(GameObject& parent, const char* name, RectF r)
{
    GameObject& o = parent.CreateChild(name);
    o.Transform().SetAnchors({0, 0}, {0, 0});
    o.Transform().SetPivot({0, 0});
    o.Transform().SetAnchoredPosition({r.X, r.Y});
    o.Transform().SetSizeDelta({r.W, r.H});
    return o;
}

Text& Label(GameObject& parent, const char* name, RectF r, const char* text, float size, Color color)
{
    Text& label = Place(parent, name, r).AddComponent<Text>();
    label.SetText(text);
    label.SetFontSize(size);
    label.SetColor(color);
    // Text must not catch the pointer, or a press on a label would hit the label instead of the
    // panel behind it.
    label.SetRaycastTarget(false);
    return label;
}

// The test finds Card, Zone and Body by these names, so a rename here has to be made there too.
void BuildSample(Application& app)
{
    app.SetClearColor({0.10f, 0.11f, 0.14f, 1});
    GameObject& root = app.CreateCanvas("SampleCanvas").Object();
    const Sprite panel = RoundedPanel({0.93f, 0.90f, 0.84f, 1}, {0.35f, 0.27f, 0.20f, 1});

    GameObject& zone = Place(root, "Zone", {140, 1000, 800, 820});
    Image& zoneImage = zone.AddComponent<Image>();
    zoneImage.SetSprite(panel);
    zoneImage.SetType(Image::ImageType::Sliced);
    zoneImage.SetColor({0.30f, 0.45f, 0.40f, 1});
    zone.AddComponent<DropZone>();
    Label(zone, "ZoneLabel", {0, 20, 800, 60}, "Drop zone", 40, {0.95f, 0.95f, 0.9f, 1})
        .SetAlignment(TextAlignment::Top);

    GameObject& card = Place(root, "Card", {80, 80, 460, 700});
    Image& cardImage = card.AddComponent<Image>();
    cardImage.SetSprite(panel);
    cardImage.SetType(Image::ImageType::Sliced);
    card.AddComponent<CanvasGroup>();
    card.AddComponent<DraggableCard>();

    Image& art = Place(card, "Art", {40, 40, 380, 300}).AddComponent<Image>();
    art.SetSprite(app.Catalog().GetSprite("card_armor_ashweave_boots"));
    art.SetPreserveAspect(true);
    art.SetRaycastTarget(false);
    Label(card, "Title", {20, 356, 420, 60}, "<b>Ashweave Boots</b>", 40, {0.20f, 0.14f, 0.10f, 1})
        .SetAlignment(TextAlignment::Top);
    // Three scripts in one text, so the glyph check covers Latin, Cyrillic and Japanese.
    Label(card, "Body", {30, 440, 400, 240},
          "Light boots of woven ash.\nЛёгкие сапоги из пепла.\n灰で織られた軽い靴です。", 30,
          {0.15f, 0.12f, 0.10f, 1});
}

TEST(SampleSceneTest, ACardDraggedOntoTheZoneIsReparentedAndDrawnCrisply)
{
    // Declared before the application, so it is destroyed after it and the data directory outlasts
    // its user.
    TestSupport::TempDir data;
    AppOptions options;
    options.Headless = true;
    options.DataDir = data.Path();
    options.AssetsDir = TestSupport::SourceDir() / "assets";
    Application app(options);
    ASSERT_TRUE(app.Start(BuildSample));
    app.RunFrame();

    GameObject* card = app.GetScene().FindObject("Card");
    GameObject* zone = app.GetScene().FindObject("Zone");
    ASSERT_NE(card, nullptr);
    ASSERT_NE(zone, nullptr);
    auto centre = [](const GameObject& o)
    {
        RectF b = o.Transform().WorldBounds();
        return Vec2{b.X + b.W / 2, b.Y + b.H / 2};
    };
    const Vec2 from = centre(*card), to = centre(*zone);
    EventSystem& events = app.Events();
    events.InjectPointerDown(EventSystem::MousePointerId, from);
    app.RunFrame();
    // At i = 10, t is 1, so the last move already reaches the zone's centre, where the release
    // follows.
    for (int i = 1; i <= 10; ++i)
    {
        float t = i / 10.0f;
        events.InjectPointerMove(EventSystem::MousePointerId,
                                 {from.X + (to.X - from.X) * t, from.Y + (to.Y - from.Y) * t});
        app.RunFrame();
    }
    events.InjectPointerUp(EventSystem::MousePointerId, to);
    app.RunFrame();
    app.RunFrame();

    EXPECT_EQ(zone->GetComponent<DropZone>()->Drops, 1);
    EXPECT_EQ(card->Parent(), zone);
    const RectF zoneBounds = zone->Transform().WorldBounds(), cardBounds = card->Transform().WorldBounds();
    EXPECT_GE(cardBounds.X, zoneBounds.X);
    EXPECT_LE(cardBounds.X + cardBounds.W, zoneBounds.X + zoneBounds.W);
    EXPECT_TRUE(card->GetComponent<CanvasGroup>()->BlocksRaycasts());

    // Crisp means every glyph is copied to the screen texel for texel: its quad covers on screen exactly
    // as many pixels as its bitmap has.
    Text* body = app.GetScene().FindObject("Body")->GetComponent<Text>();
    // Vertices are in the text's own units and this scale turns them into screen pixels. The
    // card's value serves for Body because BuildSample gives Body no scale of its own.
    const float scale = card->Transform().WorldScale().X;
    int glyphs = 0;
    for (const CharacterInfo& ch : body->TextInfo().Characters)
    {
        if (!ch.IsVisible)
            continue;
        ++glyphs;
        // Uvs are fractions of the atlas, so they are multiplied by its size to give texels. At
        // scale 0.5, a quad 20 units wide covers 10 pixels and must span 10 texels.
        const Vec2 atlas = TextureRegistry::Main().Size(ch.Atlas);
        EXPECT_FLOAT_EQ((ch.Vertices[1].X - ch.Vertices[0].X) * scale, (ch.Uvs[1].X - ch.Uvs[0].X) * atlas.X)
            << "U+" << std::hex << static_cast<uint32_t>(ch.CodePoint);
        EXPECT_FLOAT_EQ((ch.Vertices[3].Y - ch.Vertices[0].Y) * scale, (ch.Uvs[3].Y - ch.Uvs[0].Y) * atlas.Y);
    }
    EXPECT_GT(glyphs, 50);

    // An unset or empty variable falls back to a file in the temporary directory.
    const char* target = std::getenv("CV_SAMPLE_PNG");
    const std::filesystem::path file =
        target && *target ? std::filesystem::path(target) : data.Path() / "sample.png";
    ASSERT_TRUE(app.SaveScreenshot(file));
    TextureImage image;
    ASSERT_TRUE(PngFile::Load(file, image));
    EXPECT_EQ(image.Width, 540);
    EXPECT_EQ(image.Height, 960);
}

} // namespace
