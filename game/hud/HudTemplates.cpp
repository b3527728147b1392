#include "game/hud/HudTemplates.h"

#include "engine/assets/AssetCatalog.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/hud/DebuffPanel.h"
#include "game/hud/DebuffPanelItem.h"
#include "game/hud/NextMovePanel.h"
#include "game/hud/UltimatePanel.h"
#include "game/ui/FadeAnimation.h"
#include "game/ui/LocalizedTextLabel.h"
#include "game/ui/UiArt.h"
#include "game/ui/kit/WindowKit.h"
#include "game/ui/tutorial/TutorialTargetRectTransform.h"

namespace Cindervault::UI
{

namespace
{

using GlobalEnums::PanelType;

constexpr Engine::Color TextColor{0.96f, 0.92f, 0.84f, 1};
constexpr Engine::Color ManaColor{0.55f, 0.75f, 1.0f, 1};
constexpr Engine::Color EnergyColor{1.0f, 0.85f, 0.35f, 1};
constexpr float PanelFade = 0.2f;
constexpr float DebuffRowHeight = 124;
constexpr float DebuffViewHeight = 4 * DebuffRowHeight;

// The panels share the windows' label and picture helpers; a panel pivots on its own anchor.
Engine::Text& AddText(Engine::GameObject& object, float size, Engine::FontStyle style, Engine::Color color,
                      Engine::TextAlignment alignment = Engine::TextAlignment::Center)
{
    return WindowKit::AddText(object, size, style, color, alignment);
}

Engine::Image& AddImage(Engine::GameObject& object, Engine::AssetCatalog* catalog, const char* key,
                        Engine::Color fallback, bool raycast = false)
{
    return WindowKit(catalog).AddImage(object, key, fallback, raycast);
}

Engine::GameObject& Place(Engine::GameObject& parent, const char* name, Engine::Vec2 anchor,
                          Engine::Vec2 size, Engine::Vec2 position)
{
    return WindowKit::Place(parent, name, anchor, anchor, size, position);
}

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
    UiArt::Apply(*line.Children().back()->GetComponent<Engine::Image>(), catalog, icon, color);
    Engine::GameObject& label = Place(line, "Text", {0, 0.5f}, {230, 84}, {90, 0});
    auto& text = AddText(label, 48, Engine::FontStyle::Bold, color, Engine::TextAlignment::Left);
    text.SetWrap(false);
    text.SetAutoSize(true, 28, 48);
    return text;
}

DebuffPanelItem& DebuffRow(Engine::GameObject& content, Engine::AssetCatalog* catalog)
{
    Engine::GameObject& row = Place(content, "DebuffItem", {0, 0}, {300, DebuffRowHeight - 8}, {0, 0});
    row.AddComponent<Tutorial::TutorialTargetRectTransform>(Tutorial::TutorialTargetType::DebuffItem);
    auto& group = row.AddComponent<Engine::CanvasGroup>();
    Engine::GameObject& body = row.CreateChild("Content");
    body.Transform().Stretch();
    auto& back = AddImage(body, catalog, HudTemplates::InnerSprite, {0.16f, 0.08f, 0.09f, 0.92f}, true);
    auto& button = body.AddComponent<Engine::Button>();
    button.SetTargetGraphic(&back);
    Engine::GameObject& icon = Place(body, "Icon", {0, 0.5f}, {92, 92}, {12, 0});
    auto& iconImage = AddImage(icon, catalog, "icon_ui_death", {0.7f, 0.15f, 0.15f, 1});
    Engine::GameObject& timer = Place(body, "Turns", {0, 0.5f}, {180, 92}, {112, 0});
    auto& timerText = AddText(timer, 40, Engine::FontStyle::Bold, TextColor, Engine::TextAlignment::Left);
    timerText.SetWrap(false);
    timerText.SetAutoSize(true, 22, 40);

    auto& item = row.AddComponent<DebuffPanelItem>();
    item.SetView({&group, &body, &iconImage, &timerText, &button});
    item.SetSlide(0.25f, -280);
    return item;
}

} // namespace

Utils::ObjectTemplate HudTemplates::NextMovePanel(Engine::AssetCatalog* catalog)
{
    return [catalog](Engine::GameObject& parent) -> Engine::GameObject&
    {
        // Right edge under the hero's strip, out of the way of the monster card in the middle.
        Engine::GameObject& root = Place(parent, GlobalEnums::ToString(PanelType::NextMovePanel).c_str(),
                                         {1, 0}, {360, 220}, {-24, 430});
        AddImage(root, catalog, PanelSprite, {0.12f, 0.09f, 0.08f, 0.9f});
        Engine::Text& mana = GainLine(root, catalog, "Mana", ManaIcon, ManaColor, 18);
        Engine::Text& energy = GainLine(root, catalog, "Energy", EnergyIcon, EnergyColor, 114);
        auto& panel = MakeRoot<UI::NextMovePanel>(root, PanelType::NextMovePanel);
        panel.SetView(mana, energy);
        return root;
    };
}

Utils::ObjectTemplate HudTemplates::DebuffPanel(Engine::AssetCatalog* catalog)
{
    return [catalog](Engine::GameObject& parent) -> Engine::GameObject&
    {
        Engine::GameObject& root = Place(parent, GlobalEnums::ToString(PanelType::DebuffPanel).c_str(),
                                         {0, 0}, {324, DebuffViewHeight + 60}, {20, 430});
        Engine::GameObject& content = Place(root, "Content", {0, 0}, {300, DebuffViewHeight}, {12, 12});
        Engine::GameObject& more = Place(root, "MoreBelow", {0.5f, 1}, {64, 40}, {0, -6});
        AddImage(more, catalog, "ui_arrow_normal", {0.9f, 0.75f, 0.4f, 1});
        more.Transform().SetRotation(180);
        more.SetActive(false);
        auto& panel = MakeRoot<UI::DebuffPanel>(root, PanelType::DebuffPanel);
        panel.SetView(content, more, DebuffViewHeight, DebuffRowHeight,
                      [catalog](Engine::GameObject& parentContent) -> DebuffPanelItem&
                      { return DebuffRow(parentContent, catalog); });
        return root;
    };
}

Utils::ObjectTemplate HudTemplates::UltimatePanel(Engine::AssetCatalog* catalog)
{
    return [catalog](Engine::GameObject& parent) -> Engine::GameObject&
    {
        // Above the cards on the right, where the thumb rests.
        Engine::GameObject& root = Place(parent, GlobalEnums::ToString(PanelType::UltimatePanel).c_str(),
                                         {1, 1}, {240, 300}, {-24, -760});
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
        Engine::GameObject& icon = Place(buttonObject, "Icon", {0.5f, 0.5f}, {120, 120}, {0, 0});
        AddImage(icon, catalog, UltimateIcon, {1.0f, 0.6f, 0.2f, 1});

        Engine::GameObject& bar = Place(root, "Bar", {0.5f, 1}, {220, 40}, {0, -20});
        AddImage(bar, catalog, BarBackSprite, {0.08f, 0.06f, 0.06f, 1});
        auto fill = [&](const char* name, float alpha) -> Engine::Image&
        {
            Engine::GameObject& object = bar.CreateChild(name);
            object.Transform().Stretch();
            auto& image = AddImage(object, catalog, UltimateFillSprite, {1.0f, 0.55f, 0.15f, alpha});
            image.SetType(Engine::Image::ImageType::Filled);
            image.SetFillMethod(Engine::Image::FillMethod::Horizontal);
            return image;
        };
        Engine::Image& additional = fill("FillAdditional", 0.5f);
        Engine::Image& main = fill("Fill", 1);

        Engine::GameObject& label = Place(root, "Ready", {0.5f, 1}, {240, 50}, {0, -64});
        AddText(label, 38, Engine::FontStyle::Bold, {1.0f, 0.85f, 0.4f, 1})
            .Object()
            .AddComponent<LocalizedTextLabel>("label_ultimate_ready");

        auto& panel = MakeRoot<UI::UltimatePanel>(root, PanelType::UltimatePanel);
        panel.SetView({&button, &main, &additional, &glow, &label});
        return root;
    };
}

} // namespace Cindervault::UI
