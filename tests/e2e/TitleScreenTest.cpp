/*
 * Boots the title screen's scene in the harness and checks it from outside, as a player would see
 * it. One test taps the title, then reads the pixels of a saved screenshot; the other draws
 * nothing and checks that game time moves in fixed steps of 60 frames a second.
 */
#include "Harness.h"

#include "engine/render/PngFile.h"
#include "engine/ui/EventHandlers.h"
#include "game/composition/TitleScreen.h"

#include <gtest/gtest.h>

using namespace Engine;
using TestSupport::Harness;

namespace
{

class ClickCounter : public Component, public IPointerClickHandler
{
public:
    // The count lives in the test, so the test reads it directly without going back to the
    // component.
    explicit ClickCounter(int& clicks) : _clicks(clicks) {}
    void OnPointerClick(PointerEventData&) override { ++_clicks; }

private:
    int& _clicks;
};

TEST(TitleScreenTest, BootsTapsAndShowsTheTitle)
{
    Harness game(Cindervault::TitleScreen::Build);
    ASSERT_TRUE(game.Started());
    game.Step(10);

    GameObject* background = game.Find("TitleCanvas/Background");
    GameObject* title = game.Find("Title");
    ASSERT_NE(background, nullptr);
    ASSERT_NE(title, nullptr);
    int clicks = 0;
    background->AddComponent<ClickCounter>(clicks);
    // The labels take no touches, so a tap on the title lands on the background under it.
    game.Tap(*title);
    EXPECT_EQ(clicks, 1);

    const auto file = game.DataDir() / "title.png";
    ASSERT_TRUE(game.Screenshot(file));
    TextureImage image;
    ASSERT_TRUE(PngFile::Load(file, image));
    ASSERT_EQ(image.Width, 540);
    ASSERT_EQ(image.Height, 960);
    // Pixels are stored row by row, four bytes each with red first: (5, 5) at width 540 reads byte
    // (5 * 540 + 5) * 4 = 10820.
    auto red = [&](Vec2 p)
    { return image.Pixels[(static_cast<int>(p.Y) * image.Width + static_cast<int>(p.X)) * 4]; };
    // Somewhere across the title's middle row the orange letters show over the dark background.
    const RectF bounds = title->Transform().WorldBounds();
    int lit = 0;
    for (float x = bounds.X; x < bounds.X + bounds.W; x += 1)
        lit += red({x, bounds.Y + bounds.H / 2}) > 200;
    EXPECT_GT(lit, 20);
    EXPECT_LT(red({5, 5}), 60);
}

TEST(TitleScreenTest, TimePassesVirtuallyAndWaitsAreBoundedByGameTime)
{
    Harness::Settings settings;
    settings.Renderer = RendererKind::Null;
    Harness game(Cindervault::TitleScreen::Build, settings);
    ASSERT_TRUE(game.Started());
    game.AdvanceSeconds(2);
    EXPECT_EQ(game.App().FrameCount(), 120);
    EXPECT_NEAR(game.App().Clock().Time(), 2.0, 1e-9);

    EXPECT_TRUE(game.WaitUntil([&] { return game.App().FrameCount() >= 150; }, 1));
    EXPECT_FALSE(game.WaitUntil([] { return false; }, 0.5));
    // The first wait ends as soon as frame 150 is reached, not after its full second; the failed
    // one uses up its 0.5 s, another 30 frames.
    EXPECT_EQ(game.App().FrameCount(), 120 + 30 + 30);
}

} // namespace
