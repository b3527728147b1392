/*
 * Checks two components that bend a text by moving the vertices of its laid-out characters, one
 * along a circle and one along a curve. The tests attach them to labels of a fixed size, run a
 * frame so the layout is made and bent, and then read the vertices back from TextInfo.
 */
#include "UiTestSupport.h"

#include "game/ui/CurvedText.h"
#include "game/ui/CurvedTextOnACircle.h"

#include <cmath>
#include <map>

namespace UiTests
{
namespace
{

namespace UI = Cindervault::UI;

class CurvedTextTest : public UiFixture
{
protected:
    // Wrapping is off so that line breaks come from the text alone; the fixed size gives the tests
    // known coordinates to measure from.
    Engine::Text& Label(const char* text)
    {
        auto& object = Scene.CreateObject("Label");
        object.Transform().SetSizeDelta({600, 300});
        auto& label = object.AddComponent<Engine::Text>();
        label.SetWrap(false);
        label.SetFontSize(20);
        label.SetText(text);
        return label;
    }
};

TEST_F(CurvedTextTest, OnACircleALowerLineRunsOnACircleSmallerByTheFirstLinesHeight)
{
    auto& label = Label("abc\ndef");
    label.Object().AddComponent<UI::CurvedTextOnACircle>(UI::CurvedTextOnACircle::Settings{});
    Frame();
    auto& layout = label.TextInfo();
    ASSERT_EQ(layout.Lines.size(), 2u);

    // Half of the 600 by 300 label, the point the characters are expected to circle around.
    const Engine::Vec2 centre{300, 150};
    std::map<int, std::vector<float>> distances;
    for (const auto& c : layout.Characters)
    {
        if (!c.IsVisible)
            continue;
        // The mean of the four corners is the middle of the character's quad, which stays
        // meaningful when the quad is rotated.
        float x = 0, y = 0;
        for (const auto& v : c.Vertices)
            x += v.X / 4, y += v.Y / 4;
        distances[c.Line].push_back(std::hypot(x - centre.X, y - centre.Y));
    }
    ASSERT_EQ(distances[0].size(), 3u);
    ASSERT_EQ(distances[1].size(), 3u);
    for (int line : {0, 1})
        for (float d : distances[line])
            EXPECT_NEAR(d, distances[line][0], 1e-3) << "every character of a line sits on one circle";
    EXPECT_NEAR(distances[0][0] - distances[1][0], layout.Lines[0].Ascent, 1e-3);
}

TEST_F(CurvedTextTest, TheCurveGrowsWithTheTextUpToItsLimit)
{
    struct Case
    {
        const char* Text;
        float Expected;
    };
    // Two characters give a scale of 2; eight would give 8 but are held at CurveMaxScale, 5. The
    // label also sits that much above its holder: 40 + 2 = 42 and 40 + 5 = 45.
    for (const Case c : {Case{"ab", 2}, Case{"abcdefgh", 5}})
    {
        auto& label = Label(c.Text);
        auto& holder = Scene.CreateObject("Holder");
        holder.Transform().SetAnchoredPosition({0, 40});
        UI::CurvedText::Settings settings;
        settings.CurveMaxScale = 5;
        auto& curved = label.Object().AddComponent<UI::CurvedText>(&holder, settings);
        Frame();
        EXPECT_FLOAT_EQ(curved.CurveScale(), c.Expected) << c.Text;
        EXPECT_FLOAT_EQ(label.Transform().AnchoredPosition().Y, 40 + c.Expected) << c.Text;
    }
}

TEST_F(CurvedTextTest, TheCurveLiftsCharactersWhereItIsHigh)
{
    // An unbent twin with the same text serves as the baseline, so the comparison needs no
    // absolute glyph positions.
    auto& flat = Label("aaaaaaaaa");
    auto& bent = Label("aaaaaaaaa");
    UI::CurvedText::Settings settings;
    settings.CurveMaxScale = 20;
    settings.SymbolCountCoef = 0.1f;
    bent.Object().AddComponent<UI::CurvedText>(nullptr, settings);
    Frame();
    const auto& a = flat.TextInfo().Characters;
    const auto& b = bent.TextInfo().Characters;
    ASSERT_EQ(a.size(), b.size());
    // The default curve is high at a quarter and three quarters of the width and low at the ends and middle.
    EXPECT_NEAR(b[0].Vertices[3].Y, a[0].Vertices[3].Y, 3);
    // Of nine equal letters, index 2 is centred at 2.5/9, about 0.28 of the width and near the
    // first peak, while index 4 is at 4.5/9, the middle. A smaller y is higher up, hence the
    // less-than.
    EXPECT_LT(b[2].Vertices[3].Y, a[2].Vertices[3].Y - 10);
    EXPECT_NEAR(b[4].Vertices[3].Y, a[4].Vertices[3].Y, 3);
}

} // namespace
} // namespace UiTests
