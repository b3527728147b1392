/*
 * These tests lay out text with a fake monospaced font and check the glyph quads that reach the
 * draw list. At size 20 a glyph advances 10 and a line is 20 high, so positions can be worked out
 * by hand. Text goes through tag parsing, layout and mesh modifiers before it is drawn, and the
 * tests check that later changes to any of these inputs still show in the next draw.
 */
#include "FakeFontProvider.h"
#include "UiTestSupport.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/ITextMeshModifier.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

using namespace Engine;
using TestSupport::UiScene;

namespace
{

// Lifts every character by its index, the way a wave effect would.
class Lift : public Component, public ITextMeshModifier
{
public:
    // The shift is relative, so running it twice over the same layout would lift the characters
    // twice.
    void ModifyTextMesh(TextLayoutResult& layout) override
    {
        for (size_t i = 0; i < layout.Characters.size(); ++i)
            for (auto& v : layout.Characters[i].Vertices)
                v.Y -= static_cast<float>(i);
    }
};

// The font provider is declared before the scene, so it is destroyed after the Text that was given
// its address.
struct TextFixture : ::testing::Test
{
    TestSupport::FakeFontProvider fonts;
    UiScene ui;
    Text& text = UiScene::Box(ui.Root, "label", {100, 200, 300, 100}).AddComponent<Text>();
    TextFixture()
    {
        text.SetFontProvider(&fonts);
        text.SetFontSize(20);
    }
    // Draws anew on each call and joins the batches, so that glyph n starts at vertex 4 * n.
    std::vector<DrawVertex> Vertices()
    {
        DrawList list;
        ui.Canvas.BuildDrawList(list);
        std::vector<DrawVertex> all;
        for (auto& c : list.Commands())
            all.insert(all.end(), c.Vertices.begin(), c.Vertices.end());
        return all;
    }
};

} // namespace

TEST_F(TextFixture, TypewriterShowsCharactersNeverTags)
{
    // The tags count for nothing: four characters remain, and two visible ones give 2 * 4 = 8
    // vertices. The second starts at 100 + 10 = 110.
    text.SetText("a<color=red>bc</color>d");
    EXPECT_EQ(text.CharacterCount(), 4);
    text.SetMaxVisibleCharacters(2);
    auto v = Vertices();
    ASSERT_EQ(v.size(), 8u);
    EXPECT_EQ(v[4].Tint, (Color{1, 0, 0, 1})) << "the second character is the first red one";
    EXPECT_FLOAT_EQ(v[4].Position.X, 110);
    text.SetMaxVisibleCharacters(-1);
    EXPECT_EQ(Vertices().size(), 16u);
}

TEST_F(TextFixture, AutoShrinkAndAlphaGradient)
{
    text.SetText("abcdefghij klmnopqrst"); // 21 glyphs
    text.SetAutoSize(true, 10, 40);
    // Without this the line could break at the space, and a larger size would fit the width.
    text.SetWrap(false);
    text.SetColor({1, 1, 1, 0.5f});
    text.SetGradient(Color::White(), {0, 0, 0, 1});
    EXPECT_EQ(text.TextInfo().FontSize, 28) << "21 x 14 = 294 fits 300, 29 would not";
    // The gradient is multiplied by the text colour, so its opaque ends come out at alpha 0.5.
    // Vertex 0 is a top corner and takes the first colour, vertex 3 a bottom one and takes the
    // second.
    auto v = Vertices();
    EXPECT_FLOAT_EQ(v[0].Tint.A, 0.5f);
    EXPECT_EQ(v[3].Tint, (Color{0, 0, 0, 0.5f}));

    text.Transform().SetSizeDelta({150, 100}); // a resize lays out again
    // 21 x 7 = 147 fits 150, while size 15 would need 157.5.
    EXPECT_EQ(text.TextInfo().FontSize, 14);
}

TEST_F(TextFixture, ModifiersMoveCharactersAfterEveryLayout)
{
    text.Object().AddComponent<Lift>();
    text.SetText("ab");
    auto v = Vertices();
    float baseTop = 200 + 16 - 14; // box top + ascent - glyph top
    EXPECT_FLOAT_EQ(v[0].Position.Y, baseTop);
    EXPECT_FLOAT_EQ(v[4].Position.Y, baseTop - 1);
    // A new text must start from fresh positions: a lift added to the old one would give baseTop -
    // 2, and a modifier left out would give baseTop.
    text.SetText("xy");
    EXPECT_FLOAT_EQ(Vertices()[4].Position.Y, baseTop - 1);
}

TEST_F(TextFixture, PreferredSizeFeedsTheFitterAndPlainModeShowsTags)
{
    text.SetText("<b>ab</b>");
    auto& fitter = text.Object().AddComponent<ContentSizeFitter>();
    fitter.SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter.SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    LayoutRebuilder::ForceRebuildImmediate(text.Transform());
    // Bold glyphs advance 0.6 * 20 = 12, so two of them make 24, and one line is 20 high.
    EXPECT_EQ(text.Transform().Size(), (Vec2{24, 20}));

    text.SetRichTextEnabled(false);
    // With tags shown as text, the count is 3 + 2 + 4 = 9.
    EXPECT_EQ(text.CharacterCount(), 9);
}

// Each check changes one input after a draw has already happened, so geometry kept from an earlier
// draw would be noticed. The changes add up: the last X is the moved 130 plus the edit of 5.
TEST_F(TextFixture, DrawnGlyphsFollowMovesTintsAndEditsOfTheLayout)
{
    text.SetText("ab");
    EXPECT_FLOAT_EQ(Vertices()[0].Position.X, 100);
    EXPECT_FLOAT_EQ(Vertices()[0].Position.X, 100) << "drawn again unchanged";

    text.Transform().SetAnchoredPosition({130, 200});
    EXPECT_FLOAT_EQ(Vertices()[0].Position.X, 130) << "a move is drawn";
    text.SetStateTint({1, 1, 1, 0.5f});
    EXPECT_FLOAT_EQ(Vertices()[0].Tint.A, 0.5f) << "a tint is drawn";
    // This writes straight into the layout without going through a setter, so no call tells the
    // text that something changed.
    text.TextInfo().Characters[0].Vertices[0].X += 5;
    EXPECT_FLOAT_EQ(Vertices()[0].Position.X, 135) << "an edit of the layout is drawn";
    text.SetMaxVisibleCharacters(1);
    EXPECT_EQ(Vertices().size(), 4u);
}
