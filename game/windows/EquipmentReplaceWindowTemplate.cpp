/*
 * Builds the window's object tree in code: a frame with title and info line, two containers laid
 * over the same area, and the buttons. Build returns a function that makes a new window under the
 * given parent on each call. The helpers create the texts and item views, and each component gets
 * its references in one Parts struct, handed over when complete because SetParts also binds
 * clicks.
 */
#include "game/windows/EquipmentReplaceWindowTemplate.h"

#include "game/ui/LocalizedTextLabel.h"
#include "game/ui/kit/WindowKit.h"
#include "game/windows/EquipmentReplaceWindow.h"

namespace Cindervault::UI
{

namespace
{

using CaseType = EquipmentReplaceWindowCaseType;

// The layout hangs on these three: items run from 250 to 250 + 780 = 1030, and the buttons are
// placed from there, inside the frame's 1480.
constexpr Engine::Vec2 FrameSize{1000, 1480};
constexpr Engine::Vec2 ItemSize{440, 780};
constexpr float ItemsTop = 250;

// The box is 12 higher than the font size: the name at 350 with size 42 ends at 404, just above
// the level at 410.
Engine::Text& Line(Engine::GameObject& parent, const char* name, float y, float size, Engine::FontStyle style,
                   Engine::Color colour)
{
    Engine::GameObject& line = WindowKit::Place(parent, name, {0.5f, 0}, {0.5f, 0}, {400, size + 12}, {0, y});
    return WindowKit::AddFittingText(line, size, style, colour);
}

// A stat: its name on the left, "+N" on the right.
Engine::Text& StatLine(const WindowKit& kit, Engine::GameObject& parent, const char* name,
                       const char* labelKey, float y)
{
    // Label and value share the line's width exactly, 240 + 140 = 380, so a change to one needs
    // the other. The label translates itself through its component; the value is returned for the
    // view to fill.
    Engine::GameObject& line = WindowKit::Place(parent, name, {0.5f, 0}, {0.5f, 0}, {380, 52}, {0, y});
    Engine::GameObject& label = WindowKit::Place(line, "Label", {0, 0.5f}, {0, 0.5f}, {240, 52}, {0, 0});
    WindowKit::AddFittingText(label, 34, Engine::FontStyle::Regular, kit.Style().MutedColor,
                              Engine::TextAlignment::Left)
        .Object()
        .AddComponent<LocalizedTextLabel>(labelKey);
    Engine::GameObject& value = WindowKit::Place(line, "Value", {1, 0.5f}, {1, 0.5f}, {140, 52}, {0, 0});
    return WindowKit::AddFittingText(value, 38, Engine::FontStyle::Bold, kit.Style().GainColor,
                                     Engine::TextAlignment::Right);
}

// The picture, name and level every item view starts with; the stats follow below y 560.
EquipmentReplaceWindowItemBase::CommonParts BuildCommon(const WindowKit& kit, Engine::GameObject& view,
                                                        Engine::GameObject*& selection)
{
    const WindowStyle& style = kit.Style();
    // The glow reaches 10 units past the view on each side and is created before the back panel
    // that covers the view, so it is left as a rim.
    Engine::GameObject& glow = view.CreateChild("Selection");
    glow.Transform().Stretch();
    glow.Transform().SetOffsetMin({-10, -10});
    glow.Transform().SetOffsetMax({10, 10});
    // White image tinted with the style's gold, with its alpha replaced by 0.7.
    kit.AddImage(glow, "ui_white", Engine::Color::White())
        .SetColor({style.GoldColor.R, style.GoldColor.G, style.GoldColor.B, 0.7f});
    // IsSelected reads this active state, so a glow left on would count as a selection.
    glow.SetActive(false);
    selection = &glow;
    Engine::GameObject& back = view.CreateChild("Back");
    back.Transform().Stretch();
    kit.AddImage(back, style.Panel, true);

    EquipmentReplaceWindowItemBase::CommonParts common;
    Engine::GameObject& picture =
        WindowKit::Place(view, "Picture", {0.5f, 0}, {0.5f, 0}, {300, 300}, {0, 30});
    // This icon stands in until ShowCommon sets the card's own picture, and stays if none is
    // found.
    common.Image = &kit.AddImage(picture, "icon_ui_attack", {0.35f, 0.28f, 0.22f, 1});
    common.Name = &Line(view, "Name", 350, 42, Engine::FontStyle::Bold, style.TitleColor);
    common.LevelText = &Line(view, "Level", 410, 34, Engine::FontStyle::Regular, style.GoldColor);
    // The level ends at 456 and the rarity starts at 640; the gap is for the stats that the weapon
    // and armour builders add.
    common.RarityText = &Line(view, "Rarity", 640, 32, Engine::FontStyle::Regular, style.MutedColor);
    common.ClassText = &Line(view, "Class", 690, 32, Engine::FontStyle::Regular, style.MutedColor);
    return common;
}

EquipmentReplaceWindowItemWeapon& BuildWeapon(const WindowKit& kit, Engine::GameObject& parent,
                                              const char* name, Engine::Vec2 position, bool isSelectable)
{
    Engine::GameObject& view = WindowKit::Place(parent, name, {0.5f, 0}, {0.5f, 0}, ItemSize, position);
    Engine::GameObject* selection = nullptr;
    const auto common = BuildCommon(kit, view, selection);
    auto& weapon = view.AddComponent<EquipmentReplaceWindowItemWeapon>();
    weapon.SetCommonParts(common);
    EquipmentReplaceWindowItemWeapon::Parts parts;
    parts.AtkText = &StatLine(kit, view, "Attack", "general_stat_type_attack", 490);
    parts.HandTypeText = &Line(view, "HandType", 560, 34, Engine::FontStyle::Regular, kit.Style().TextColor);
    // Without these two parts the view ignores taps, IsSelected gives false and the glow stays
    // hidden. The button sits on the view object itself, so the whole item takes the tap.
    if (isSelectable)
    {
        parts.ItemBtn = &view.AddComponent<Engine::Button>();
        parts.Selection = selection;
    }
    // Comes after ItemBtn is set, because SetParts binds the click at once.
    weapon.SetParts(std::move(parts));
    return weapon;
}

EquipmentReplaceWindowItemArmor& BuildArmor(const WindowKit& kit, Engine::GameObject& parent,
                                            Engine::Vec2 position)
{
    Engine::GameObject& view =
        WindowKit::Place(parent, "ItemArmor", {0.5f, 0}, {0.5f, 0}, ItemSize, position);
    // BuildCommon makes a glow for armour too; it stays inactive, as armour has no selection.
    Engine::GameObject* selection = nullptr;
    const auto common = BuildCommon(kit, view, selection);
    auto& armor = view.AddComponent<EquipmentReplaceWindowItemArmor>();
    armor.SetCommonParts(common);
    EquipmentReplaceWindowItemArmor::Parts parts;
    // Three rows go here where the weapon has two, so they start at 470 rather than 490.
    parts.DefText = &StatLine(kit, view, "Defence", "general_stat_type_defence", 470);
    parts.HpText = &StatLine(kit, view, "Health", "general_stat_type_health", 530);
    parts.BodyTypeText = &Line(view, "BodyType", 600, 34, Engine::FontStyle::Regular, kit.Style().TextColor);
    armor.SetParts(std::move(parts));
    return armor;
}

} // namespace

Utils::ObjectTemplate EquipmentReplaceWindowTemplate::Build(Engine::AssetCatalog* catalog,
                                                            const UiAnimationSettings& animations)
{
    // The function outlives this call, so the settings are copied into it. The catalog is captured
    // as a pointer and must live as long as the template is used.
    return [catalog, animations](Engine::GameObject& parent) -> Engine::GameObject&
    {
        const WindowKit kit(catalog);
        const WindowStyle& style = kit.Style();
        const auto framed = kit.BuildFramed<EquipmentReplaceWindow>(
            parent, GlobalEnums::WindowType::EquipmentReplaceWindow, FrameSize, animations);
        Engine::GameObject& frame = *framed.Frame;
        EquipmentReplaceWindow::Parts parts;
        parts.TitleText = &kit.BuildTitle(kit.BuildRibbon(frame));
        Engine::GameObject& info =
            WindowKit::Place(frame, "Info", {0.5f, 0}, {0.5f, 0}, {860, 100}, {0, 120});
        Engine::Text& infoText = WindowKit::AddText(info, 36, Engine::FontStyle::Regular, style.MutedColor);
        // Long translations wrap within 860 by 100 and shrink from 36 down to 24. The box ends at
        // 220, above the items at 250.
        infoText.SetWrap(true);
        infoText.SetAutoSize(true, 24, 36);
        parts.InfoText = &infoText;

        // Placed without a size and then stretched over the frame, so item positions count from
        // the frame's edges. Both containers do this and overlap; ShowWith activates the one it
        // needs.
        Engine::GameObject& oneObject = WindowKit::Place(frame, "OneItem", {0, 0}, {0, 0}, {0, 0}, {0, 0});
        oneObject.Transform().Stretch();
        auto& one = oneObject.AddComponent<EquipmentReplaceWindowOneItemContainer>();
        // Both views take the same position, as Initialize shows one at most. Neither can be
        // selected, since there is nothing to choose between.
        one.SetViews(BuildWeapon(kit, oneObject, "ItemWeapon", {0, ItemsTop}, false),
                     BuildArmor(kit, oneObject, {0, ItemsTop}));
        parts.OneItemContainer = &one;

        Engine::GameObject& twoObject = WindowKit::Place(frame, "TwoItems", {0, 0}, {0, 0}, {0, 0}, {0, 0});
        twoObject.Transform().Stretch();
        auto& two = twoObject.AddComponent<EquipmentReplaceWindowTwoItemsContainer>();
        // Half an item plus half the gap: 440 / 2 + 20 = 240. The left view spans -460 to -20 and
        // the right 20 to 460, which leaves 40 at each side of the 1000 wide frame.
        constexpr float offset = ItemSize.X / 2 + 20;
        two.SetViews(BuildWeapon(kit, twoObject, "WeaponLeft", {-offset, ItemsTop}, true),
                     BuildWeapon(kit, twoObject, "WeaponRight", {offset, ItemsTop}, true));
        parts.TwoItemsContainer = &two;

        // The buttons follow the items: this one at 250 + 780 + 40 = 1070, the discard button at
        // 1202.
        const auto move = kit.BuildWideButton(frame, "BtnMoveToBackpack", style.PrimaryButton,
                                              ItemsTop + ItemSize.Y + 40, 700);
        move.Label->Object().AddComponent<LocalizedTextLabel>(MoveToBackpackKey);
        parts.MoveToBackpackBtn = move.Button;
        const auto discard =
            kit.BuildWideButton(frame, "BtnDiscard", style.SecondaryButton, ItemsTop + ItemSize.Y + 172, 700);
        discard.Label->Object().AddComponent<LocalizedTextLabel>(DiscardKey);
        parts.DiscardBtn = discard.Button;
        parts.CloseBtn = &kit.BuildIconButton(frame, "BtnClose", style.RoundButton, "icon_ui_close", {1, 0},
                                              {-20, 20}, 110);
        // SetCaseText skips a case it does not find, so a new case needs an entry in both maps or
        // it keeps the text of the last show.
        parts.TitleByCase = {{CaseType::OneItem, "label_equipment_replace_title_one"},
                             {CaseType::TwoItems, "label_equipment_replace_title_two"},
                             {CaseType::TwoItemsSelectable, "label_equipment_replace_title_selectable"}};
        // The selectable case shares the line for one item, because just one of the two weapons
        // goes.
        parts.InfoByCase = {{CaseType::OneItem, InfoKey},
                            {CaseType::TwoItems, InfoBothKey},
                            {CaseType::TwoItemsSelectable, InfoKey}};
        // Comes last: it moves parts away and binds the three buttons, so they must all be set by
        // now.
        framed.Root->GetComponent<EquipmentReplaceWindow>()->SetParts(std::move(parts));
        return *framed.Root;
    };
}

} // namespace Cindervault::UI
