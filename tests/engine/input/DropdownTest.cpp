/*
 * Opens a dropdown by taps or by Show and checks the list it builds, the chosen value, the caption
 * and the reported changes. The fixture lays a veil on a higher canvas over the lower screen, so a
 * row can be hit only if the list is drawn and raycast above that canvas. Taps go through the real
 * EventSystem. A closed list disappears from the scene only after Frame has processed destroyed
 * objects, so tests call it before looking for leftovers.
 */
#include "../ui/FakeFontProvider.h"
#include "../ui/UiTestSupport.h"

#include "engine/input/EventSystem.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;
using TestSupport::UiScene;

namespace
{

// A dropdown on the game's canvas with a second canvas drawn over the whole screen above it, the way the
// windows lie over the room: the open list must still be what a tap reaches.
struct DropdownFixture : ::testing::Test
{
    DropdownFixture()
    {
        // Set before any Text is made, so that the texts here and those in the rows take their
        // glyphs from the fake provider.
        Text::SetDefaultFontProvider(&fonts);
        GameObject& box = UiScene::Box(ui.Root, "Stage", {100, 300, 600, 100});
        box.AddComponent<Image>();
        dropdown = &box.AddComponent<Dropdown>();
        caption = &UiScene::Box(box, "Caption", {0, 0, 600, 100}).AddComponent<Text>();
        // With the caption out of hit testing, a tap at the centre lands on the box's own image.
        caption->SetRaycastTarget(false);
        dropdown->SetCaptionText(caption);
        dropdown->OnValueChanged.AddListener([this](int index) { picked.push_back(index); });

        GameObject& overlay = ui.Scene.CreateObject("Overlay");
        overlay.AddComponent<Canvas>().SetSortingOrder(100);
        // The veil starts at y = 500 while the dropdown ends at 400: the dropdown stays reachable,
        // but rows further down lie behind the veil unless the list is raised.
        UiScene::ImageBox(overlay, "Veil", {0, 500, 1080, 1420}).SetColor({0, 0, 0, 0.5f});
    }
    // The scene is cleared first, so its texts are gone before the default provider is withdrawn
    // and the fonts member is destroyed.
    ~DropdownFixture() override
    {
        ui.Scene.Clear();
        Text::SetDefaultFontProvider(nullptr);
    }

    void Frame()
    {
        ui.Scene.Update(0);
        ui.Scene.ProcessDestroyed();
    }
    static Vec2 Center(const GameObject& object)
    {
        const RectF r = object.Transform().WorldBounds();
        return {r.X + r.W / 2, r.Y + r.H / 2};
    }
    std::string RowText(size_t index) const
    {
        return dropdown->Rows().at(index)->GetComponentInChildren<Text>()->GetText();
    }

    // Members are destroyed in reverse order: events goes before the scene it refers to, and the
    // fonts outlast both.
    TestSupport::FakeFontProvider fonts;
    UiScene ui;
    EventSystem events{ui.Scene};
    Dropdown* dropdown = nullptr;
    Text* caption = nullptr;
    std::vector<int> picked;
};

} // namespace

TEST_F(DropdownFixture, ATapOpensTheListAboveEverythingAndATapOnARowPicksIt)
{
    dropdown->AddOptions({"Prologue", "First battle", "Boss meeting"});
    EXPECT_EQ(dropdown->Value(), 0);
    EXPECT_EQ(caption->GetText(), "Prologue");

    events.Tap(Center(dropdown->Object()));
    ASSERT_TRUE(dropdown->IsExpanded());
    ASSERT_EQ(dropdown->Rows().size(), 3u);
    EXPECT_EQ(RowText(2), "Boss meeting");
    const RectF last = dropdown->Rows()[2]->Transform().WorldBounds();
    // The dropdown covers y = 300 to 400, so its lower edge is at 400.
    EXPECT_GE(last.Y, 400) << "the list opens under the dropdown when there is room";
    EXPECT_GT(last.Y, 500) << "and lies where the veil of the higher canvas covers the screen";

    events.Tap(Center(*dropdown->Rows()[2]));
    Frame();
    EXPECT_FALSE(dropdown->IsExpanded());
    // The list object is named after the dropdown's own object, "Stage", with " List" added.
    EXPECT_EQ(ui.Scene.FindObject("Stage List"), nullptr) << "the list is destroyed once closed";
    EXPECT_EQ(dropdown->Value(), 2);
    EXPECT_EQ(caption->GetText(), "Boss meeting");
    EXPECT_EQ(picked, (std::vector<int>{2}));
}

TEST_F(DropdownFixture, ATapBesideTheListOrOnTheChosenRowChangesNothing)
{
    dropdown->AddOptions({"A", "B"});
    events.Tap(Center(dropdown->Object()));
    // Outside the dropdown, which spans x = 100 to 700, and above the veil, so the tap can only
    // close the list.
    events.Tap({1000, 100});
    Frame();
    EXPECT_FALSE(dropdown->IsExpanded());
    events.Tap(Center(dropdown->Object()));
    // Row 0 is already the value, so the list closes without a change being reported.
    events.Tap(Center(*dropdown->Rows()[0]));
    Frame();
    EXPECT_EQ(dropdown->Value(), 0);
    EXPECT_TRUE(picked.empty());

    dropdown->SetValue(1);
    EXPECT_EQ(caption->GetText(), "B");
    EXPECT_TRUE(picked.empty()) << "only a tap reports a change";
    dropdown->SetValue(9);
    EXPECT_EQ(dropdown->Value(), 1) << "an index past the end is the last option";
}

TEST_F(DropdownFixture, ALongListScrollsAndOpensAboveWhenTheScreenEndsBelow)
{
    std::vector<std::string> options;
    for (int i = 0; i < 20; ++i)
        options.push_back("Option " + std::to_string(i));
    dropdown->AddOptions(options);
    // The dropdown now ends at 1700 + 100 = 1800, leaving 120 units of a 1920 high screen, too
    // little for the list below it.
    dropdown->Object().Transform().SetAnchoredPosition({100, 1700});
    Dropdown::Style style;
    style.MaxVisibleRows = 6;
    dropdown->SetStyle(style);

    dropdown->Show(); // the veil covers the dropdown down there
    ASSERT_TRUE(dropdown->IsExpanded());
    const GameObject* panel = ui.Scene.FindObject("Stage List")->Find("Panel");
    ASSERT_NE(panel, nullptr);
    const RectF box = panel->Transform().WorldBounds();
    // The panel is six rows high although all twenty rows exist; the rest is reached by scrolling.
    EXPECT_FLOAT_EQ(box.H, 6 * style.RowHeight);
    EXPECT_LE(box.Y + box.H, 1700.5f) << "above the dropdown";
    EXPECT_EQ(dropdown->Rows().size(), 20u);
}

TEST_F(DropdownFixture, WithoutOptionsOrInteractionATapOpensNothing)
{
    events.Tap(Center(dropdown->Object()));
    EXPECT_FALSE(dropdown->IsExpanded());
    // With no options there is no valid index, and -1 says so.
    EXPECT_EQ(dropdown->Value(), -1);

    dropdown->AddOptions({"A"});
    dropdown->SetInteractable(false);
    events.Tap(Center(dropdown->Object()));
    EXPECT_FALSE(dropdown->IsExpanded());

    dropdown->SetInteractable(true);
    events.Tap(Center(dropdown->Object()));
    // Clearing the options while the list is open has to close it too, since its rows would refer
    // to options that are gone.
    dropdown->ClearOptions();
    Frame();
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(caption->GetText(), "");
}
