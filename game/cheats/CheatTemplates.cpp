/*
 * Builds the cheat menu's window and rows in code and offers them to the asset catalog as
 * templates. Register gives the window's key the window builder and finds a row builder for each
 * item by its view class. The row builders share Row, which makes the button, and place a field or
 * dropdown beside it before handing the parts to the view. Registering stores callbacks; the
 * objects are made when a builder is called with a parent.
 */
#include "game/cheats/CheatTemplates.h"

#include "engine/assets/AssetCatalog.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/cheats/CheatButtonDropdown.h"
#include "game/cheats/CheatButtonInputDropdown.h"
#include "game/cheats/CheatButtonInputField.h"
#include "game/cheats/CheatManagerData.h"
#include "game/cheats/CheatWindow.h"
#include "game/ui/kit/WindowKit.h"

#include <string_view>

namespace Cindervault::Cheats
{

namespace
{

using UI::WindowKit;
using Template = Engine::GameObject&(Engine::GameObject&);
using Build = Engine::GameObject& (*)(Engine::GameObject&, Engine::AssetCatalog*);

// Under the dropdown's option list (30000), above every game canvas.
constexpr int MenuSortingOrder = 29000;
constexpr float RowHeight = 130;
constexpr float FontSize = 44;
constexpr float OptionFontSize = 34;
constexpr Engine::Color DimColor{0.02f, 0.02f, 0.03f, 0.82f};
constexpr Engine::Color ButtonColor{0.42f, 0.27f, 0.14f, 1};
constexpr Engine::Color FieldColor{0.08f, 0.07f, 0.09f, 1};
constexpr Engine::Color LabelColor{0.95f, 0.92f, 0.86f, 1};

WindowKit Kit(Engine::AssetCatalog* catalog)
{
    return WindowKit(catalog);
}

// Fills the parent except for a margin of 16 at the sides and 8 above and below. The text starts
// without content; the caller or the view sets it.
Engine::Text& Label(Engine::GameObject& parent, const char* name)
{
    Engine::GameObject& object = parent.CreateChild(name);
    object.Transform().Stretch();
    object.Transform().SetOffsetMin({16, 8});
    object.Transform().SetOffsetMax({-16, -8});
    Engine::Text& text = WindowKit::AddFittingText(object, FontSize, Engine::FontStyle::Bold, LabelColor);
    // The label covers the button or field it sits on, so it must let touches through to it.
    text.SetRaycastTarget(false);
    return text;
}

// A cell of a row, from the left edge across a share of its width.
Engine::GameObject& Cell(Engine::GameObject& row, const char* name, float from, float to, Engine::Color color)
{
    Engine::GameObject& object = row.CreateChild(name);
    // The anchors are shares of the row and the offsets add a margin of 10 at each side. In a row
    // 1000 wide a cell from 0 to 0.6 spans 10 to 590 and the next one starts at 610, which leaves
    // a gap of 20.
    object.Transform().SetAnchors({from, 0}, {to, 1});
    object.Transform().SetOffsetMin({10, 12});
    object.Transform().SetOffsetMax({-10, -12});
    object.AddComponent<Engine::Image>().SetColor(color);
    return object;
}

// Makes the part common to all rows: the row object, its button from the left edge to the share
// buttonTo, and the view component. View must have a Name and a SetParts that takes the label and
// the button. The view is returned so that callers can add further controls to the same row.
template <typename View> View& Row(Engine::GameObject& parent, Engine::AssetCatalog* catalog, float buttonTo)
{
    Engine::GameObject& row = Kit(catalog).BuildRow(parent, View::Name, RowHeight);
    Engine::GameObject& buttonObject = Cell(row, "Button", 0, buttonTo, ButtonColor);
    auto& button = buttonObject.AddComponent<Engine::Button>();
    View& view = row.AddComponent<View>();
    view.SetParts(&Label(buttonObject, "Label"), &button);
    return view;
}

Engine::InputField& Field(Engine::GameObject& row, float from, float to)
{
    Engine::GameObject& object = Cell(row, "Input", from, to, FieldColor);
    auto& field = object.AddComponent<Engine::InputField>();
    field.SetTextComponent(&Label(object, "Text"));
    return field;
}

// The dropdown gets its look here but no options; those come from the command that uses the row.
Engine::Dropdown& Choice(Engine::GameObject& row, float from, float to)
{
    Engine::GameObject& object = Cell(row, "Dropdown", from, to, FieldColor);
    auto& dropdown = object.AddComponent<Engine::Dropdown>();
    // Option names are single long words ("PrologueStartTutorial"): they shrink to fit rather than break.
    Engine::Text& caption = Label(object, "Caption");
    caption.SetWrap(false);
    dropdown.SetCaptionText(&caption);
    Engine::Dropdown::Style style;
    style.RowHeight = 96;
    style.FontSize = OptionFontSize;
    // With rows 96 high, seven of them make a list of 672 before it has to scroll.
    style.MaxVisibleRows = 7;
    dropdown.SetStyle(style);
    return dropdown;
}

Engine::GameObject& ButtonRow(Engine::GameObject& parent, Engine::AssetCatalog* catalog)
{
    return Row<CheatButton>(parent, catalog, 1).Object();
}

Engine::GameObject& InputFieldRow(Engine::GameObject& parent, Engine::AssetCatalog* catalog)
{
    // The button ends at the share where the field begins. Both numbers must change together, or
    // the cells overlap or leave a hole.
    auto& view = Row<CheatButtonInputField>(parent, catalog, 0.6f);
    view.SetInputField(&Field(view.Object(), 0.6f, 1));
    return view.Object();
}

Engine::GameObject& DropdownRow(Engine::GameObject& parent, Engine::AssetCatalog* catalog)
{
    auto& view = Row<CheatButtonDropdown>(parent, catalog, 0.42f);
    view.SetDropdown(&Choice(view.Object(), 0.42f, 1));
    return view.Object();
}

Engine::GameObject& InputDropdownRow(Engine::GameObject& parent, Engine::AssetCatalog* catalog)
{
    // The row is split into 0.4 for the button, 0.35 for the dropdown and 0.25 for the field.
    auto& view = Row<CheatButtonInputDropdown>(parent, catalog, 0.4f);
    view.SetControls(&Choice(view.Object(), 0.4f, 0.75f), &Field(view.Object(), 0.75f, 1));
    return view.Object();
}

// The menu over the whole screen: a dimmed panel that takes every touch, a title, a close button at the
// top right and the rows in a scrolling column.
Engine::GameObject& Window(Engine::GameObject& parent, Engine::AssetCatalog* catalog)
{
    Engine::GameObject& root = parent.CreateChild("CheatWindow");
    root.Transform().Stretch();
    auto& canvas = root.AddComponent<Engine::Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(MenuSortingOrder);
    root.AddComponent<Engine::Image>().SetColor(DimColor);

    Engine::GameObject& title = WindowKit::Place(root, "Title", {0.5f, 0}, {0.5f, 0}, {760, 140}, {0, 60});
    // A developer's tool, absent from the players' build: its texts are not translated.
    WindowKit::AddFittingText(title, 64, Engine::FontStyle::Bold, LabelColor).SetText("Cheats");

    Engine::GameObject& close = WindowKit::Place(root, "Close", {1, 0}, {1, 0}, {140, 140}, {-40, 60});
    close.AddComponent<Engine::Image>().SetColor(ButtonColor);
    auto& closeButton = close.AddComponent<Engine::Button>();
    Label(close, "Label").SetText("X");

    const auto list = Kit(catalog).BuildScrollList(root, {40, 230}, {40, 60}, 12);
    // A clear surface under the rows, so a finger that lands between two of them still scrolls the list.
    list.Scroll->Object().AddComponent<Engine::Image>().SetColor({0, 0, 0, 0});
    // Comes last because SetParts needs the finished list content and close button, and connects
    // the button to hide this root.
    root.AddComponent<CheatWindow>().SetParts(list.Content, &closeButton);
    return root;
}

struct ViewRow
{
    std::string_view ClassName;
    Build Builder;
};

// Links the view class names used in the data to their builders. A new view class needs a row
// here, or Register logs its items as unknown and skips them.
constexpr ViewRow ViewRows[] = {
    {CheatButton::Name, &ButtonRow},
    {CheatButtonDropdown::Name, &DropdownRow},
    {CheatButtonInputDropdown::Name, &InputDropdownRow},
    {CheatButtonInputField::Name, &InputFieldRow},
};

void RegisterBuild(Engine::AssetCatalog& catalog, const std::string& key, Build build)
{
    // A key already in the catalog keeps its template, so one registered earlier wins over the one
    // built here. It also means that two items sharing a key get the builder of the first, and
    // that a second Register adds nothing.
    if (key.empty() || catalog.HasTemplate(key))
        return;
    // The callback holds the catalog's address, so the catalog must stay at that address as long
    // as its templates are used.
    Engine::AssetCatalog* source = &catalog;
    catalog.RegisterTemplate<Template>(key,
                                       [build, source](Engine::GameObject& parent) -> Engine::GameObject&
                                       { return build(parent, source); });
}

} // namespace

void CheatTemplates::Register(Engine::AssetCatalog& catalog, const CheatManagerData& data)
{
    RegisterBuild(catalog, data.CheatWindowReference(), &Window);
    for (const auto& item : data.CheatItemsData())
    {
        const ViewRow* found = nullptr;
        for (const ViewRow& row : ViewRows)
            if (row.ClassName == item.CheatItemType)
                found = &row;
        if (!found)
        {
            // An unknown class costs just its own item; the loop goes on with the rest.
            Engine::Log::Error("[Cheats] the item template {} names the unknown view class {}",
                               item.AssetReference, item.CheatItemType);
            continue;
        }
        RegisterBuild(catalog, item.AssetReference, found->Builder);
    }
}

} // namespace Cindervault::Cheats
