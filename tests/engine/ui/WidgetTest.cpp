/*
 * Drives a button, a slider and an input field through their public calls and checks both what is
 * displayed and what the listeners receive. Each test builds its own scene on a canvas where units
 * equal pixels, so pointer positions and bounds can be worked out by hand.
 */
#include "FakeFontProvider.h"
#include "UiTestSupport.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

using namespace Engine;
using TestSupport::UiScene;

TEST(Widgets, ButtonTintAndClickFollowInteractability)
{
    UiScene ui;
    auto& image = UiScene::ImageBox(ui.Root, "button", {0, 0, 100, 100});
    image.SetColor({0, 1, 0, 1});
    auto& button = image.Object().AddComponent<Button>();
    // The group sits on the canvas root, so the button is affected through its parent and not by a
    // component of its own.
    auto& group = ui.Root.AddComponent<CanvasGroup>();
    int clicks = 0;
    button.OnClick.AddListener([&] { ++clicks; });
    PointerEventData data;

    button.OnPointerDown(data);
    EXPECT_EQ(image.StateTint().R, 0.78f) << "pressed look";
    button.OnPointerUp(data);
    button.OnPointerClick(data);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(image.GetColor(), (Color{0, 1, 0, 1})) << "the game's colour is left alone";

    group.SetInteractable(false);
    button.Press();
    EXPECT_EQ(clicks, 1);
    ui.Scene.Update(0);
    EXPECT_FLOAT_EQ(image.StateTint().A, 0.5f) << "disabled look under a non-interactable group";
}

TEST(Widgets, SliderValueFillAndHandle)
{
    UiScene ui;
    GameObject& sliderObject = UiScene::Box(ui.Root, "slider", {100, 100, 400, 40});
    GameObject& fill = UiScene::Box(sliderObject, "fill", {0, 0, 0, 0});
    GameObject& handle = UiScene::Box(sliderObject, "handle", {0, 0, 20, 20});
    auto& slider = sliderObject.AddComponent<Slider>();
    slider.SetFillRect(&fill.Transform());
    slider.SetHandleRect(&handle.Transform());
    slider.SetRange(0, 10);
    slider.SetWholeNumbers(true);
    std::vector<float> changes;
    slider.OnValueChanged.AddListener([&](float v) { changes.push_back(v); });

    // 2.6 rounds to 3, which is 3/10 of the 400-unit slider: a fill of 120, and a handle 120 to
    // the right of the slider's left edge at 100.
    slider.SetValue(2.6f);
    EXPECT_EQ(slider.Value(), 3);
    EXPECT_FLOAT_EQ(fill.Transform().WorldBounds().W, 120);
    EXPECT_FLOAT_EQ(handle.Transform().WorldPosition().X, 100 + 120);

    PointerEventData data;
    // (400 - 100) / 400 of the range is 7.5, which whole numbers turn into 8.
    data.Position = {400, 120}; // three quarters along
    slider.OnPointerDown(data);
    data.Position = {900, 120};
    slider.OnDrag(data);
    // The drag past the right edge at 500 already stopped at the maximum, 10. 99 is held to 10 as
    // well, which is no change, and the silent set reports nothing, so the list ends with three
    // entries.
    slider.SetValue(99);
    slider.SetValueWithoutNotify(0);
    EXPECT_EQ(changes, (std::vector<float>{3, 8, 10}));
}

TEST(Widgets, InputFieldLimitsFiltersAndEnds)
{
    // Declared before the scene so that it outlives the label that is given its address.
    TestSupport::FakeFontProvider fonts;
    UiScene ui;
    GameObject& fieldObject = UiScene::Box(ui.Root, "field", {0, 0, 400, 60});
    auto& label = UiScene::Box(fieldObject, "text", {0, 0, 400, 60}).AddComponent<Text>();
    label.SetFontProvider(&fonts);
    auto& placeholder = UiScene::Box(fieldObject, "placeholder", {0, 0, 400, 60}).AddComponent<Text>();
    auto& field = fieldObject.AddComponent<InputField>();
    field.SetTextComponent(&label);
    field.SetPlaceholder(&placeholder);
    field.SetCharacterLimit(5);
    std::vector<std::string> ended;
    field.OnEndEdit.AddListener([&](const std::string& s) { ended.push_back(s); });

    field.ProcessTextInput("ignored");
    EXPECT_EQ(field.GetText(), "") << "typing reaches only the focused field";
    EXPECT_TRUE(placeholder.Object().ActiveSelf());

    field.ActivateInputField();
    // Without the line break seven code points are offered and the first five stay. C3 A9 is one
    // code point in two bytes, so a limit counted in bytes would have lost the x.
    field.ProcessTextInput("<b>\n\xC3\xA9xyz");
    EXPECT_EQ(field.GetText(), "<b>\xC3\xA9x") << "line break dropped, five code points kept";
    EXPECT_EQ(label.CharacterCount(), 5) << "shown as typed, not as markup";
    EXPECT_FALSE(placeholder.Object().ActiveSelf());
    field.ProcessKey(InputField::Key::Backspace);
    EXPECT_EQ(field.GetText(), "<b>\xC3\xA9");
    field.ProcessKey(InputField::Key::Return);
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"<b>\xC3\xA9"}));
}
