/*
 * Builds the object trees of the HUD's panels in code: pictures, labels, buttons, drop zones,
 * tutorial marks and the component that drives each panel. Each method returns a function that
 * creates one panel under a given parent and returns its root. These functions hold the catalog's
 * pointer, so the catalog has to outlive them. The usual order is children first, then MakeRoot,
 * then SetView or SetParts with pointers to those children. Positions count from the anchor, with
 * Y growing downwards.
 */
#include "game/hud/HudTemplates.h"

#include "engine/assets/AssetCatalog.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/battle/effects/AnimationTarget.h"
#include "game/battle/zones/DropZoneBattleCards.h"
#include "game/battle/zones/DropZonePlayerController.h"
#include "game/battle/zones/DropZoneTemplate.h"
#include "game/hud/BattleCardsPanel.h"
#include "game/hud/BottomCardsPanel.h"
#include "game/hud/ComboPanel.h"
#include "game/hud/DebuffPanel.h"
#include "game/hud/DebuffPanelItem.h"
#include "game/hud/NextMovePanel.h"
#include "game/hud/QuestPanel.h"
#include "game/hud/TopPlayerPanel.h"
#include "game/hud/TopResourcesPanel.h"
#include "game/hud/UltimatePanel.h"
#include "game/ui/FadeAnimation.h"
#include "game/ui/LocalizedTextLabel.h"
#include "game/ui/LockedButton.h"
#include "game/ui/UiArt.h"
#include "game/ui/kit/WindowKit.h"
#include "game/ui/tutorial/TutorialLockedUI.h"
#include "game/ui/tutorial/TutorialTargetRectTransform.h"

#include <string_view>
#include <tuple>

namespace Cindervault::UI
{

namespace
{

using GlobalEnums::PanelType;

constexpr Engine::Color TextColor{0.96f, 0.92f, 0.84f, 1};
constexpr Engine::Color ManaColor{0.55f, 0.75f, 1.0f, 1};
constexpr Engine::Color EnergyColor{1.0f, 0.85f, 0.35f, 1};
// MakeRoot passes this twice, so panels fade in and out at the same pace.
constexpr float PanelFade = 0.2f;
constexpr float DebuffRowHeight = 124;
// Exactly four rows: 4 × 124 = 496. The fifth row is the first that makes the panel show its
// arrow.
constexpr float DebuffViewHeight = 4 * DebuffRowHeight;
// The inventory strip: its height, the window of its card row and the cards' size there.
constexpr float BottomPanelHeight = 460;
// Leaves 30 on either side of the 1080 wide strip. The scroll zones work out their places from
// this width as well.
constexpr float BottomViewportWidth = 1020;
constexpr float BottomRowHeight = 290;
// A card 400 high, the height the battle panel reckons with, comes out at 248 here and fits the
// 290 of the row.
constexpr float BottomCardScale = 0.62f;
constexpr float BottomCardSpacing = 14;

// The panels share the windows' label and picture helpers; a panel pivots on its own anchor.
Engine::Text& AddText(Engine::GameObject& object, float size, Engine::FontStyle style, Engine::Color color,
                      Engine::TextAlignment alignment = Engine::TextAlignment::Center)
{
    return WindowKit::AddText(object, size, style, color, alignment);
}

// Pictures take no taps unless asked to, so decoration does not cover the button beneath it. A
// picture that serves as a button's face here passes true.
Engine::Image& AddImage(Engine::GameObject& object, Engine::AssetCatalog* catalog, const char* key,
                        Engine::Color fallback, bool raycast = false)
{
    return WindowKit(catalog).AddImage(object, key, fallback, raycast);
}

// The anchor is passed twice because it is the pivot as well. With {1, 0} and a position of {-24,
// 430}, the object's own top right corner lies 24 to the left of its parent's top right corner and
// 430 below it. Objects that must be placed by their middle set the pivot again afterwards.
Engine::GameObject& Place(Engine::GameObject& parent, const char* name, Engine::Vec2 anchor,
                          Engine::Vec2 size, Engine::Vec2 position)
{
    return WindowKit::Place(parent, name, anchor, anchor, size, position);
}

// Gives a root its canvas group, its panel component and its fade. The group comes first because
// the panel and the fade both work on it. Call this once per root, as a second call would add
// another group and another panel.
template <typename Panel> Panel& MakeRoot(Engine::GameObject& root, PanelType type)
{
    auto& group = root.AddComponent<Engine::CanvasGroup>();
    auto& panel = root.AddComponent<Panel>();
    panel.PanelType = type;
    panel.SetCanvasGroup(&group);
    panel.SetAnimation(&root.AddComponent<FadeAnimation>(&group, PanelFade, PanelFade));
    return panel;
}

// One gain line: the attribute's glyph, then the running "+N unit" total.
Engine::Text& GainLine(Engine::GameObject& parent, Engine::AssetCatalog* catalog, const char* name,
                       const char* icon, Engine::Color color, float y)
{
    Engine::GameObject& line = Place(parent, name, {0, 0}, {320, 84}, {18, y});
    Place(line, "Icon", {0, 0.5f}, {76, 76}, {0, 0}).AddComponent<Engine::Image>();
    // The picture is reached as the line's last child, which is the icon placed just above.
    // Another child created between the two statements would be taken for the icon.
    UiArt::Apply(*line.Children().back()->GetComponent<Engine::Image>(), catalog, icon, color);
    Engine::GameObject& label = Place(line, "Text", {0, 0.5f}, {230, 84}, {90, 0});
    auto& text = AddText(label, 48, Engine::FontStyle::Bold, color, Engine::TextAlignment::Left);
    text.SetWrap(false);
    // The text may shrink from 48 down to 28 to stay within its width. Wrapping is off so that a
    // long total gets smaller and does not break into a second line. The same pair of calls serves
    // the other one-line labels below.
    text.SetAutoSize(true, 28, 48);
    return text;
}

// The row and its content are two objects because two things move them: the panel's layout sets
// the row's own position, while the slide shifts only the content inside it. With one object the
// two would overwrite each other.
DebuffPanelItem& DebuffRow(Engine::GameObject& content, Engine::AssetCatalog* catalog)
{
    // The row is 8 lower than its step: 116 high at every 124, which leaves a gap of 8 between
    // neighbours.
    Engine::GameObject& row = Place(content, "DebuffItem", {0, 0}, {300, DebuffRowHeight - 8}, {0, 0});
    row.AddComponent<Tutorial::TutorialTargetRectTransform>(Tutorial::TutorialTargetType::DebuffItem);
    auto& group = row.AddComponent<Engine::CanvasGroup>();
    Engine::GameObject& body = row.CreateChild("Content");
    body.Transform().Stretch();
    // This one picture catches the taps, is the button's graphic and is also what the tutorial
    // lock is given below.
    auto& back = AddImage(body, catalog, HudTemplates::InnerSprite, {0.16f, 0.08f, 0.09f, 0.92f}, true);
    auto& button = body.AddComponent<Engine::Button>();
    button.SetTargetGraphic(&back);
    Engine::GameObject& icon = Place(body, "Icon", {0, 0.5f}, {92, 92}, {12, 0});
    auto& iconImage = AddImage(icon, catalog, "icon_ui_death", {0.7f, 0.15f, 0.15f, 1});
    Engine::GameObject& timer = Place(body, "Turns", {0, 0.5f}, {180, 92}, {112, 0});
    auto& timerText = AddText(timer, 40, Engine::FontStyle::Bold, TextColor, Engine::TextAlignment::Left);
    timerText.SetWrap(false);
    timerText.SetAutoSize(true, 22, 40);

    // The long boss branch teaches the debuff rows before they answer a tap.
    Tutorial::TutorialLockedUI::Settings lock;
    lock.TargetTutorial = Tutorial::TutorialType::BossLongTutorial;
    lock.TargetFlowPoint = Tutorial::TutorialFlowPoint::UnlockDebuffItem;
    lock.Images = {&back};
    row.AddComponent<Tutorial::TutorialLockedUI>().Configure(lock);
    auto& item = row.AddComponent<DebuffPanelItem>();
    // SetView reads the content's X as its resting place, so it comes after the body has been
    // stretched. The parts go in by position, in the order of DebuffPanelItem::View.
    item.SetView({&group, &body, &iconImage, &timerText, &button});
    // Replaces the row's default slide from the right: the list stands at the left edge, so its
    // rows come in from 280 further left.
    item.SetSlide(0.25f, -280);
    return item;
}

// A vital's bar: its glyph, the fill that follows the value and the "current/maximum" text over it.
UISlider& VitalBar(Engine::GameObject& parent, Engine::AssetCatalog* catalog, const char* name,
                   const char* fill, const char* icon, Engine::Color colour, float y)
{
    // The three vitals differ only in Y. They stand at 34, 98 and 162, a step of 64, so bars 52
    // high have 12 between them.
    Engine::GameObject& bar = Place(parent, name, {0, 0}, {430, 52}, {300, y});
    AddImage(bar, catalog, HudTemplates::BarBackSprite, {0.08f, 0.06f, 0.06f, 1});
    // The stretched area follows the bar's size, and the fill inside it is the part the slider
    // drives.
    Engine::GameObject& fillArea = Place(bar, "FillArea", {0, 0}, {430, 52}, {0, 0});
    fillArea.Transform().Stretch();
    Engine::GameObject& fillObject = fillArea.CreateChild("Fill");
    fillObject.Transform().Stretch();
    AddImage(fillObject, catalog, fill, colour);
    auto& slider = bar.AddComponent<Engine::Slider>();
    slider.SetFillRect(&fillObject.Transform());
    // The bar only displays a value, so it must not be dragged.
    slider.SetInteractable(false);
    // The glyph hangs over the bar's left end: 64 wide from -36, it has 36 outside the bar and 28
    // inside.
    Engine::GameObject& glyph = Place(bar, "Icon", {0, 0.5f}, {64, 64}, {-36, 0});
    AddImage(glyph, catalog, icon, colour);
    Engine::GameObject& label = Place(bar, "Text", {0.5f, 0.5f}, {380, 52}, {0, 0});
    auto& text = AddText(label, 34, Engine::FontStyle::Bold, TextColor);
    text.SetWrap(false);
    text.SetAutoSize(true, 20, 34);
    return bar.AddComponent<UISlider>(slider, &text);
}

// A dot over a button's corner that says something waits behind it.
Engine::GameObject& Dot(Engine::GameObject& parent, Engine::AssetCatalog* catalog)
{
    Engine::GameObject& dot = Place(parent, "Notification", {1, 0}, {34, 34}, {4, -4});
    AddImage(dot, catalog, "ui_notification_dot", {0.95f, 0.2f, 0.15f, 1});
    // Off from the start; whoever keeps the returned object turns it on when there is something to
    // tell.
    dot.SetActive(false);
    return dot;
}

// The round back takes the taps and the glyph on it lets them through. The glyph is 0.6 of the
// button, so a button of 96 gets a glyph of 57.6.
Engine::Button& RoundButton(Engine::GameObject& parent, Engine::AssetCatalog* catalog, const char* name,
                            const char* icon, Engine::Vec2 anchor, Engine::Vec2 position, float size)
{
    Engine::GameObject& object = Place(parent, name, anchor, {size, size}, position);
    auto& back = AddImage(object, catalog, "ui_button_round_normal", {0.3f, 0.12f, 0.1f, 1}, true);
    auto& button = object.AddComponent<Engine::Button>();
    button.SetTargetGraphic(&back);
    Engine::GameObject& glyph = Place(object, "Icon", {0.5f, 0.5f}, {size * 0.6f, size * 0.6f}, {0, 0});
    AddImage(glyph, catalog, icon, TextColor);
    return button;
}

// The gold and crystal counters, each with its plus button, in a column.
// The gold and crystal counters. With `spots`, their icons are where the flying coins and crystals land;
// only the hero's own strip has them, so the effects never aim at a panel that is away.
TopPlayerResourceBars& ResourceColumn(Engine::GameObject& parent, Engine::AssetCatalog* catalog,
                                      const HudSettings& settings, Engine::Vec2 position, bool spots = false)
{
    using GameLogic::Effects::AnimationTargetType;
    // Two rows of 58 at 0 and 70 leave 12 between them and end at 128, just inside the column's
    // 130.
    Engine::GameObject& column = Place(parent, "ResourceBars", {0, 0}, {300, 130}, position);
    // A row yields two things: its label is returned, and its plus button comes back through the
    // last parameter.
    auto counter = [&](const char* name, const char* icon, float y, Engine::Button*& plus) -> Engine::Text&
    {
        Engine::GameObject& row = Place(column, name, {0, 0}, {300, 58}, {0, y});
        AddImage(row, catalog, HudTemplates::InnerSprite, {0.1f, 0.07f, 0.06f, 0.85f});
        Engine::GameObject& glyph = Place(row, "Icon", {0, 0.5f}, {52, 52}, {4, 0});
        AddImage(glyph, catalog, icon, {1, 0.85f, 0.3f, 1});
        // The row's name decides the target: "Gold" is the gold bar and any other name the
        // crystals. It is wrapped in a string_view because comparing two plain character pointers
        // would compare addresses, not letters. Renaming the gold row means changing this test
        // too.
        if (spots)
            glyph.AddComponent<GameLogic::Effects::AnimationTarget>(std::string_view(name) == "Gold"
                                                                        ? AnimationTargetType::GoldBar
                                                                        : AnimationTargetType::CrystalsBar);
        Engine::GameObject& label = Place(row, "Text", {0, 0.5f}, {170, 58}, {62, 0});
        auto& text = AddText(label, 36, Engine::FontStyle::Bold, TextColor, Engine::TextAlignment::Left);
        text.SetWrap(false);
        text.SetAutoSize(true, 20, 36);
        Engine::GameObject& plusObject = Place(row, "Plus", {1, 0.5f}, {54, 54}, {-2, 0});
        auto& plusImage =
            AddImage(plusObject, catalog, "ui_button_plus_normal", {0.3f, 0.6f, 0.25f, 1}, true);
        plus = &plusObject.AddComponent<Engine::Button>();
        plus->SetTargetGraphic(&plusImage);
        return text;
    };
    Engine::Button* goldPlus = nullptr;
    Engine::Button* crystalsPlus = nullptr;
    Engine::Text& gold = counter("Gold", "icon_price_Gold", 0, goldPlus);
    Engine::Text& crystals = counter("Crystals", "icon_price_Crystals", 70, crystalsPlus);
    auto& bars = column.AddComponent<TopPlayerResourceBars>();
    // Filled by position: both labels first, then both buttons, gold before crystals each time.
    // Labels or buttons swapped among themselves would still compile.
    bars.SetParts({&gold, &crystals, goldPlus, crystalsPlus});
    bars.SetAnimDuration(settings.ResourceAnimDuration);
    return bars;
}

// The banner's shared face: a title, a description and a close button on the look's own object.
QuestPanelState::Parts BannerFace(Engine::GameObject& look, Engine::AssetCatalog* catalog, float textWidth)
{
    // The title runs from 22 to 78 and the description starts at 82. The width is the caller's
    // choice: 760 ends at 790 in a banner 900 wide, short of the close button that starts at 820.
    Engine::GameObject& title = Place(look, "Title", {0, 0}, {textWidth, 56}, {30, 22});
    auto& titleText =
        AddText(title, 40, Engine::FontStyle::Bold, {1.0f, 0.85f, 0.45f, 1}, Engine::TextAlignment::Left);
    titleText.SetWrap(false);
    titleText.SetAutoSize(true, 24, 40);
    Engine::GameObject& desc = Place(look, "Description", {0, 0}, {textWidth, 90}, {30, 82});
    auto& descText = AddText(desc, 30, Engine::FontStyle::Regular, TextColor, Engine::TextAlignment::Left);
    descText.SetAutoSize(true, 18, 30);
    Engine::Button& close = RoundButton(look, catalog, "Close", "icon_ui_close", {1, 0}, {-16, 16}, 64);
    // Pointers to components that the look's object tree owns; the state that receives them sits
    // on the same look.
    return {&titleText, &descText, &close};
}

} // namespace

Utils::ObjectTemplate HudTemplates::NextMovePanel(Engine::AssetCatalog* catalog,
                                                  const HudSettings& /*settings*/)
{
    return [catalog](Engine::GameObject& parent) -> Engine::GameObject&
    {
        // Right edge under the hero's strip, out of the way of the monster card in the middle.
        Engine::GameObject& root = Place(parent, GlobalEnums::ToString(PanelType::NextMovePanel).c_str(),
                                         {1, 0}, {360, 220}, {-24, 430});
        AddImage(root, catalog, PanelSprite, {0.12f, 0.09f, 0.08f, 0.9f});
        // Two lines of 84 at 18 and 114 leave 12 between them and end at 198, inside the panel's
        // 220.
        Engine::Text& mana = GainLine(root, catalog, "Mana", ManaIcon, ManaColor, 18);
        Engine::Text& energy = GainLine(root, catalog, "Energy", EnergyIcon, EnergyColor, 114);
        auto& panel = MakeRoot<UI::NextMovePanel>(root, PanelType::NextMovePanel);
        panel.SetView(mana, energy);
        return root;
    };
}

Utils::ObjectTemplate HudTemplates::DebuffPanel(Engine::AssetCatalog* catalog,
                                                const HudSettings& /*settings*/)
{
    return [catalog](Engine::GameObject& parent) -> Engine::GameObject&
    {
        // The root is 60 taller than the view of the rows: the content starts 12 down, which
        // leaves 48 beneath it.
        Engine::GameObject& root = Place(parent, GlobalEnums::ToString(PanelType::DebuffPanel).c_str(),
                                         {0, 0}, {324, DebuffViewHeight + 60}, {20, 430});
        Engine::GameObject& content = Place(root, "Content", {0, 0}, {300, DebuffViewHeight}, {12, 12});
        Engine::GameObject& more = Place(root, "MoreBelow", {0.5f, 1}, {64, 40}, {0, -6});
        AddImage(more, catalog, "ui_arrow_normal", {0.9f, 0.75f, 0.4f, 1});
        more.Transform().SetRotation(180);
        // Hidden until the panel's layout finds more rows than the view can hold.
        more.SetActive(false);
        auto& panel = MakeRoot<UI::DebuffPanel>(root, PanelType::DebuffPanel);
        // This function is kept by the panel and builds rows long after the template has returned.
        // It therefore captures the catalog's pointer by value; a reference to anything local here
        // would be dead by then.
        panel.SetView(content, more, DebuffViewHeight, DebuffRowHeight,
                      [catalog](Engine::GameObject& parentContent) -> DebuffPanelItem&
                      { return DebuffRow(parentContent, catalog); });
        return root;
    };
}

Utils::ObjectTemplate HudTemplates::UltimatePanel(Engine::AssetCatalog* catalog,
                                                  const HudSettings& /*settings*/)
{
    return [catalog](Engine::GameObject& parent) -> Engine::GameObject&
    {
        // Above the cards on the right, where the thumb rests.
        Engine::GameObject& root = Place(parent, GlobalEnums::ToString(PanelType::UltimatePanel).c_str(),
                                         {1, 1}, {240, 300}, {-24, -760});
        // Later children lie over earlier ones, so the glow is made before the button to shine
        // from behind it.
        Engine::GameObject& glow = Place(root, "Glow", {0.5f, 0}, {240, 240}, {0, 0});
        AddImage(glow, catalog, "ui_slot_highlight", {1.0f, 0.7f, 0.2f, 0.6f});
        root.AddComponent<Tutorial::TutorialTargetRectTransform>(Tutorial::TutorialTargetType::UltimatePanel);
        Engine::GameObject& buttonObject = Place(root, "UltimateButton", {0.5f, 0}, {200, 200}, {0, 20});
        buttonObject.AddComponent<Tutorial::TutorialTargetRectTransform>(
            Tutorial::TutorialTargetType::UltimateBaseButton);
        auto& buttonImage =
            AddImage(buttonObject, catalog, "ui_button_round_normal", {0.3f, 0.12f, 0.1f, 1}, true);
        auto& button = buttonObject.AddComponent<Engine::Button>();
        button.SetTargetGraphic(&buttonImage);
        // The long boss branch teaches the ultimate before it answers a tap.
        Tutorial::TutorialLockedUI::Settings lock;
        lock.TargetTutorial = Tutorial::TutorialType::BossLongTutorial;
        lock.TargetFlowPoint = Tutorial::TutorialFlowPoint::UnlockUltimate;
        // The lock is handed the button's picture, the one that takes the taps; the icon on top
        // takes none.
        lock.Images = {&buttonImage};
        buttonObject.AddComponent<Tutorial::TutorialLockedUI>().Configure(lock);
        Engine::GameObject& icon = Place(buttonObject, "Icon", {0.5f, 0.5f}, {120, 120}, {0, 0});
        AddImage(icon, catalog, UltimateIcon, {1.0f, 0.6f, 0.2f, 1});

        Engine::GameObject& bar = Place(root, "Bar", {0.5f, 1}, {220, 40}, {0, -20});
        AddImage(bar, catalog, BarBackSprite, {0.08f, 0.06f, 0.06f, 1});
        // Makes one fill stretched over the bar. The Filled type with a horizontal method lets the
        // panel show a fraction of the picture through its fill amount without resizing the
        // object. The two fills differ only in name and alpha.
        auto fill = [&](const char* name, float alpha) -> Engine::Image&
        {
            Engine::GameObject& object = bar.CreateChild(name);
            object.Transform().Stretch();
            auto& image = AddImage(object, catalog, UltimateFillSprite, {1.0f, 0.55f, 0.15f, alpha});
            image.SetType(Engine::Image::ImageType::Filled);
            image.SetFillMethod(Engine::Image::FillMethod::Horizontal);
            return image;
        };
        // Made first, so it lies under the main fill. Only the stretch where it reaches beyond the
        // main one can be seen by itself, at half strength.
        Engine::Image& additional = fill("FillAdditional", 0.5f);
        Engine::Image& main = fill("Fill", 1);

        Engine::GameObject& label = Place(root, "Ready", {0.5f, 1}, {240, 50}, {0, -64});
        // The localised label sits on the text's own object and gives it its words by key, so no
        // wording is set here.
        AddText(label, 38, Engine::FontStyle::Bold, {1.0f, 0.85f, 0.4f, 1})
            .Object()
            .AddComponent<LocalizedTextLabel>("label_ultimate_ready");

        auto& panel = MakeRoot<UI::UltimatePanel>(root, PanelType::UltimatePanel);
        // The main fill goes in before the additional one, the reverse of the order in which they
        // were made. Both are images, so a swap would compile and show the wrong one.
        panel.SetView({&button, &main, &additional, &glow, &label});
        return root;
    };
}

Utils::ObjectTemplate HudTemplates::TopPlayerPanel(Engine::AssetCatalog* catalog, const HudSettings& settings)
{
    // The settings are captured as a copy because HudCatalogue::Register hands over a local that
    // is gone by the time the template runs.
    return [catalog, settings](Engine::GameObject& parent) -> Engine::GameObject&
    {
        Engine::GameObject& root = Place(parent, GlobalEnums::ToString(PanelType::TopPlayerPanel).c_str(),
                                         {0.5f, 0}, {1080, 300}, {0, 0});
        AddImage(root, catalog, "ui_hud_strip", {0.12f, 0.09f, 0.08f, 0.94f});

        // The portrait is the hero's drop zone's face; a tap on it belongs to the zone, not to this panel.
        Engine::GameObject& bars = Place(root, "ProgressBars", {0, 0}, {1080, 300}, {0, 0});
        Engine::GameObject& portrait = Place(bars, "Portrait", {0, 0}, {220, 220}, {28, 24});
        auto& portraitBack = AddImage(portrait, catalog, "ui_portrait_frame", {0.3f, 0.22f, 0.16f, 1}, true);
        auto& playerButton = portrait.AddComponent<Engine::Button>();
        playerButton.SetTargetGraphic(&portraitBack);
        Engine::GameObject& classObject = Place(portrait, "Class", {0.5f, 0.5f}, {188, 188}, {0, 0});
        auto& classImage = classObject.AddComponent<Engine::Image>();
        // Same place and size as the class picture but made after it, so the red tint lies over
        // the face. The progress component gets this image along with the two hit times.
        Engine::GameObject& hitObject = Place(portrait, "Hit", {0.5f, 0.5f}, {188, 188}, {0, 0});
        auto& hitImage = hitObject.AddComponent<Engine::Image>();
        hitImage.SetColor({1.0f, 0.2f, 0.15f, 0.8f});
        Engine::GameObject& notification = Dot(portrait, catalog);

        Engine::GameObject& badge = Place(portrait, "Level", {0, 1}, {84, 84}, {-10, 10});
        AddImage(badge, catalog, "ui_badge_level", {0.5f, 0.35f, 0.1f, 1});
        // AddText puts the text on an object made in the same statement; the badge's picture and
        // its number need separate objects because the number has its own box.
        auto& levelText = AddText(Place(badge, "Text", {0.5f, 0.5f}, {80, 60}, {0, 0}), 40,
                                  Engine::FontStyle::Bold, TextColor);
        levelText.SetWrap(false);
        levelText.SetAutoSize(true, 22, 40);
        Engine::GameObject& exp = Place(bars, "Experience", {0, 0}, {430, 22}, {300, 228});
        AddImage(exp, catalog, BarBackSprite, {0.08f, 0.06f, 0.06f, 1});
        Engine::GameObject& expFill = exp.CreateChild("Fill");
        expFill.Transform().Stretch();
        auto& expImage = AddImage(expFill, catalog, "ui_bar_fill_experience", {0.55f, 0.85f, 0.35f, 1});
        expImage.SetType(Engine::Image::ImageType::Filled);
        expImage.SetFillMethod(Engine::Image::FillMethod::Horizontal);
        // Empty until the progress component sets it, so a new panel does not show a full bar.
        expImage.SetFillAmount(0);

        UISlider& hp = VitalBar(bars, catalog, "Health", "ui_bar_fill_health", "icon_ui_health",
                                {0.9f, 0.3f, 0.28f, 1}, 34);
        UISlider& mp = VitalBar(bars, catalog, "Mana", "ui_bar_fill_mana", ManaIcon, ManaColor, 98);
        UISlider& ep = VitalBar(bars, catalog, "Energy", "ui_bar_fill_energy", EnergyIcon, EnergyColor, 162);
        // What the tutorials point at: the hero's face and the three vitals.
        portrait.AddComponent<Tutorial::TutorialTargetRectTransform>(
            Tutorial::TutorialTargetType::PlayerIcon);
        // Potions, healing spells and equipment are dropped on the hero; a tap opens the hero's sheet.
        auto& heroZone = GameLogic::DropZonePlayerController::Build(portrait, &playerButton);
        // Nothing is dropped on the hero before the first battle teaches it.
        Tutorial::TutorialLockedUI::Settings heroLock;
        heroLock.TargetTutorial = Tutorial::TutorialType::FirstBattleTutorial;
        heroLock.TargetFlowPoint = Tutorial::TutorialFlowPoint::UnlockPlayerZone;
        // The zone gets a canvas group of its own for the lock to work on. That covers the whole
        // zone, where a list of pictures or buttons would name only single parts.
        heroLock.CanvasGroups = {&heroZone.Object().AddComponent<Engine::CanvasGroup>()};
        heroZone.Object().AddComponent<Tutorial::TutorialLockedUI>().Configure(heroLock);
        hp.Object().AddComponent<Tutorial::TutorialTargetRectTransform>(Tutorial::TutorialTargetType::HpBar);
        mp.Object().AddComponent<Tutorial::TutorialTargetRectTransform>(Tutorial::TutorialTargetType::MpBar);
        ep.Object().AddComponent<Tutorial::TutorialTargetRectTransform>(Tutorial::TutorialTargetType::EpBar);
        // Where the effects aimed at the hero and the experience gains land.
        portrait.AddComponent<GameLogic::Effects::AnimationTarget>(
            GameLogic::Effects::AnimationTargetType::TopPanelPlayerIcon);
        exp.AddComponent<GameLogic::Effects::AnimationTarget>(
            GameLogic::Effects::AnimationTargetType::ExpBar);
        auto& progress = bars.AddComponent<TopPlayerProgressBars>();
        // Filled by position. The class and hit images share a type, as do the three vitals in the
        // order health, mana, energy, so the compiler would not catch a mix-up.
        progress.SetParts({&classImage, &hitImage, &levelText, &expImage, &hp, &mp, &ep, &notification});
        progress.SetTimes(settings.HitStartTime, settings.HitEndTime, settings.ExpProgressChangeTime);

        TopPlayerResourceBars& resources = ResourceColumn(root, catalog, settings, {760, 24}, true);

        Engine::GameObject& buttonsObject = Place(root, "Buttons", {0, 0}, {300, 100}, {760, 168});
        TopPlayerButtons::Parts buttonParts;
        buttonParts.Buttons[TopPlayerPanelButtonType::Player] = &playerButton;
        // The plus buttons live in the resource column but are entered here with the strip's other
        // buttons. The column therefore has to be built before this point.
        buttonParts.Buttons[TopPlayerPanelButtonType::GoldPlus] = resources.GetParts().GoldPlusButton;
        buttonParts.Buttons[TopPlayerPanelButtonType::CrystalsPlus] = resources.GetParts().CrystalsPlusButton;
        const std::pair<TopPlayerPanelButtonType, const char*> round[] = {
            {TopPlayerPanelButtonType::Diary, "icon_ui_diary"},
            {TopPlayerPanelButtonType::Shop, "icon_ui_shop"},
            {TopPlayerPanelButtonType::Settings, "icon_ui_settings"}};
        // A button of 96 and a gap of 8 make a step of 104, so the three stand at 0, 104 and 208
        // in the order of the list above.
        float x = 0;
        for (const auto& [type, icon] : round)
        {
            Engine::Button& button = RoundButton(buttonsObject, catalog, GlobalEnums::ToString(type).c_str(),
                                                 icon, {0, 0}, {x, 0}, 96);
            buttonParts.Buttons[type] = &button;
            // The dot is a child of its button, so it moves and hides with it, and it is filed
            // under the same type as the button.
            buttonParts.Notifications[type] = &Dot(button.Object(), catalog);
            x += 104;
        }
        // Under the strip's middle edge, where a thumb reaches it; only the panel-open buttons ask for it.
        buttonParts.HidePanelButton =
            &RoundButton(root, catalog, "HideButton", "icon_ui_close", {0.5f, 1}, {0, 40}, 72);
        auto& buttons = buttonsObject.AddComponent<TopPlayerButtons>();
        // The parts are moved out here, so each button and dot must have been entered before this
        // line.
        buttons.SetParts(std::move(buttonParts));

        auto& panel = MakeRoot<UI::TopPlayerPanel>(root, PanelType::TopPlayerPanel);
        panel.SetParts(progress, resources, buttons);
        return root;
    };
}

Utils::ObjectTemplate HudTemplates::TopResourcesPanel(Engine::AssetCatalog* catalog,
                                                      const HudSettings& settings)
{
    return [catalog, settings](Engine::GameObject& parent) -> Engine::GameObject&
    {
        Engine::GameObject& root = Place(parent, GlobalEnums::ToString(PanelType::TopResourcesPanel).c_str(),
                                         {1, 0}, {340, 160}, {-20, 20});
        AddImage(root, catalog, PanelSprite, {0.12f, 0.09f, 0.08f, 0.9f});
        // Without the last argument the icons get no landing spots. The column is 300 by 130 in a
        // panel of 340 by 160, which leaves 20 at either side.
        TopPlayerResourceBars& resources = ResourceColumn(root, catalog, settings, {20, 14});
        auto& panel = MakeRoot<UI::TopResourcesPanel>(root, PanelType::TopResourcesPanel);
        panel.SetParts(resources);
        return root;
    };
}

Utils::ObjectTemplate HudTemplates::ComboPanel(Engine::AssetCatalog* catalog, const HudSettings& settings)
{
    return [catalog, settings](Engine::GameObject& parent) -> Engine::GameObject&
    {
        // Centred under the hero's strip, above the monster card, clear of the side panels.
        Engine::GameObject& root = Place(parent, GlobalEnums::ToString(PanelType::ComboPanel).c_str(),
                                         {0.5f, 0}, {260, 230}, {0, 300});
        // Glow, effect and count overlap; they are made in this order so that the number ends up
        // in front.
        Engine::GameObject& glow = Place(root, "Glow", {0.5f, 0}, {220, 150}, {0, 0});
        auto& glowImage = AddImage(glow, catalog, "ui_slot_highlight", {1.0f, 0.7f, 0.2f, 0.55f});
        Engine::GameObject& effect = Place(root, "Effect", {0.5f, 0}, {240, 160}, {0, -6});
        AddImage(effect, catalog, "icon_ui_combo", {1.0f, 0.8f, 0.3f, 0.5f});
        // Stays off until ComboPanel meets a new tier and switches it on.
        effect.SetActive(false);
        // The pivot is the top centre, like the anchor, so the count's pulse spreads it evenly to
        // both sides while its top edge stays where it is.
        Engine::GameObject& count = Place(root, "Count", {0.5f, 0}, {240, 120}, {0, 14});
        auto& countText = AddText(count, 92, Engine::FontStyle::Bold, {1.0f, 0.85f, 0.35f, 1});
        countText.SetWrap(false);
        countText.SetAutoSize(true, 40, 92);
        Engine::GameObject& value = Place(root, "Value", {0.5f, 0}, {240, 56}, {0, 136});
        auto& valueText = AddText(value, 42, Engine::FontStyle::Bold, TextColor);
        valueText.SetWrap(false);
        Engine::GameObject& bar = Place(root, "Time", {0.5f, 0}, {220, 20}, {0, 200});
        AddImage(bar, catalog, BarBackSprite, {0.08f, 0.06f, 0.06f, 1});
        Engine::GameObject& fill = bar.CreateChild("Fill");
        fill.Transform().Stretch();
        auto& fillImage = AddImage(fill, catalog, UltimateFillSprite, {1.0f, 0.55f, 0.15f, 1});
        // ComboPanel drives the time left through the fill amount, which needs the Filled type;
        // the fill object keeps its stretched size throughout.
        fillImage.SetType(Engine::Image::ImageType::Filled);
        fillImage.SetFillMethod(Engine::Image::FillMethod::Horizontal);

        auto& panel = MakeRoot<UI::ComboPanel>(root, PanelType::ComboPanel);
        // In the order of ComboPanel::Parts: both texts, the glow, the time bar, the effect. Glow
        // and time bar are both images, so swapping them would compile and then colour the wrong
        // one.
        panel.SetParts({&countText, &valueText, &glowImage, &fillImage, &effect});
        // Five floats in the order of ComboPanel::Tuning. The value's change time comes before its
        // upscale time, and the compiler cannot tell the two apart.
        panel.SetTuning({settings.ComboCountUpscaleValue, settings.ComboCountUpscaleTime,
                         settings.ComboValueUpscaleValue, settings.ComboValueChangeTime,
                         settings.ComboValueUpscaleTime});
        return root;
    };
}

Utils::ObjectTemplate HudTemplates::QuestPanel(Engine::AssetCatalog* catalog, const HudSettings& settings)
{
    return [catalog, settings](Engine::GameObject& parent) -> Engine::GameObject&
    {
        // Hidden above the top edge; it slides down to its resting place.
        constexpr Engine::Vec2 Size{900, 250};
        // The start is at -250 - 40 = -290, so the banner's lower edge waits 40 above its parent's
        // top edge and nothing of it shows.
        Engine::GameObject& root = Place(parent, "QuestPanel", {0.5f, 0}, Size, {0, -Size.Y - 40});
        AddImage(root, catalog, PanelSprite, {0.12f, 0.09f, 0.08f, 0.95f});
        Engine::GameObject& icon = Place(root, "QuestIcon", {0, 0}, {70, 70}, {-20, -20});
        AddImage(icon, catalog, "icon_ui_quest", {1.0f, 0.85f, 0.45f, 1});

        // Makes one of the three faces, each stretched over the whole banner so that they lie on
        // top of one another. It may capture the root by reference because it is used only while
        // this template runs.
        auto look = [&root](const char* name) -> Engine::GameObject&
        {
            Engine::GameObject& object = root.CreateChild(name);
            object.Transform().Stretch();
            return object;
        };

        Engine::GameObject& startedObject = look("Started");
        auto& started = startedObject.AddComponent<QuestStartedState>();
        started.SetStateParts(BannerFace(startedObject, catalog, 760));
        Engine::GameObject& rewards =
            WindowKit::BuildCentredRow(startedObject, "Rewards", {0, 0}, {600, 60}, {30, 176}, 16);
        // The row and the function that fills it are stored together. The function runs later,
        // whenever a reward is needed, and so takes the catalog's pointer by value.
        started.SetRewards(
            rewards,
            [catalog](Engine::GameObject& content) -> QuestRewardItem&
            {
                Engine::GameObject& item = Place(content, "Reward", {0, 0}, {180, 60}, {0, 0});
                Engine::GameObject& iconObject = Place(item, "Icon", {0, 0.5f}, {52, 52}, {0, 0});
                auto& image = AddImage(iconObject, catalog, "icon_price_Gold", {1, 0.85f, 0.3f, 1});
                Engine::GameObject& count = Place(item, "Count", {0, 0.5f}, {120, 56}, {58, 0});
                auto& text =
                    AddText(count, 34, Engine::FontStyle::Bold, TextColor, Engine::TextAlignment::Left);
                text.SetWrap(false);
                return item.AddComponent<QuestRewardItem>(image, text);
            });

        Engine::GameObject& progressObject = look("InProgress");
        auto& inProgress = progressObject.AddComponent<QuestInProgressState>();
        inProgress.SetStateParts(BannerFace(progressObject, catalog, 760));
        // The bar spans 30 to 630 and its text starts at 650. Both are centred on the same height:
        // 184 + 18 and 180 + 22 each give 202.
        Engine::GameObject& bar = Place(progressObject, "Progress", {0, 0}, {600, 36}, {30, 184});
        AddImage(bar, catalog, BarBackSprite, {0.08f, 0.06f, 0.06f, 1});
        Engine::GameObject& fill = bar.CreateChild("Fill");
        fill.Transform().Stretch();
        AddImage(fill, catalog, "ui_bar_fill_experience", {0.55f, 0.85f, 0.35f, 1});
        auto& slider = bar.AddComponent<Engine::Slider>();
        slider.SetFillRect(&fill.Transform());
        // Only shows how far the quest has come; it must not react to a drag.
        slider.SetInteractable(false);
        Engine::GameObject& progressLabel =
            Place(progressObject, "ProgressText", {0, 0}, {220, 44}, {650, 180});
        auto& progressText =
            AddText(progressLabel, 34, Engine::FontStyle::Bold, TextColor, Engine::TextAlignment::Left);
        progressText.SetWrap(false);
        progressText.SetAutoSize(true, 20, 34);
        inProgress.SetProgressParts(progressText, slider, settings.QuestProgressUpdateTime);

        Engine::GameObject& completeObject = look("Complete");
        auto& complete = completeObject.AddComponent<QuestCompleteState>();
        // Narrower than the other two faces to make room for the tick. The text ends at 30 + 640 =
        // 670, which is where the tick begins: 900 - 110 - 120 = 670.
        complete.SetStateParts(BannerFace(completeObject, catalog, 640));
        Engine::GameObject& tick = Place(completeObject, "Tick", {1, 0.5f}, {120, 120}, {-110, 20});
        complete.SetTick(AddImage(tick, catalog, "icon_ui_check", {0.45f, 0.85f, 0.35f, 1}),
                         settings.QuestIconScaleTime);

        // Added directly and not through MakeRoot, so the banner has no panel type and no fade
        // from here. It moves by sliding to the resting place given below, with its own slide and
        // show times.
        auto& panel = root.AddComponent<UI::QuestPanel>();
        panel.SetParts({&started, &inProgress, &complete},
                       {settings.QuestInPosition, settings.QuestSlideTime, settings.QuestShowTime});
        return root;
    };
}

Utils::ObjectTemplate HudTemplates::BattleCardsPanel(Engine::AssetCatalog* catalog,
                                                     const HudSettings& settings)
{
    return [catalog, settings](Engine::GameObject& parent) -> Engine::GameObject&
    {
        // The lower part of the screen: the hand's three slots over the piles and the turn's buttons.
        constexpr float CardScale = 0.78f;
        Engine::GameObject& root = Place(parent, GlobalEnums::ToString(PanelType::BattleCardsPanel).c_str(),
                                         {0.5f, 1}, {1080, 620}, {0, 0});
        // A mark is an object without size; only its position matters. Anchored at the top left,
        // it takes plain panel coordinates, from 0 to 1080 across.
        auto mark = [&root](const char* name, Engine::Vec2 position) -> Engine::RectTransform& {
            return Place(root, name, {0, 0}, {0, 0}, position).Transform();
        };
        // The middle of a card whose top is at 40: a height of 400 shrinks to 312 at a scale of
        // 0.78, half of that is 156, and 40 + 156 = 196.
        const float slotY = 40 + 0.5f * 400 * CardScale;
        GameLogic::DropZoneBattleCards::Positions positions;
        // The slots stand 330 apart around the panel's middle at 540, so their centres are at 210,
        // 540 and 870.
        positions.LeftCardPosition = &mark("LeftSlot", {540 - 330, slotY});
        positions.CenterCardPosition = &mark("CenterSlot", {540, slotY});
        positions.RightCardPosition = &mark("RightSlot", {540 + 330, slotY});
        // Both marks are centred across their piles: the draw pile spans 35 to 185 with its middle
        // at 110, and the discard pile spans 895 to 1045 with its middle at 970. Moving a pile
        // means moving its mark too.
        Engine::RectTransform& drawMark = mark("DrawPileMark", {110, 520});
        Engine::RectTransform& discardMark = mark("DiscardPileMark", {970, 520});
        positions.DrawPilePosition = &drawMark;
        positions.DiscardPilePosition = &discardMark;

        GameLogic::DropZoneController::Settings zoneSettings;
        zoneSettings.DropZoneType = GlobalEnums::DropZoneType::BattleCards;
        // One card for each of the three slots marked above; a change here needs matching slots.
        zoneSettings.MaxCardsAmount = 3;
        zoneSettings.SupportedCardTypes = {GlobalEnums::CardType::Memory};
        zoneSettings.CardScale = {CardScale, CardScale};
        GameLogic::DropZoneLayout layout;
        layout.Name = "BattleCards";
        // The zone reaches 20 beyond the cards above and below: they span 40 to 352 and it spans
        // 20 to 372. It shares CardScale with the cards, so both change together.
        layout.Rect = {30, 20, 1020, 400 * CardScale + 40};
        layout.RowSpacing = -1;
        auto& zone = GameLogic::DropZoneTemplate::Build<GameLogic::DropZoneBattleCards>(
            root, layout, zoneSettings, positions);

        // A pile: a card back with its count, a button over it.
        auto pile = [&](const char* name, Engine::Vec2 position, Engine::Button*& button) -> Engine::Text&
        {
            Engine::GameObject& object = Place(root, name, {0, 0}, {150, 200}, position);
            auto& back = AddImage(object, catalog, "card_back_default", {0.20f, 0.12f, 0.10f, 1}, true);
            // The button is handed back through the reference parameter, since the return value is
            // already taken by the count's label.
            button = &object.AddComponent<Engine::Button>();
            button->SetTargetGraphic(&back);
            Engine::GameObject& badge = Place(object, "Count", {0.5f, 1}, {90, 64}, {0, 18});
            AddImage(badge, catalog, "ui_badge_count", {0.1f, 0.07f, 0.06f, 0.95f});
            auto& count = AddText(Place(badge, "Text", {0.5f, 0.5f}, {86, 60}, {0, 0}), 40,
                                  Engine::FontStyle::Bold, TextColor);
            count.SetWrap(false);
            return count;
        };
        Engine::Button* drawButton = nullptr;
        Engine::Button* discardButton = nullptr;
        Engine::Text& drawText = pile("DrawPile", {35, 400}, drawButton);
        Engine::Text& discardText = pile("DiscardPile", {895, 400}, discardButton);

        // Covers a button with a veil and returns it switched off, for LockedButton to keep. Call
        // it once the button has its label or glyph: the veil is added as the last child and
        // covers only what was made before it.
        auto locked = [&](Engine::GameObject& object) -> Engine::GameObject&
        {
            Engine::GameObject& shade = object.CreateChild("Locked");
            shade.Transform().Stretch();
            // A dark veil over the button: the white picture is only its shape, the colour is the tint.
            AddImage(shade, catalog, "ui_white", Engine::Color::White())
                .SetColor({0.05f, 0.04f, 0.04f, 0.55f});
            shade.SetActive(false);
            return shade;
        };
        WindowKit kit(catalog);
        const auto endTurn = kit.BuildWideButton(root, "EndTurn", kit.Style().ConfirmButton, 440, 420, 130);
        // The caption comes from the localisation key, so the button is built without wording of
        // its own here.
        endTurn.Label->Object().AddComponent<LocalizedTextLabel>("btn_end_turn");
        Engine::GameObject& endTurnObject = endTurn.Button->Object();
        auto& endTurnButton =
            endTurnObject.AddComponent<LockedButton>(endTurn.Button, &locked(endTurnObject));
        Engine::Button& pouch =
            RoundButton(root, catalog, "Pouch", "icon_zone_Pouch", {0, 0}, {215, 430}, 120);
        // LockedButton sits on the same object as the plain button and is given both that button
        // and its veil.
        auto& pouchButton = pouch.Object().AddComponent<LockedButton>(&pouch, &locked(pouch.Object()));
        // The tutorials find the pouch by its locked button, and the turn's buttons by the end-turn button's
        // parent.
        pouch.Object().AddComponent<Tutorial::TutorialTargetRectTransform>(
            Tutorial::TutorialTargetType::Pouch);
        endTurnObject.AddComponent<Tutorial::TutorialTargetRectTransform>(
            Tutorial::TutorialTargetType::EndTurnButton);

        Engine::GameObject& enemy = Place(root, "EnemyTurn", {0.5f, 0}, {700, 110}, {0, 140});
        AddImage(enemy, catalog, "ui_ribbon", {0.35f, 0.08f, 0.07f, 0.95f});
        auto& enemyText = AddText(Place(enemy, "Text", {0.5f, 0.5f}, {640, 90}, {0, 0}), 54,
                                  Engine::FontStyle::Bold, TextColor);
        enemyText.SetWrap(false);
        enemyText.SetAutoSize(true, 28, 54);
        enemyText.Object().AddComponent<LocalizedTextLabel>("label_enemy_turn");
        // The ribbon starts hidden; it is passed to the panel, which holds the only pointer kept
        // to it here.
        enemy.SetActive(false);

        Engine::GameObject& flying = Place(root, "PileCardAnimation", {0, 0}, {110, 150}, {0, 0});
        AddImage(flying, catalog, "card_back_default", {0.20f, 0.12f, 0.10f, 1});
        // Place left the pivot at the top left corner. With the pivot in the middle, putting the
        // card at a pile's mark puts its centre there, not its corner.
        flying.Transform().SetPivot({0.5f, 0.5f});
        flying.SetActive(false);

        auto& panel = MakeRoot<UI::BattleCardsPanel>(root, PanelType::BattleCardsPanel);
        // Beneath every window: the boss brings the panel up while its dialogue is still open, and the hand's
        // area would otherwise take the taps meant for the replies.
        panel.OrderPriority = GlobalEnums::UIOrderPriority::PriorityLow;
        // In each pair the draw pile comes before the discard pile: texts, buttons and marks. The
        // types within a pair are the same, so the order is the only thing that keeps the piles
        // apart.
        panel.SetParts({&zone, &drawText, &discardText, drawButton, discardButton, &endTurnButton,
                        &pouchButton, &enemy, &flying, &drawMark, &discardMark},
                       settings.CardShuffleTime);
        return root;
    };
}

Utils::ObjectTemplate HudTemplates::BottomCardsPanel(Engine::AssetCatalog* catalog,
                                                     const HudSettings& settings)
{
    return [catalog, settings](Engine::GameObject& parent) -> Engine::GameObject&
    {
        using GlobalEnums::CardType;
        using GlobalEnums::DropZoneType;
        using Tutorial::TutorialTargetType;
        Engine::GameObject& root = Place(parent, GlobalEnums::ToString(PanelType::BottomCardsPanel).c_str(),
                                         {0.5f, 1}, {1080, BottomPanelHeight}, {0, 0});
        // The strip itself takes taps, so that one beside the cards or tabs does not fall through
        // to what lies behind the panel.
        AddImage(root, catalog, "ui_hud_strip", {0.12f, 0.09f, 0.08f, 0.94f}, true);
        Engine::GameObject& headers =
            WindowKit::BuildCentredRow(root, "Tabs", {0.5f, 0}, {900, 72}, {0, 8}, 12);

        // The row of cards scrolls sideways inside its window; the slider under it mirrors the position.
        Engine::GameObject& viewport =
            Place(root, "Viewport", {0.5f, 0}, {BottomViewportWidth, BottomRowHeight}, {0, 90});
        // Cuts the cards off at the window's edges; without it a long row would run out over both
        // sides of the strip.
        viewport.AddComponent<Engine::RectMask>();
        // Where the tutorials swipe a card from the table down into the inventory.
        viewport.AddComponent<Tutorial::TutorialTargetRectTransform>(TutorialTargetType::SwipeToBotPanelPos);
        Engine::GameObject& content =
            Place(viewport, "Content", {0, 0}, {BottomViewportWidth, BottomRowHeight}, {0, 0});
        // The scroll moves the content inside the viewport and only sideways. Content and viewport
        // start out the same size, so there is nothing to scroll until the content grows wider.
        auto& scroll = viewport.AddComponent<Engine::ScrollRect>();
        scroll.SetContent(&content.Transform());
        scroll.SetViewport(&viewport.Transform());
        scroll.SetHorizontal(true);
        scroll.SetVertical(false);

        Engine::GameObject& sliderObject = Place(root, "Slider", {0.5f, 1}, {800, 26}, {0, -30});
        AddImage(sliderObject, catalog, BarBackSprite, {0.08f, 0.06f, 0.06f, 1}, true);
        // The slider stretches its handle over the bar's height; this much more makes it round.
        Engine::GameObject& handle = Place(sliderObject, "Handle", {0, 0.5f}, {56, 56 - 26}, {0, 0});
        // Centred, so that the handle's middle and not its left edge marks the slider's value.
        handle.Transform().SetPivot({0.5f, 0.5f});
        AddImage(handle, catalog, "ui_slider_handle", {0.9f, 0.75f, 0.4f, 1});
        handle.AddComponent<Tutorial::TutorialTargetRectTransform>(TutorialTargetType::BottomCardsHandle);
        // The left end of the slider, where the tutorial's swipe of the handle ends.
        Place(sliderObject, "HandleStart", {0, 0.5f}, {56, 56}, {0, 0})
            .AddComponent<Tutorial::TutorialTargetRectTransform>(
                TutorialTargetType::BottomCardsHandleStartPos);
        auto& slider = sliderObject.AddComponent<Engine::Slider>();
        slider.SetHandleRect(&handle.Transform());
        // Starts in the middle, without telling listeners, since this is set-up and not a move by
        // the player.
        slider.SetValueWithoutNotify(0.5f);

        // Created before the tabs because each header's selector zone needs its pointer. It stays
        // without tabs until SetTabs after the loop.
        auto& tabController = root.AddComponent<BottomCardsPanelTabController>();
        struct TabSpec
        {
            DropZoneType Type;
            const char* TextKey;
            TutorialTargetType Target;
            std::vector<CardType> Kinds;
        };
        // One entry per tab; the headers are created in this order. Potions and spells appear
        // under both the backpack and the pouch, so a card's kind alone does not tell which tab it
        // lies in.
        const TabSpec specs[] = {
            {DropZoneType::Backpack,
             "label_backpack_tab",
             TutorialTargetType::Backpack,
             {CardType::Weapon, CardType::Armor, CardType::Potion, CardType::Spell, CardType::Junk}},
            {DropZoneType::Pouch,
             "label_pouch_tab",
             TutorialTargetType::None,
             {CardType::Potion, CardType::Spell}},
            {DropZoneType::Memory, "label_memory_tab", TutorialTargetType::Memory, {CardType::Memory}},
        };
        std::vector<BottomCardsPanelTab> tabs;
        for (const auto& spec : specs)
        {
            const std::string name = GlobalEnums::ToString(spec.Type);
            // Three headers of 290 with two gaps of 12 take 894 of the row's 900, so a fourth
            // would need narrower ones.
            Engine::GameObject& header = Place(headers, (name + "Tab").c_str(), {0, 0}, {290, 72}, {0, 0});
            auto& button = header.AddComponent<BottomCardsPanelTabButton>();
            // The header's face lies inside its tab-switch zone: a tap reaches the closed look's button on
            // top, while a dragged card's hover and drop rise to the zone around it.
            GameLogic::DropZoneController::Settings selectorSettings;
            selectorSettings.DropZoneType = DropZoneType::HandTabSelector;
            GameLogic::DropZoneLayout selectorLayout;
            selectorLayout.Name = name + "Selector";
            selectorLayout.Rect = {0, 0, 290, 72};
            // Fully transparent: the opened and closed looks below are the header's visible face.
            selectorLayout.AreaColor = {0, 0, 0, 0};
            // The selector gets the header's button, the tab controller, the type to open and the
            // delay. It is given the same card kinds as the tab's own zone.
            auto& selector = GameLogic::DropZoneTemplate::BuildHandTabSelector(
                header, selectorLayout, selectorSettings,
                {&button, &tabController, spec.Type, settings.TabSwitchDelay}, spec.Kinds);
            Engine::GameObject& face = selector.Object();
            // Both looks fill the face and lie on each other. Only the closed one carries a button
            // and takes taps, so tapping the tab that is already open does not hit a button.
            Engine::GameObject& opened = face.CreateChild("Opened");
            opened.Transform().Stretch();
            AddImage(opened, catalog, "ui_tab_selected", {0.55f, 0.38f, 0.16f, 1});
            Engine::GameObject& closed = face.CreateChild("Closed");
            closed.Transform().Stretch();
            auto& closedImage = AddImage(closed, catalog, "ui_tab_normal", {0.3f, 0.22f, 0.16f, 1}, true);
            auto& closedButton = closed.AddComponent<Engine::Button>();
            closedButton.SetTargetGraphic(&closedImage);
            Engine::GameObject& label = Place(face, "Title", {0.5f, 0.5f}, {270, 60}, {0, 0});
            auto& text = AddText(label, 30, Engine::FontStyle::Bold, TextColor);
            text.SetWrap(false);
            text.SetAutoSize(true, 18, 30);
            // The title lies over the closed look. If it took taps, the middle of the header would
            // no longer reach the button beneath.
            text.SetRaycastTarget(false);
            // The zone's glow lights over the looks while a card hovers the header.
            for (const auto& child : face.Children())
                if (child->Name() == "Glow")
                {
                    Engine::GameObject* glow = child.get();
                    // The last index puts the glow in front of both looks and the title. This
                    // reorders the very list the loop is walking, so the loop has to end right
                    // after it.
                    glow->SetSiblingIndex(static_cast<int>(face.Children().size()) - 1);
                    break;
                }
            button.SetParts({&closedButton, &opened, &closed, &text, spec.TextKey});
            // The pouch's tutorial target is the battle panel's pouch button, which opens this tab.
            if (spec.Target != TutorialTargetType::None)
                header.AddComponent<Tutorial::TutorialTargetRectTransform>(spec.Target);
            // The pouch tab waits for the second battle, the memory tab for the onboarding.
            if (spec.Type != DropZoneType::Backpack)
            {
                Tutorial::TutorialLockedUI::Settings lock;
                // The pouch waits for a certain point of its tutorial. The memory tab names only
                // the tutorial and leaves the flow point at None.
                lock.TargetTutorial = spec.Type == DropZoneType::Pouch
                                          ? Tutorial::TutorialType::SecondBattleTutorial
                                          : Tutorial::TutorialType::OnboardingTutorial;
                lock.TargetFlowPoint = spec.Type == DropZoneType::Pouch
                                           ? Tutorial::TutorialFlowPoint::UnlockPouch
                                           : Tutorial::TutorialFlowPoint::None;
                // Both the closed look's button and its picture go to the lock, since each has a
                // part in taking the tap.
                lock.Buttons = {&closedButton};
                lock.Images = {&closedImage};
                header.AddComponent<Tutorial::TutorialLockedUI>().Configure(lock);
            }

            GameLogic::DropZoneController::Settings zoneSettings;
            zoneSettings.DropZoneType = spec.Type;
            zoneSettings.SupportedCardTypes = spec.Kinds;
            zoneSettings.CardScale = {BottomCardScale, BottomCardScale};
            GameLogic::DropZoneLayout layout;
            layout.Name = name;
            // The zones of all three tabs fill the same area of the content, one over another. The
            // tab controller gets each zone's object along with its header, so it can tell which
            // row belongs to which tab.
            layout.Rect = {0, 0, BottomViewportWidth, BottomRowHeight};
            layout.RowSpacing = BottomCardSpacing;
            auto& zone = GameLogic::DropZoneTemplate::Build(content, layout, zoneSettings);
            // Nothing is dropped into the pouch, its row or its header, before the second battle opens it.
            if (spec.Type == DropZoneType::Pouch)
            {
                // A second lock beside the header's, with a flow point of its own, so the tab and
                // the dropping of cards can open at different moments of the tutorial.
                Tutorial::TutorialLockedUI::Settings lock;
                lock.TargetTutorial = Tutorial::TutorialType::SecondBattleTutorial;
                lock.TargetFlowPoint = Tutorial::TutorialFlowPoint::UnlockPouchDropZone;
                // A card can land on the row or on the header, so both areas are locked. An area
                // without a picture is passed over.
                for (Engine::GameObject* area : {&zone.Object(), &selector.Object()})
                    if (auto* image = area->GetComponent<Engine::Image>())
                        lock.Images.push_back(image);
                zone.Object().AddComponent<Tutorial::TutorialLockedUI>().Configure(lock);
            }
            tabs.push_back({&button, &zone.Object(), &zone, &selector});
        }
        // Comes after the loop because the list is moved away here, and the controller gets the
        // headers' row and the finished set of tabs in one go.
        tabController.SetTabs(headers, std::move(tabs));

        std::vector<Engine::Ref<GameLogic::DropZoneHandScroller>> scrollers;
        constexpr float ScrollerWidth = 110;
        // (1080 - 1020) / 2 = 30. The left scroll zone therefore spans 30 to 140, and the right
        // one, starting at 30 + 1020 - 110 = 940, spans 940 to 1050.
        const float viewportLeft = (1080 - BottomViewportWidth) / 2;
        for (const auto& [name, x, target] :
             {std::tuple{"ScrollLeft", viewportLeft, 0.0f},
              std::tuple{"ScrollRight", viewportLeft + BottomViewportWidth - ScrollerWidth, 1.0f}})
        {
            GameLogic::DropZoneController::Settings scrollSettings;
            scrollSettings.DropZoneType = DropZoneType::HandScroll;
            GameLogic::DropZoneLayout scrollLayout;
            scrollLayout.Name = name;
            // Same top and height as the viewport, so the two zones lie over the ends of the card
            // row. If the viewport moves, the 90 here has to move with it.
            scrollLayout.Rect = {x, 90, ScrollerWidth, BottomRowHeight};
            GameLogic::DropZoneHandScroller::Parts parts;
            parts.Slider = &slider;
            parts.TabController = &tabController;
            parts.TargetScrollValue = target;
            // The left zone drives the slider down towards 0, so its steps are negative, from
            // -0.01 to -0.05. The right one drives it up towards 1 and keeps the default steps of
            // the struct.
            if (target < 0.5f)
                parts.ScrollChangeValueMinMax = {-0.01f, -0.05f};
            // Built on the root and not inside the content, so the zones stay at the window's
            // edges while the row scrolls beneath them.
            scrollers.emplace_back(
                &GameLogic::DropZoneTemplate::BuildHandScroller(root, scrollLayout, scrollSettings, parts));
        }

        Engine::Button& hide =
            RoundButton(root, catalog, "HideButton", "icon_ui_close", {1, 0}, {-14, 8}, 70);
        hide.Object().AddComponent<Tutorial::TutorialTargetRectTransform>(
            TutorialTargetType::BottomCardsHideButton);
        auto& panel = MakeRoot<UI::BottomCardsPanel>(root, PanelType::BottomCardsPanel);
        // The scroll, the slider and the two edge zones go to the panel together, as they all act
        // on the same position of the row. The count decides from how many cards in the open tab
        // the slider is shown, 3 by default.
        panel.SetParts({&tabController, &hide, &scroll, &slider, std::move(scrollers)},
                       settings.ScrollerActiveCardsCount);
        return root;
    };
}

} // namespace Cindervault::UI
