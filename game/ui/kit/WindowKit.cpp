/*
 * Builds window parts as child objects with components and returns references or pointers to them,
 * leaving texts and press handlers to the caller. Nearly everything goes through three helpers:
 * Place positions a child, AddImage gives it art and AddText gives it a label. Sizes, colours and
 * insets come mostly from the shared style, which the kit only reads. Y grows downwards, so anchor
 * 0 is a parent's top edge and 1 its bottom. Parents must exist before their parts: a screen holds
 * the frame, and the frame holds the ribbon, body and buttons.
 */
#include "game/ui/kit/WindowKit.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/ui/UiArt.h"

namespace Cindervault::UI
{

const WindowStyle& WindowStyle::Default()
{
    // Built on the first call and kept until the program ends. The kit stores its style by
    // reference, so a style passed in place of this one must outlive the kit too.
    static const WindowStyle style;
    return style;
}

WindowKit::Screen WindowKit::BuildScreen(Engine::GameObject& parent, GlobalEnums::WindowType type) const
{
    Engine::GameObject& root = parent.CreateChild(GlobalEnums::ToString(type));
    root.Transform().Stretch();
    auto& group = root.AddComponent<Engine::CanvasGroup>();
    // The dimmer is made before anything else under the root, so a frame added later is drawn over
    // it.
    Engine::GameObject& dim = root.CreateChild("Dim");
    dim.Transform().Stretch();
    Engine::Image& dimImage = AddImage(dim, _style.Dim, true);
    // The tint is set after AddImage, so the style's dim colour is the one that stays.
    dimImage.SetColor(_style.DimColor);
    return {&root, &dimImage, &group};
}

Engine::GameObject& WindowKit::BuildFrame(Engine::GameObject& parent, Engine::Vec2 size,
                                          Engine::Vec2 position) const
{
    Engine::GameObject& frame = Place(parent, "Frame", {0.5f, 0.5f}, {0.5f, 0.5f}, size, position);
    // The frame takes touches itself, so a press between its buttons stops here and does not reach
    // the dimmer behind.
    AddImage(frame, _style.Frame, true);
    return frame;
}

Engine::GameObject& WindowKit::BuildRibbon(Engine::GameObject& frame) const
{
    // Anchored to the middle of the frame's top edge by its own centre: with a zero position the
    // ribbon would straddle that edge half in and half out.
    Engine::GameObject& ribbon =
        Place(frame, "Title", {0.5f, 0}, {0.5f, 0.5f}, _style.RibbonSize, _style.RibbonPosition);
    AddImage(ribbon, _style.Ribbon);
    return ribbon;
}

Engine::Text& WindowKit::BuildTitle(Engine::GameObject& ribbon) const
{
    Engine::GameObject& label = ribbon.CreateChild("Text");
    label.Transform().Stretch();
    label.Transform().SetOffsetMin(_style.TitleInsetMin);
    // The style holds insets as positive distances, but the maximum offset is measured from the
    // bottom right corner, where inwards is negative. Hence the sign change, here and in the other
    // stretched labels.
    label.Transform().SetOffsetMax({-_style.TitleInsetMax.X, -_style.TitleInsetMax.Y});
    Engine::Text& text = AddText(label, _style.TitleSize, Engine::FontStyle::Bold, _style.TitleColor);
    text.SetAutoSize(true, _style.TitleMinSize, _style.TitleSize);
    return text;
}

Engine::Text& WindowKit::BuildBody(Engine::GameObject& frame, const char* name, Engine::Vec2 insetMin,
                                   Engine::Vec2 insetMax) const
{
    Engine::GameObject& body = frame.CreateChild(name);
    body.Transform().Stretch();
    body.Transform().SetOffsetMin(insetMin);
    body.Transform().SetOffsetMax({-insetMax.X, -insetMax.Y});
    Engine::Text& text = AddText(body, _style.BodySize, Engine::FontStyle::Regular, _style.TextColor);
    // Wrapping goes with the automatic size: the text can break into lines, and its size may drop
    // from BodySize to BodyMinSize to fit the box.
    text.SetWrap(true);
    text.SetAutoSize(true, _style.BodyMinSize, _style.BodySize);
    return text;
}

WindowKit::ButtonParts WindowKit::BuildButton(Engine::GameObject& frame, const char* name,
                                              WindowStyle::Art art, float x) const
{
    // Anchor and pivot both lie at the bottom centre, so ButtonRowY moves the button's lower edge
    // from the frame's; a negative value raises it.
    Engine::GameObject& object =
        Place(frame, name, {0.5f, 1}, {0.5f, 1}, _style.ButtonSize, {x, _style.ButtonRowY});
    AddImage(object, art, true);
    ButtonParts parts;
    parts.Button = &object.AddComponent<Engine::Button>();
    Engine::GameObject& label = object.CreateChild("Text");
    label.Transform().Stretch();
    label.Transform().SetOffsetMin(_style.ButtonLabelInset);
    label.Transform().SetOffsetMax({-_style.ButtonLabelInset.X, -_style.ButtonLabelInset.Y});
    parts.Label = &AddText(label, _style.ButtonTextSize, Engine::FontStyle::Bold, _style.TitleColor);
    parts.Label->SetAutoSize(true, _style.ButtonTextMinSize, _style.ButtonTextSize);
    return parts;
}

std::vector<WindowKit::ButtonParts> WindowKit::BuildButtonRow(Engine::GameObject& frame,
                                                              std::initializer_list<ButtonSpec> buttons,
                                                              float gap) const
{
    std::vector<ButtonParts> row;
    const float pitch = _style.ButtonSize.X + gap;
    // Centres the row on x = 0. With buttons 300 wide and a gap of 20 the pitch is 320, so three
    // buttons stand at -320, 0 and 320, and two at -160 and 160. An empty list returns an empty
    // row, as the loop that uses this value never runs.
    const float first = -pitch * static_cast<float>(buttons.size() - 1) / 2;
    // The row's size before each push is the index of the button being built, so results come back
    // in the order of the specs and callers can pick them by position.
    for (const ButtonSpec& spec : buttons)
        row.push_back(
            BuildButton(frame, spec.Name, spec.Art, first + pitch * static_cast<float>(row.size())));
    return row;
}

WindowKit::ButtonParts WindowKit::BuildWideButton(Engine::GameObject& parent, const char* name,
                                                  WindowStyle::Art art, float y, float width, float x) const
{
    // Unlike the bottom row's buttons, this one hangs from the parent's top centre by its own top
    // edge, and its width comes from the caller while the height stays the style's.
    Engine::GameObject& object =
        Place(parent, name, {0.5f, 0}, {0.5f, 0}, {width, _style.WideButtonHeight}, {x, y});
    AddImage(object, art, true);
    ButtonParts parts;
    parts.Button = &object.AddComponent<Engine::Button>();
    Engine::GameObject& label = object.CreateChild("Text");
    label.Transform().Stretch();
    label.Transform().SetOffsetMin(_style.WideButtonLabelInset);
    label.Transform().SetOffsetMax({-_style.WideButtonLabelInset.X, -_style.WideButtonLabelInset.Y});
    parts.Label = &AddText(label, _style.WideButtonTextSize, Engine::FontStyle::Bold, _style.TitleColor);
    parts.Label->SetAutoSize(true, _style.WideButtonTextMinSize, _style.WideButtonTextSize);
    return parts;
}

Engine::Button& WindowKit::BuildIconButton(Engine::GameObject& parent, const char* name,
                                           WindowStyle::Art back, const char* icon, Engine::Vec2 anchor,
                                           Engine::Vec2 position, float size) const
{
    Engine::GameObject& object = Place(parent, name, anchor, {0.5f, 0.5f}, {size, size}, position);
    AddImage(object, back, true);
    auto& button = object.AddComponent<Engine::Button>();
    if (icon)
    {
        // The glyph fills 56% of the square, so a button of 100 gets an icon of 56. It takes no
        // touches, which leaves them to the back image. A null icon leaves the button plain.
        Engine::GameObject& glyph =
            Place(object, "Icon", {0.5f, 0.5f}, {0.5f, 0.5f}, {size * 0.56f, size * 0.56f}, {0, 0});
        AddImage(glyph, icon, _style.TextColor);
    }
    return button;
}

WindowKit::TabButton WindowKit::BuildTabButton(Engine::GameObject& tabs, const char* name, float x) const
{
    TabButton tab;
    tab.Root = &Place(tabs, name, {0.5f, 0}, {0.5f, 0}, {420, 100}, {x, 0});
    auto& back = AddImage(*tab.Root, "ui_white", Engine::Color::White(), true);
    // The image is made fully clear yet stays a raycast target, so the whole 420 by 100 area can
    // be pressed whichever face is showing.
    back.SetColor({0, 0, 0, 0});
    // Both faces are left active here; whoever switches tabs has to show one and hide the other.
    tab.Selected = &tab.Root->CreateChild("Selected");
    tab.Selected->Transform().Stretch();
    AddImage(*tab.Selected, "ui_tab_selected", _style.PrimaryButton.Fallback);
    tab.Unselected = &tab.Root->CreateChild("Unselected");
    tab.Unselected->Transform().Stretch();
    AddImage(*tab.Unselected, "ui_tab_normal", _style.Panel.Fallback);
    Engine::GameObject& label = tab.Root->CreateChild("Text");
    label.Transform().Stretch();
    label.Transform().SetOffsetMin({16, 8});
    label.Transform().SetOffsetMax({-16, -8});
    tab.Label = &AddFittingText(label, 44, Engine::FontStyle::Bold, _style.TitleColor);
    // A point of size 1 centred 8 units below the tab's bottom edge; only its position matters.
    tab.SelectorAnchor =
        &Place(*tab.Root, "SelectorAnchor", {0.5f, 1}, {0.5f, 0.5f}, {1, 1}, {0, 8}).Transform();
    tab.Button = &tab.Root->AddComponent<Engine::Button>();
    tab.Button->SetTargetGraphic(&back);
    return tab;
}

WindowKit::Bar WindowKit::BuildBar(Engine::GameObject& parent, const char* name, const char* fillSprite,
                                   Engine::Color fillColour, Engine::Vec2 size, Engine::Vec2 position,
                                   float textSize) const
{
    Engine::GameObject& bar = Place(parent, name, {0, 0}, {0, 0}, size, position);
    AddImage(bar, BarBackSprite, {0.08f, 0.06f, 0.06f, 1});
    Engine::GameObject& fill = bar.CreateChild("Fill");
    fill.Transform().Stretch();
    AddImage(fill, fillSprite, fillColour);
    auto& slider = bar.AddComponent<Engine::Slider>();
    slider.SetFillRect(&fill.Transform());
    // The slider only displays a value; players must not be able to drag it.
    slider.SetInteractable(false);
    Engine::GameObject& label = bar.CreateChild("Text");
    label.Transform().Stretch();
    label.Transform().SetOffsetMin({12, 0});
    label.Transform().SetOffsetMax({-12, 0});
    Engine::Text& text = AddText(label, textSize, Engine::FontStyle::Bold, _style.TextColor);
    // The text stays on one line and shrinks instead, down to 60% of its size: 30 may become 18.
    text.SetWrap(false);
    text.SetAutoSize(true, textSize * 0.6f, textSize);
    return {&bar, &slider, &text};
}

WindowKit::ScrollList WindowKit::BuildScrollList(Engine::GameObject& frame, Engine::Vec2 insetMin,
                                                 Engine::Vec2 insetMax, float spacing) const
{
    Engine::GameObject& scrollObject = frame.CreateChild("Scroll");
    scrollObject.Transform().Stretch();
    scrollObject.Transform().SetOffsetMin(insetMin);
    scrollObject.Transform().SetOffsetMax({-insetMax.X, -insetMax.Y});
    // Clips the rows that lie outside the list's area while it scrolls.
    scrollObject.AddComponent<Engine::RectMask>();
    auto& scroll = scrollObject.AddComponent<Engine::ScrollRect>();
    scroll.SetHorizontal(false);
    scroll.SetMovement(Engine::ScrollRect::MovementType::Elastic);

    Engine::GameObject& content = scrollObject.CreateChild("Content");
    // Content spans the full width along the top edge, and its pivot is at the top as well, so it
    // grows downwards as rows are added and the first row keeps its place.
    content.Transform().SetAnchors({0, 0}, {1, 0});
    content.Transform().SetPivot({0.5f, 0});
    content.Transform().SetSizeDelta({0, 0});
    StackRows(content, spacing);
    // The height follows what the stacked rows prefer: three rows of 100 with a spacing of 10 give
    // 320. Without the fitter it would stay at the zero set above and there would be nothing to
    // scroll.
    content.AddComponent<Engine::ContentSizeFitter>().SetVerticalFit(
        Engine::ContentSizeFitter::FitMode::PreferredSize);
    scroll.SetContent(&content.Transform());
    return {&scroll, &content};
}

void WindowKit::StackRows(Engine::GameObject& content, float spacing)
{
    auto& layout = content.AddComponent<Engine::VerticalLayoutGroup>();
    layout.SetSpacing(spacing);
    layout.SetChildControlWidth(true);
    layout.SetChildControlHeight(true);
    layout.SetChildForceExpandWidth(true);
    // Spare height is not shared out, so a short list keeps its rows at their own heights.
    layout.SetChildForceExpandHeight(false);
}

Engine::GameObject& WindowKit::BuildCentredRow(Engine::GameObject& parent, const char* name,
                                               Engine::Vec2 anchor, Engine::Vec2 size, Engine::Vec2 position,
                                               float spacing)
{
    Engine::GameObject& row = Place(parent, name, anchor, {0.5f, 0.5f}, size, position);
    auto& layout = row.AddComponent<Engine::HorizontalLayoutGroup>();
    layout.SetSpacing(spacing);
    layout.SetChildAlignment(Engine::TextAlignment::Center);
    // The group neither sizes nor stretches its children, so each must bring its own size.
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    return row;
}

Engine::GameObject& WindowKit::BuildRow(Engine::GameObject& content, const char* name, float height) const
{
    Engine::GameObject& row = content.CreateChild(name);
    row.Transform().SetSizeDelta({0, height});
    // StackRows controls child heights and reads them from here, not from the size delta above.
    // The equal minimum keeps a row from being squeezed when space is short.
    auto& layout = row.AddComponent<Engine::LayoutElement>();
    layout.SetPreferredHeight(height);
    layout.SetMinHeight(height);
    AddImage(row, _style.Panel);
    return row;
}

Engine::GameObject& WindowKit::BuildCardSlot(Engine::GameObject& parent, const char* name,
                                             Engine::Vec2 anchor, Engine::Vec2 position) const
{
    // An empty holder without an image; position is the slot's centre.
    return Place(parent, name, anchor, {0.5f, 0.5f}, _style.CardSlotSize, position);
}

Engine::GameObject& WindowKit::Place(Engine::GameObject& parent, const char* name, Engine::Vec2 anchor,
                                     Engine::Vec2 pivot, Engine::Vec2 size, Engine::Vec2 position)
{
    Engine::GameObject& object = parent.CreateChild(name);
    // Both anchors share one point, so the size delta is the object's actual size and does not
    // change with the parent's. The position then runs from that point to the pivot.
    object.Transform().SetAnchors(anchor, anchor);
    object.Transform().SetPivot(pivot);
    object.Transform().SetSizeDelta(size);
    object.Transform().SetAnchoredPosition(position);
    return object;
}

Engine::Text& WindowKit::AddText(Engine::GameObject& object, float size, Engine::FontStyle style,
                                 Engine::Color color, Engine::TextAlignment alignment)
{
    auto& text = object.AddComponent<Engine::Text>();
    text.SetFontSize(size);
    text.SetStyle(style);
    text.SetColor(color);
    text.SetAlignment(alignment);
    // A label usually lies over a button's image; taking touches would keep them from the button.
    text.SetRaycastTarget(false);
    return text;
}

Engine::Text& WindowKit::AddFittingText(Engine::GameObject& object, float size, Engine::FontStyle style,
                                        Engine::Color color, Engine::TextAlignment alignment)
{
    auto& text = AddText(object, size, style, color, alignment);
    // The lower limit is 55% of the requested size, so a label of 44 may shrink to 24.2.
    text.SetAutoSize(true, size * 0.55f, size);
    return text;
}

Engine::Image& WindowKit::AddImage(Engine::GameObject& object, const char* key, Engine::Color fallback,
                                   bool raycast) const
{
    auto& image = object.AddComponent<Engine::Image>();
    UiArt::Apply(image, _catalog, key, fallback);
    // Set on every image, with false as the default, so a part that should stop or receive touches
    // must ask for it.
    image.SetRaycastTarget(raycast);
    return image;
}

} // namespace Cindervault::UI
