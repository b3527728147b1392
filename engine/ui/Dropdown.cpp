/*
 * Keeps a list of text options with one chosen index and builds a temporary popup to choose from.
 * Show creates a separate root canvas holding a full-screen blocker and a scrolling panel of rows;
 * the buttons lead back to Hide or Pick. The _list reference doubles as the open or closed state,
 * so Show and Hide can be called repeatedly. Changes to the value go through the caption refresh,
 * but only Pick raises the change event.
 */
#include "engine/ui/Dropdown.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace Engine
{

namespace
{

// The root canvas above an object: the one whose placement maps reference pixels onto the window.
Canvas* RootCanvasOf(const GameObject& object)
{
    // The climb does not stop at the first canvas: later finds overwrite earlier ones, leaving the
    // topmost.
    Canvas* root = nullptr;
    for (const GameObject* o = &object; o; o = o->Parent())
        if (Canvas* canvas = o->GetComponent<Canvas>())
            root = canvas;
    return root;
}

// Fixes the object to its parent's top left corner, so positions are plain offsets with y growing
// downwards.
RectTransform& Place(GameObject& object, Vec2 topLeft, Vec2 size)
{
    RectTransform& t = object.Transform();
    t.SetAnchors({0, 0}, {0, 0});
    t.SetPivot({0, 0});
    t.SetAnchoredPosition(topLeft);
    t.SetSizeDelta(size);
    return t;
}

} // namespace

void Dropdown::SetCaptionText(Text* caption)
{
    _caption = caption;
    RefreshCaption();
}

void Dropdown::ClearOptions()
{
    // Open rows carry indices into the options, so the list closes before they are cleared.
    Hide();
    _options.clear();
    _value = -1;
    RefreshCaption();
}

void Dropdown::AddOptions(const std::vector<std::string>& options)
{
    _options.insert(_options.end(), options.begin(), options.end());
    // The first options added to an empty dropdown select index 0 without raising an event.
    if (_value < 0 && !_options.empty())
        _value = 0;
    RefreshCaption();
}

void Dropdown::SetValue(int index)
{
    SetValueWithoutNotify(index);
}

void Dropdown::SetValueWithoutNotify(int index)
{
    if (_options.empty())
        return;
    // With three options, 9 becomes 2 and -5 becomes 0. The empty case has to return earlier, as
    // the upper bound would be -1, below the lower one.
    _value = std::clamp(index, 0, static_cast<int>(_options.size()) - 1);
    RefreshCaption();
}

void Dropdown::RefreshCaption()
{
    if (Text* caption = _caption.Get())
        caption->SetText(_value >= 0 ? _options[static_cast<size_t>(_value)] : std::string());
}

void Dropdown::OnPointerClick(PointerEventData&)
{
    if (IsExpanded())
        Hide();
    else if (_interactable)
        Show();
}

// Does nothing when already open, empty, inactive or without a canvas above. At the end a long
// list scrolls to the chosen row, where 1 is the top: of ten options, index 0 gives 1 and index 9
// gives 0.
void Dropdown::Show()
{
    if (IsExpanded() || _options.empty() || !Object().ActiveInHierarchy())
        return;
    Canvas* owner = RootCanvasOf(Object());
    if (!owner)
        return;

    // A root canvas of its own, placed like the dropdown's, so the list lies above every other canvas for
    // drawing and for touches alike.
    GameObject& list = Object().GetScene().CreateObject(Object().Name() + " List");
    auto& canvas = list.AddComponent<Canvas>();
    // Copying resolution, mode and window size gives both canvases the same units, so positions
    // measured in the owner can be used directly in the list.
    canvas.SetReferenceResolution(owner->ReferenceResolution());
    canvas.SetScaleMode(owner->ScaleMode());
    canvas.SetScreenSize(owner->ScreenSize());
    canvas.SetSortingOrder(_style.SortingOrder);
    _list = list;

    // A tap outside the rows closes the list.
    GameObject& blocker = list.CreateChild("Blocker");
    blocker.Transform().Stretch();
    blocker.AddComponent<Image>().SetColor(Color::Clear());
    blocker.AddComponent<Button>().OnClick.AddListener([this] { Hide(); });

    Vec2 corners[4];
    Transform().GetWorldCorners(corners);
    const Vec2 topLeft = owner->ScreenToCanvas(corners[0]);
    const Vec2 bottomRight = owner->ScreenToCanvas(corners[2]);
    const float width = bottomRight.X - topLeft.X;
    const int count = static_cast<int>(_options.size());
    // A row limit below 1 counts as 1, so the panel keeps some height.
    const int visible = std::clamp(count, 1, std::max(1, _style.MaxVisibleRows));
    const float height = visible * _style.RowHeight;
    const float below = bottomRight.Y;
    // Ten options with the default style show six rows, 660 units high. Below a dropdown ending at
    // 1500 on a 1920 canvas they would reach 2160, so the panel opens above; with the dropdown's
    // top at 1390 it starts at 730. The result is held at 0 to keep the first row on the screen.
    const bool fitsBelow = below + height <= canvas.CanvasSize().Y;
    const Vec2 panelTop{topLeft.X, fitsBelow ? below : std::max(0.0f, topLeft.Y - height)};

    // Created after the blocker, so it is drawn over it and hit before it.
    GameObject& panel = list.CreateChild("Panel");
    Place(panel, panelTop, {width, height});
    panel.AddComponent<Image>().SetColor(_style.List);
    panel.AddComponent<RectMask>();
    GameObject& content = panel.CreateChild("Content");
    // The content has the height of all rows, while the panel's mask shows only the visible part.
    RectTransform& contentRect = Place(content, {0, 0}, {width, count * _style.RowHeight});
    auto& scroll = panel.AddComponent<ScrollRect>();
    scroll.SetHorizontal(false);
    scroll.SetMovement(ScrollRect::MovementType::Clamped);
    scroll.SetContent(&contentRect);

    _rows.clear();
    for (int index = 0; index < count; ++index)
    {
        GameObject& row = content.CreateChild("Option " + std::to_string(index));
        // Rows are 4 units shorter than their spacing, which leaves a gap between them.
        Place(row, {0, index * _style.RowHeight}, {width, _style.RowHeight - 4});
        row.AddComponent<Image>().SetColor(index == _value ? _style.Chosen : _style.Row);
        row.AddComponent<Button>().OnClick.AddListener([this, index] { Pick(index); });
        GameObject& label = row.CreateChild("Label");
        label.Transform().Stretch();
        label.Transform().SetOffsetMin({24, 0});
        label.Transform().SetOffsetMax({-24, 0});
        auto& text = label.AddComponent<Text>();
        text.SetFontSize(_style.FontSize);
        text.SetColor(_style.Label);
        text.SetAlignment(TextAlignment::Left);
        // The label covers the row, so it steps aside to let the row's own image take the tap.
        text.SetRaycastTarget(false);
        text.SetText(_options[static_cast<size_t>(index)]);
        _rows.emplace_back(row);
    }
    // The chosen row in view.
    if (count > visible && _value >= 0)
        scroll.SetVerticalNormalizedPosition(1.0f -
                                             static_cast<float>(_value) / static_cast<float>(count - 1));
}

void Dropdown::Hide()
{
    GameObject* list = _list.Get();
    // Cleared before the destruction, so the dropdown already counts as closed and a second Hide
    // finds nothing to destroy.
    _list.Reset();
    _rows.clear();
    if (list && !list->IsDestroying())
        list->GetScene().Destroy(*list);
}

std::vector<GameObject*> Dropdown::Rows() const
{
    std::vector<GameObject*> rows;
    for (const Ref<GameObject>& row : _rows)
        if (GameObject* object = row.Get())
            rows.push_back(object);
    return rows;
}

void Dropdown::Pick(int index)
{
    Hide();
    // Compared before the value is overwritten. Tapping the row already chosen closes the list
    // without an event, and listeners run once the list is closed and the caption updated.
    const bool changed = index != _value;
    SetValueWithoutNotify(index);
    if (changed)
        OnValueChanged.Invoke(_value);
}

} // namespace Engine
