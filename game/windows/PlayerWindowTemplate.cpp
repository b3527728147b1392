/*
 * Builds the hero sheet's object tree in code and hands the finished pieces to the components that
 * run it. The outer template creates the frame, header, totals, tabs, pages and popup from top to
 * bottom, then wires the tab controller and lastly the window itself. Slots are not made here:
 * each tab receives a slot template and calls it later, once per hand or body part. Sizes and
 * positions are fixed numbers that depend on one another, so moving one block usually means
 * checking its neighbours.
 */
#include "game/windows/PlayerWindowTemplate.h"

#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "game/battle/zones/DropZonePlayerItemArmor.h"
#include "game/battle/zones/DropZonePlayerItemWeapon.h"
#include "game/ui/LocalizedTextLabel.h"
#include "game/ui/kit/WindowKit.h"
#include "game/ui/tutorial/TutorialLockedUI.h"
#include "game/ui/tutorial/TutorialTargetRectTransform.h"
#include "game/windows/PlayerWindow.h"
#include "game/windows/PlayerWindowPopupController.h"
#include "game/windows/PlayerWindowPopupState.h"
#include "game/windows/PlayerWindowTab.h"
#include "game/windows/PlayerWindowTabController.h"
#include "game/windows/PlayerWindowTabItemArmor.h"
#include "game/windows/PlayerWindowTabItemWeapon.h"

#include <initializer_list>
#include <map>
#include <type_traits>

namespace Cindervault::UI
{

namespace
{

using GlobalEnums::CardBodyType;
using GlobalEnums::DirectionType;
using Tutorial::TutorialFlowPoint;
using Tutorial::TutorialLockedUI;
using Tutorial::TutorialTargetRectTransform;
using Tutorial::TutorialTargetType;
using Tutorial::TutorialType;

constexpr Engine::Vec2 FrameSize{1000, 1200};
// Above the middle: the inventory panel takes the screen's lower part while the sheet is open.
constexpr Engine::Vec2 FramePosition{0, -140};
// The tab row is 100 high, so it ends at 620 and leaves a gap of 20 before the page area at 640.
constexpr float TabsY = 520;
constexpr float PageY = 640;
constexpr Engine::Vec2 WeaponSlotSize{300, 300};
constexpr Engine::Vec2 ArmorSlotSize{210, 210};
// Page heights include the inset of 20 at top and bottom. With the area starting at 640, weapons
// end at 1000 and armour at 1120, both inside the frame's height of 1200.
constexpr float WeaponsPageHeight = 360;
constexpr float ArmorPageHeight = 480;

// Used twice: for the empty looks made inside every armour slot and for the list of slots on the
// armour page. A part added here gets both, but it also adds a cell to a page whose height is
// fixed.
const CardBodyType BodyParts[] = {CardBodyType::Head,     CardBodyType::Cloak,  CardBodyType::Chest,
                                  CardBodyType::Shoulder, CardBodyType::Gloves, CardBodyType::Vambrace,
                                  CardBodyType::Pants,    CardBodyType::Boots};

// Carries a half-built slot from BuildSlot to the weapon or armour template. Empty is kept beside
// Parts because the templates still have to put the empty look's content into it.
struct SlotFace
{
    Engine::GameObject* Root;
    Engine::GameObject* Empty;
    PlayerWindowTabItemBase::Parts Parts;
};

// A slot's frame: the empty look and the worn item's picture, the whole slot a button.
SlotFace BuildSlot(const WindowKit& kit, Engine::GameObject& parent, Engine::Vec2 size)
{
    const WindowStyle& style = kit.Style();
    Engine::GameObject& root = parent.CreateChild("Slot");
    root.Transform().SetSizeDelta(size);
    auto& back = kit.AddImage(root, "ui_slot", style.Panel.Fallback, true);
    SlotFace face{&root, nullptr, {}};
    // The button sits on the slot's root with the background as its graphic, so the whole square
    // answers a tap and not just the icon.
    face.Parts.Button = &root.AddComponent<Engine::Button>();
    face.Parts.Button->SetTargetGraphic(&back);
    Engine::GameObject& empty = root.CreateChild("Empty");
    empty.Transform().Stretch();
    face.Empty = &empty;
    Engine::GameObject& enabled = root.CreateChild("Item");
    enabled.Transform().Stretch();
    // Insets the picture by 14 on each side so the slot's border stays visible: a 300 slot shows a
    // 272 picture, a 210 slot a 182 one.
    enabled.Transform().SetOffsetMin({14, 14});
    enabled.Transform().SetOffsetMax({-14, -14});
    face.Parts.ItemIcon = &kit.AddImage(enabled, "ui_white", Engine::Color::White());
    // A new slot starts in its empty look. UpdateItem turns this object on once a worn item has
    // been found and its icon load has finished.
    enabled.SetActive(false);
    face.Parts.EnabledState = &enabled;
    face.Parts.DisabledState = &empty;
    // Half the slot plus a gap of 20, measured from the centre: 170 for a weapon slot of 300 and
    // 125 for an armour slot of 210. PopupPosition subtracts it, which lands 20 above the slot's
    // top edge.
    face.Parts.PopupOffsetY = size.Y / 2 + 20;
    return face;
}

// The slot's empty look: a faded glyph over the name of what goes there.
void EmptyLook(const WindowKit& kit, Engine::GameObject& empty, const char* icon, const std::string& nameKey)
{
    // Either half can be left out. A null icon skips the glyph, which is how the armour looks come
    // to show a name alone.
    if (icon)
        kit.AddImage(WindowKit::Place(empty, "Icon", {0.5f, 0.5f}, {0.5f, 0.5f}, {150, 150}, {0, 0}), icon,
                     kit.Style().MutedColor)
            .SetColor({1, 1, 1, 0.25f});
    if (!nameKey.empty())
        WindowKit::AddFittingText(
            WindowKit::Place(empty, "Name", {0.5f, 0.5f}, {0.5f, 0.5f}, {190, 80}, {0, 0}), 34,
            Engine::FontStyle::Bold, kit.Style().MutedColor)
            .Object()
            .AddComponent<LocalizedTextLabel>(nameKey);
}

// Buttons that answer no tap until the onboarding tutorial is recorded complete.
void LockUntilOnboarded(Engine::GameObject& holder, std::initializer_list<Engine::Button*> buttons)
{
    TutorialLockedUI::Settings lock;
    lock.TargetTutorial = TutorialType::OnboardingTutorial;
    lock.TargetFlowPoint = TutorialFlowPoint::None;
    // Null buttons are skipped. A button's graphic joins the lock as well when it is an Image; a
    // graphic of another type is left out, but its button is still locked.
    for (Engine::Button* button : buttons)
        if (button)
        {
            lock.Buttons.push_back(button);
            if (auto* image = dynamic_cast<Engine::Image*>(button->TargetGraphic()))
                lock.Images.push_back(image);
        }
    holder.AddComponent<TutorialLockedUI>().Configure(lock);
}

// A card dragged from the inventory onto a slot is put on there (the slot's item tells the zone its body
// part or hand).
template <typename Zone> void AddSlotDropZone(Engine::GameObject& slot, GlobalEnums::CardType kind)
{
    GameLogic::DropZoneController::Settings settings;
    settings.DropZoneType = GlobalEnums::DropZoneType::Player;
    // One card at most, and just of the slot's own kind, so a weapon is not accepted by an armour
    // slot or the other way round.
    settings.MaxCardsAmount = 1;
    settings.SupportedCardTypes = {kind};
    settings.IsNeedToAddPlaceholder = false;
    // A clear cover over the slot that catches touches only while a card is dragged, so the slot's own
    // button still answers taps.
    Engine::GameObject& cover = slot.CreateChild("DropZone");
    cover.Transform().Stretch();
    auto& image = cover.AddComponent<Engine::Image>();
    image.SetColor(Engine::Color::Clear());
    image.SetRaycastTarget(false);
    GameLogic::DropZonePlayerController::Parts parts;
    parts.DropZoneImage = &image;
    // The armour zone's constructor takes one more argument than the weapon zone's. The choice has
    // to be made at compile time, because the call in the branch not taken would not fit that
    // zone's constructor.
    if constexpr (std::is_same_v<Zone, GameLogic::DropZonePlayerItemArmor>)
        cover.AddComponent<Zone>(std::move(settings), std::move(parts), typename Zone::SlotParts{});
    else
        cover.AddComponent<Zone>(std::move(settings), std::move(parts));
}

Utils::ObjectTemplate WeaponSlot(Engine::AssetCatalog* catalog)
{
    // The lambda runs later, when the tab builds its page, so it keeps the catalog pointer and
    // makes its own kit on each call. The catalog must therefore outlive the template.
    return [catalog](Engine::GameObject& parent) -> Engine::GameObject&
    {
        const WindowKit kit(catalog);
        SlotFace face = BuildSlot(kit, parent, WeaponSlotSize);
        EmptyLook(kit, *face.Empty, "icon_ui_attack", "");
        auto& item = face.Root->AddComponent<PlayerWindowTabItemWeapon>();
        item.SetParts(face.Parts);
        // Added after the item component, so the slot already has its item when the drop zone is
        // created on it.
        AddSlotDropZone<GameLogic::DropZonePlayerItemWeapon>(*face.Root, GlobalEnums::CardType::Weapon);
        face.Root->AddComponent<TutorialTargetRectTransform>(TutorialTargetType::PlayerEquipmentWeapon);
        return *face.Root;
    };
}

Utils::ObjectTemplate ArmorSlot(Engine::AssetCatalog* catalog)
{
    return [catalog](Engine::GameObject& parent) -> Engine::GameObject&
    {
        const WindowKit kit(catalog);
        SlotFace face = BuildSlot(kit, parent, ArmorSlotSize);
        std::map<CardBodyType, Engine::Ref<Engine::GameObject>> empties;
        // The template does not know which body part its slot will serve, so it makes a look for
        // each of the eight and leaves them hidden. PlayerWindowTabItemArmor::Initialize later
        // turns on the matching one.
        for (CardBodyType part : BodyParts)
        {
            Engine::GameObject& look = face.Empty->CreateChild(GlobalEnums::ToString(part).c_str());
            look.Transform().Stretch();
            EmptyLook(kit, look, nullptr, GlobalEnums::ToLocalizationKey(part));
            look.SetActive(false);
            empties[part] = &look;
        }
        auto& item = face.Root->AddComponent<PlayerWindowTabItemArmor>();
        // The looks are set while the slot is being built, because the tab calls Initialize as
        // soon as this template returns and that call chooses among them.
        item.SetEmptyImages(std::move(empties));
        item.SetParts(face.Parts);
        AddSlotDropZone<GameLogic::DropZonePlayerItemArmor>(*face.Root, GlobalEnums::CardType::Armor);
        face.Root->AddComponent<TutorialTargetRectTransform>(TutorialTargetType::PlayerEquipmentArmor);
        return *face.Root;
    };
}

Engine::GameObject& SlotsPage(Engine::GameObject& pages, const char* name, float cellWidth, float cellHeight,
                              int columns)
{
    Engine::GameObject& page = pages.CreateChild(name);
    page.Transform().Stretch();
    // BuildTab fetches this group from the page as its fade target. Without it the tab would still
    // work, but pages would appear and vanish without a fade.
    page.AddComponent<Engine::CanvasGroup>();
    auto& grid = page.AddComponent<Engine::GridLayoutGroup>();
    grid.SetCellSize({cellWidth, cellHeight});
    grid.SetSpacing({24, 24});
    // The column count is fixed and rows follow from the number of slots: two weapon slots in 2
    // columns make one row, eight armour slots in 4 columns make two.
    grid.SetConstraint(Engine::GridLayoutGroup::ConstraintKind::FixedColumnCount, columns);
    grid.SetChildAlignment(Engine::TextAlignment::Center);
    return page;
}

PlayerWindowTab& BuildTab(const WindowKit& kit, Engine::GameObject& tabs, Engine::GameObject& page, float x,
                          const char* labelKey, TutorialTargetType tag, float height,
                          Utils::ObjectTemplate slot)
{
    const WindowKit::TabButton button = kit.BuildTabButton(tabs, labelKey, x);
    button.Label->Object().AddComponent<LocalizedTextLabel>(labelKey);
    button.Root->AddComponent<TutorialTargetRectTransform>(tag);

    // The tab component lives on the button's root, not on the page, so it stays active while its
    // page is switched off. Its own transform is also the fallback when there is no selector
    // anchor.
    auto& tab = button.Root->AddComponent<PlayerWindowTab>();
    PlayerWindowTab::Parts parts;
    parts.TabButton = button.Button;
    parts.ActiveContainer = button.Selected;
    parts.DisabledContainer = button.Unselected;
    parts.SelectorAnchor = button.SelectorAnchor;
    // The page is a separate object under the content area. ChangeState activates and deactivates
    // it, and the slots become its children.
    parts.TabContent = &page;
    parts.FadeGroup = page.GetComponent<Engine::CanvasGroup>();
    parts.MainContentHeight = height;
    parts.SlotTemplate = std::move(slot);
    // Handing over the parts also binds the button's click, so TabButton has to be filled in
    // before this call.
    tab.SetParts(std::move(parts));
    return tab;
}

Engine::Text& PopupLine(const WindowKit& kit, Engine::GameObject& content, const char* labelKey, float y)
{
    const WindowStyle& style = kit.Style();
    // The label needs no reference kept, since its component holds the text key. It spans 36 to
    // 286 and the value 290 to 590, which fits the popup's width of 640.
    WindowKit::AddFittingText(WindowKit::Place(content, labelKey, {0, 0}, {0, 0}, {250, 54}, {36, y}), 32,
                              Engine::FontStyle::Regular, style.MutedColor, Engine::TextAlignment::Left)
        .Object()
        .AddComponent<LocalizedTextLabel>(labelKey);
    return WindowKit::AddFittingText(WindowKit::Place(content, "Value", {0, 0}, {0, 0}, {300, 54}, {290, y}),
                                     34, Engine::FontStyle::Bold, style.TextColor,
                                     Engine::TextAlignment::Left);
}

PlayerWindowPopupState& PopupFace(const WindowKit& kit, Engine::GameObject& popup, GlobalEnums::CardType type,
                                  PlayerWindowPopupController& controller, Engine::Button& unequip,
                                  Engine::Button& discard, Engine::Button& close)
{
    const WindowStyle& style = kit.Style();
    const bool isWeapon = type == GlobalEnums::CardType::Weapon;
    Engine::GameObject& content = popup.CreateChild(isWeapon ? "WeaponFace" : "ArmorFace");
    content.Transform().Stretch();
    PlayerWindowPopupState::Parts parts;
    parts.Content = &content;
    parts.ItemName = &WindowKit::AddFittingText(
        WindowKit::Place(content, "Name", {0.5f, 0}, {0.5f, 0}, {560, 64}, {0, 24}), 40,
        Engine::FontStyle::Bold, style.GoldColor);
    // Lines are stacked by a running Y, so a face can skip one without leaving a hole. Level is at
    // 100 and power at 156; on the weapon face rarity follows at 212, while on the armour face
    // health takes 212 and rarity moves to 268.
    float y = 100;
    auto line = [&](const char* key)
    {
        Engine::Text& value = PopupLine(kit, content, key, y);
        y += 56;
        return &value;
    };
    parts.Level = line("label_item_level");
    parts.Power = line(isWeapon ? "general_stat_type_attack" : "general_stat_type_defence");
    // On the weapon face Hp stays an empty reference, so code that reads it has to allow for that.
    if (!isWeapon)
        parts.Hp = line("general_stat_type_health");
    parts.Rarity = line("label_item_rarity");
    parts.Kind = line(isWeapon ? "label_item_hand" : "label_item_body");
    parts.ClassType = line("label_item_class");
    // The same three buttons are given to both faces. They belong to the popup and not to a face's
    // content, so hiding one face does not hide them.
    parts.UnequipButton = &unequip;
    parts.DiscardButton = &discard;
    parts.CloseButton = &close;
    // The state component goes on the popup itself while its visuals sit in the content child, so
    // switching the content off leaves the component's own object active.
    auto& face = popup.AddComponent<PlayerWindowPopupState>(type);
    face.SetParts(controller, std::move(parts));
    return face;
}

// The item popup, with the full-screen catcher behind it that closes it on a tap beside it.
PlayerWindowPopupController& BuildPopup(const WindowKit& kit, Engine::GameObject& root)
{
    const WindowStyle& style = kit.Style();
    // Created before the popup, so it comes earlier among the root's children, and stretched over
    // the whole root.
    Engine::GameObject& catcher = root.CreateChild("PopupClose");
    catcher.Transform().Stretch();
    auto& catcherImage = kit.AddImage(catcher, "ui_white", Engine::Color::White(), true);
    catcherImage.SetColor({0, 0, 0, 0.25f});
    auto& catcherButton = catcher.AddComponent<Engine::Button>();
    catcherButton.SetTargetGraphic(&catcherImage);

    Engine::GameObject& popup = WindowKit::Place(root, "Popup", {0.5f, 0.5f}, {0.5f, 1}, {640, 620}, {0, 0});
    kit.AddImage(popup, "ui_tooltip", style.Frame.Fallback, true);
    Engine::Button& close =
        kit.BuildIconButton(popup, "BtnClose", style.RoundButton, "icon_ui_close", {1, 0}, {-10, 10}, 70);
    const auto unequip = kit.BuildButton(popup, "BtnUnequip", style.ConfirmButton, -160);
    const auto discard = kit.BuildButton(popup, "BtnDiscard", style.SecondaryButton, 160);
    // Nothing is thrown away before the onboarding is over.
    LockUntilOnboarded(discard.Button->Object(), {discard.Button});
    unequip.Label->Object().AddComponent<LocalizedTextLabel>("btn_unequip");
    discard.Label->Object().AddComponent<LocalizedTextLabel>("btn_discard");
    // The two buttons stand 320 apart, at -160 and 160, so a width of 290 leaves a gap of 30
    // between them.
    for (const auto& button : {unequip, discard})
        button.Button->Object().Transform().SetSizeDelta({290, 110});
    unequip.Button->Object().AddComponent<TutorialTargetRectTransform>(
        TutorialTargetType::PlayerEquipmentPopupUnequip);

    // The controller is created before the faces because each face takes a reference to it. Its
    // own parts are set at the end, since they in turn list the faces.
    auto& controller = root.AddComponent<PlayerWindowPopupController>();
    PlayerWindowPopupController::Parts parts;
    // Popup is the panel alone. The catcher is its sibling, not its child, and is passed on
    // separately through its button.
    parts.Popup = &popup;
    parts.PopupCloseBtn = &catcherButton;
    // One face per card type, both living on the same popup object. A further kind of item would
    // need its own face in this list.
    parts.States.emplace_back(&PopupFace(kit, popup, GlobalEnums::CardType::Weapon, controller,
                                         *unequip.Button, *discard.Button, close));
    parts.States.emplace_back(&PopupFace(kit, popup, GlobalEnums::CardType::Armor, controller,
                                         *unequip.Button, *discard.Button, close));
    controller.SetParts(std::move(parts));
    return controller;
}

Engine::Text& StatValue(const WindowKit& kit, Engine::GameObject& row, const char* icon, float x)
{
    // Inside a cell 172 wide, the icon covers 10 to 64 and the value 68 to 168. The icon's name
    // also serves as the cell's object name.
    Engine::GameObject& cell = WindowKit::Place(row, icon, {0, 0}, {0, 0}, {172, 80}, {x, 0});
    kit.AddImage(cell, kit.Style().Badge);
    kit.AddImage(WindowKit::Place(cell, "Icon", {0, 0.5f}, {0, 0.5f}, {54, 54}, {10, 0}), icon,
                 kit.Style().GoldColor);
    return WindowKit::AddFittingText(
        WindowKit::Place(cell, "Value", {0, 0.5f}, {0, 0.5f}, {100, 70}, {68, 0}), 36,
        Engine::FontStyle::Bold, kit.Style().TextColor, Engine::TextAlignment::Left);
}

} // namespace

Utils::ObjectTemplate PlayerWindowTemplate::Build(Engine::AssetCatalog* catalog,
                                                  const UiAnimationSettings& animations)
{
    // The settings are captured by value because the caller's reference may be gone when the
    // template is used. The catalog is captured as a pointer and has to stay alive.
    return [catalog, animations](Engine::GameObject& parent) -> Engine::GameObject&
    {
        const WindowKit kit(catalog);
        const WindowStyle& style = kit.Style();
        const auto framed = kit.BuildFramed<PlayerWindow>(parent, GlobalEnums::WindowType::PlayerWindow,
                                                          FrameSize, animations, FramePosition);
        Engine::GameObject& frame = *framed.Frame;
        // Collects references while the tree is built. The window receives them in one go at the
        // end, so it does not see a half-filled set.
        PlayerWindow::Parts parts;

        // The hero: picture with the level badge, name, class and experience.
        Engine::GameObject& portrait =
            WindowKit::Place(frame, "Portrait", {0, 0}, {0, 0}, {280, 280}, {44, 44});
        kit.AddImage(portrait, style.Panel);
        Engine::GameObject& picture = portrait.CreateChild("Class");
        picture.Transform().Stretch();
        picture.Transform().SetOffsetMin({18, 18});
        picture.Transform().SetOffsetMax({-18, -18});
        parts.ClassImage = &picture.AddComponent<Engine::Image>();
        Engine::GameObject& badge =
            WindowKit::Place(portrait, "Level", {0, 1}, {0.5f, 0.5f}, {96, 96}, {30, -30});
        kit.AddImage(badge, "ui_badge_level", style.GoldButton.Fallback);
        parts.LevelText = &WindowKit::AddFittingText(
            WindowKit::Place(badge, "Text", {0.5f, 0.5f}, {0.5f, 0.5f}, {84, 64}, {0, 0}), 44,
            Engine::FontStyle::Bold, style.TitleColor);

        // The text column starts at 360, which is 36 past the portrait's right edge at 44 + 280 =
        // 324. Name, class and experience bar share that left edge.
        parts.PlayerName = &WindowKit::AddFittingText(
            WindowKit::Place(frame, "Name", {0, 0}, {0, 0}, {560, 76}, {360, 52}), 56,
            Engine::FontStyle::Bold, style.TitleColor, Engine::TextAlignment::Left);
        parts.ClassName = &WindowKit::AddFittingText(
            WindowKit::Place(frame, "ClassName", {0, 0}, {0, 0}, {560, 56}, {360, 130}), 40,
            Engine::FontStyle::Regular, style.GoldColor, Engine::TextAlignment::Left);
        Engine::GameObject& bar =
            WindowKit::Place(frame, "Experience", {0, 0}, {0, 0}, {560, 44}, {360, 206});
        kit.AddImage(bar, "ui_bar_back", {0.08f, 0.06f, 0.06f, 1});
        Engine::GameObject& fill = bar.CreateChild("Fill");
        fill.Transform().Stretch();
        auto& fillImage = kit.AddImage(fill, "ui_bar_fill_experience", {0.55f, 0.85f, 0.35f, 1});
        // Progress is shown by filling part of the image, not by resizing it. The amount starts at
        // 0, so the bar is empty until the window sets a value.
        fillImage.SetType(Engine::Image::ImageType::Filled);
        fillImage.SetFillMethod(Engine::Image::FillMethod::Horizontal);
        fillImage.SetFillAmount(0);
        parts.ExpFill = &fillImage;
        Engine::GameObject& progress = bar.CreateChild("Progress");
        progress.Transform().Stretch();
        parts.ExpProgressText = &WindowKit::AddText(progress, 30, Engine::FontStyle::Bold, style.TextColor);

        // The perks and stats buttons, each with its dot for something to spend.
        auto sideButton =
            [&](const char* name, const char* key, float x, Engine::Ref<Engine::GameObject>& dot)
        {
            const auto button = kit.BuildWideButton(frame, name, style.SecondaryButton, 272, 270, x);
            button.Label->Object().AddComponent<LocalizedTextLabel>(key);
            Engine::GameObject& notification = WindowKit::Place(button.Button->Object(), "Notification",
                                                                {1, 0}, {0.5f, 0.5f}, {40, 40}, {-8, 8});
            kit.AddImage(notification, "ui_notification_dot", {0.95f, 0.2f, 0.15f, 1});
            // Starts hidden. The reference goes out through the dot parameter, while the button
            // itself is the return value.
            notification.SetActive(false);
            dot = &notification;
            return button.Button;
        };
        parts.PerksBtn = sideButton("BtnPerks", "btn_perks", 60, parts.PerksNotification);
        parts.StatsBtn = sideButton("BtnStats", "btn_stats", 355, parts.StatsNotification);
        // The hero's stats and perks open once the onboarding is over.
        LockUntilOnboarded(frame, {parts.PerksBtn.Get(), parts.StatsBtn.Get()});
        parts.CloseBtn = &kit.BuildIconButton(frame, "BtnClose", style.RoundButton, "icon_ui_close", {1, 0},
                                              {-40, 40}, 84);
        parts.CloseBtn->Object().AddComponent<TutorialTargetRectTransform>(
            TutorialTargetType::PlayerWindowClose);

        // The five totals.
        Engine::GameObject& stats =
            WindowKit::Place(frame, "Stats", {0.5f, 0}, {0.5f, 0}, {900, 80}, {0, 400});
        // The order must match the window's own stat indexes, because icons and Stats are paired
        // by position. If StatCount grew beyond the five names given, the extra entries would be
        // null pointers.
        const char* icons[PlayerWindow::StatCount] = {
            "icon_ui_health", "icon_ui_attack", "icon_stat_Dexterity", "icon_ui_mana", "icon_ui_energy"};
        // Cells are 172 wide and placed 182 apart, leaving gaps of 10. The fifth starts at 728 and
        // ends at 900, exactly the row's width.
        for (int stat = 0; stat < PlayerWindow::StatCount; ++stat)
            parts.Stats[stat] = &StatValue(kit, stats, icons[stat], 182.0f * static_cast<float>(stat));

        // The tabs, the bar under the chosen one, and the page area.
        Engine::GameObject& tabs =
            WindowKit::Place(frame, "Tabs", {0.5f, 0}, {0.5f, 0}, {900, 100}, {0, TabsY});
        // Placed at -220, the same X as the weapons tab, because the controller takes this
        // position as the bar's starting place. If the weapons tab moves, this has to move with
        // it.
        Engine::GameObject& selector =
            WindowKit::Place(tabs, "Selector", {0.5f, 1}, {0.5f, 0.5f}, {380, 10}, {-220, 8});
        kit.AddImage(selector, "ui_white", Engine::Color::White()).SetColor(style.GoldColor);
        // Starts at the weapons height because that tab opens first. The controller later changes
        // the height and keeps the width of 920.
        Engine::GameObject& content =
            WindowKit::Place(frame, "Content", {0.5f, 0}, {0.5f, 0}, {920, WeaponsPageHeight}, {0, PageY});
        kit.AddImage(content, style.Panel);
        Engine::GameObject& pages = content.CreateChild("Pages");
        pages.Transform().Stretch();
        pages.Transform().SetOffsetMin({20, 20});
        pages.Transform().SetOffsetMax({-20, -20});
        Engine::GameObject& weaponsPage =
            SlotsPage(pages, "WeaponsPage", WeaponSlotSize.X, WeaponSlotSize.Y, 2);
        // Four cells of 210 with three gaps of 24 come to 912, inside the panel's 920. Two rows
        // with one gap come to 444, inside the armour height of 480.
        Engine::GameObject& armorPage = SlotsPage(pages, "ArmorPage", ArmorSlotSize.X, ArmorSlotSize.Y, 4);
        PlayerWindowTab& weapons =
            BuildTab(kit, tabs, weaponsPage, -220, WeaponsTabKey,
                     TutorialTargetType::PlayerEquipmentWeaponTab, WeaponsPageHeight, WeaponSlot(catalog));
        PlayerWindowTab& armor =
            BuildTab(kit, tabs, armorPage, 220, ArmorTabKey, TutorialTargetType::PlayerEquipmentArmorTab,
                     ArmorPageHeight, ArmorSlot(catalog));
        // The bar was created before the tab buttons, so it is moved to the last place in the row
        // once they exist. Doing this earlier would leave it ahead of the tabs added afterwards.
        selector.SetSiblingIndex(static_cast<int>(tabs.Children().size()) - 1);

        // Built under the window's root and not the frame, so the catcher covers the root's full
        // area, beyond the frame's edges.
        PlayerWindowPopupController& popup = BuildPopup(kit, *framed.Root);
        auto& controller = frame.AddComponent<PlayerWindowTabController>();
        PlayerWindowTabController::Parts tabParts;
        tabParts.WeaponsTab = &weapons;
        tabParts.ArmorTab = &armor;
        tabParts.Popup = &popup;
        tabParts.Selector = &selector.Transform();
        tabParts.Content = &content.Transform();
        // One slot is made per entry, in this order, so the right hand's slot comes first on the
        // weapons page.
        tabParts.WeaponsHandSides = {DirectionType::Right, DirectionType::Left};
        for (CardBodyType part : BodyParts)
            tabParts.ArmorsBodyTypes.emplace_back(part);
        // Must follow the placing of the selector, whose position is recorded inside this call.
        // The slots do not exist yet; they are made when the controller's Initialize runs.
        controller.SetParts(std::move(tabParts));
        parts.TabController = &controller;
        // The window component was put on the root by BuildFramed and gets its parts last, when
        // each reference it needs has been filled in.
        framed.Root->GetComponent<PlayerWindow>()->SetParts(std::move(parts));
        return *framed.Root;
    };
}

} // namespace Cindervault::UI
