/*
 * Builds the level-up screen in code as a tree of scene objects and puts its builder in the asset
 * catalog. Register picks the key and stores the function that LevelUpWindow returns; nothing is
 * created until that function is run with a parent. A run makes the backdrop, badge, title, reward
 * list and tip first, then adds the window and its animation to the root, since both take the
 * finished parts. The window also receives a function that builds one reward row through
 * BuildReward.
 */
#include "game/windows/LevelUpTemplates.h"
#include "game/windows/WindowBuilding.h"

#include "engine/assets/AssetCatalog.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/ui/LevelUpWindowAnimation.h"
#include "game/ui/LocalizedTextLabel.h"
#include "game/ui/UiArt.h"
#include "game/windows/LevelUpWindow.h"
#include "game/windows/LevelUpWindowReward.h"

namespace Cindervault::UI
{

namespace
{

using GlobalEnums::WindowType;

using WindowBuilding::AddFittingText;
using WindowBuilding::AddImage;
using WindowBuilding::GoldColor;
using WindowBuilding::MutedColor;
using WindowBuilding::TextColor;
constexpr float RowWidth = 820;
constexpr float RowHeight = 150;

// This window places its parts pivot last, centred unless told otherwise, and writes every label in bold.
Engine::GameObject& Place(Engine::GameObject& parent, const char* name, Engine::Vec2 anchor,
                          Engine::Vec2 size, Engine::Vec2 position, Engine::Vec2 pivot = {0.5f, 0.5f})
{
    return WindowBuilding::Place(parent, name, anchor, pivot, size, position);
}

Engine::Text& AddText(Engine::GameObject& object, float size, Engine::Color color,
                      Engine::TextAlignment alignment = Engine::TextAlignment::Center)
{
    return AddFittingText(object, size, Engine::FontStyle::Bold, color, alignment);
}

// Builds both faces of a row, container and resource, over the same area, because the row is made
// before it is known which kind of reward it will show. Configure on the reward later switches on
// at most one of them.
LevelUpWindowReward& BuildReward(Engine::GameObject& content, Engine::AssetCatalog* catalog)
{
    Engine::GameObject& row = content.CreateChild("LevelUpWindowReward");
    row.Transform().SetSizeDelta({RowWidth, RowHeight});
    // The list's layout group controls child heights, so the height has to be given here as well
    // as in the size above; equal minimum and preferred values keep a row at 150.
    auto& layout = row.AddComponent<Engine::LayoutElement>();
    layout.SetPreferredHeight(RowHeight);
    layout.SetMinHeight(RowHeight);
    AddImage(row, catalog, "ui_panel_inner", {0.18f, 0.14f, 0.12f, 1});

    LevelUpWindowReward::View view;
    Engine::GameObject& containerContent = row.CreateChild("ContainerContent");
    containerContent.Transform().Stretch();
    view.ContainerContent = &containerContent;
    // The 112-wide picture is centred 90 from the row's left edge, so it spans 34 to 146, and the
    // name starting at 170 clears it by 24.
    view.RewardImage = &AddImage(Place(containerContent, "Image", {0, 0.5f}, {112, 112}, {90, 0}), catalog,
                                 "icon_zone_Backpack", MutedColor);
    view.RewardImage->SetPreserveAspect(true);
    view.ContainerNameText =
        &AddText(Place(containerContent, "Name", {0, 0.5f}, {400, 80}, {170, 0}, {0, 0.5f}), 48, TextColor,
                 Engine::TextAlignment::Left);
    // Anchor and pivot both lie on the right edge, so the box ends 40 inside the row and spans 540
    // to 780 of the 820.
    view.ContainerCardLabel =
        &AddText(Place(containerContent, "Amount", {1, 0.5f}, {240, 80}, {-40, 0}, {1, 0.5f}), 52, GoldColor,
                 Engine::TextAlignment::Right);

    Engine::GameObject& resourceContent = row.CreateChild("ResourceContent");
    resourceContent.Transform().Stretch();
    view.ResourceContent = &resourceContent;
    view.ResourceImage = &AddImage(Place(resourceContent, "Image", {0, 0.5f}, {112, 112}, {90, 0}), catalog,
                                   "particle_resource_Gold", GoldColor);
    view.ResourceImage->SetPreserveAspect(true);
    view.ResourceCount = &AddText(Place(resourceContent, "Count", {1, 0.5f}, {500, 90}, {-40, 0}, {1, 0.5f}),
                                  64, GoldColor, Engine::TextAlignment::Right);

    auto& reward = row.AddComponent<LevelUpWindowReward>();
    reward.SetView(view);
    return reward;
}

} // namespace

Utils::ObjectTemplate LevelUpTemplates::LevelUpWindow(Engine::AssetCatalog* catalog)
{
    // The catalog is captured as a bare pointer and read at each run, so it has to outlive the
    // stored function.
    return [catalog](Engine::GameObject& parent) -> Engine::GameObject&
    {
        Engine::GameObject& root = parent.CreateChild(GlobalEnums::ToString(WindowType::LevelUpWindow));
        root.Transform().Stretch();
        auto& group = root.AddComponent<Engine::CanvasGroup>();

        // The whole screen closes the window: the rewards are already granted, there is nothing to choose.
        Engine::GameObject& dim = root.CreateChild("Dim");
        dim.Transform().Stretch();
        auto& dimImage = dim.AddComponent<Engine::Image>();
        UiArt::Apply(dimImage, catalog, "ui_white", Engine::Color::White());
        dimImage.SetColor({0.02f, 0.01f, 0.02f, 0.86f});
        auto& close = dim.AddComponent<Engine::Button>();

        // Glow, sparks and badge share the anchor and the centre at 560, so they stay concentric;
        // if one is moved, the others must follow.
        Engine::GameObject& glow = Place(root, "EffectGlow", {0.5f, 0}, {900, 900}, {0, 560});
        // Warm like the badge: the cold ring read as a spell, not as a reward.
        AddImage(glow, catalog, "effect_sprite_ring", {0.9f, 0.6f, 0.2f, 0.5f})
            .SetColor({1, 0.78f, 0.36f, 0.8f});
        Engine::GameObject& sparks = Place(root, "EffectSparks", {0.5f, 0}, {700, 700}, {0, 560});
        AddImage(sparks, catalog, "effect_sprite_sparkle_gold", {1, 0.85f, 0.4f, 0.6f});

        Engine::GameObject& level = Place(root, "LevelContainer", {0.5f, 0}, {380, 380}, {0, 560});
        // Pivoted on its inner edge at -190, half the badge's width of 380, the wing starts where
        // the badge box ends and reaches out to -420. The right wing mirrors it.
        Engine::GameObject& wingLeft =
            Place(level, "WingLeft", {0.5f, 0.5f}, {230, 120}, {-190, 30}, {1, 0.5f});
        AddImage(wingLeft, catalog, "ui_ribbon", {0.62f, 0.16f, 0.12f, 1});
        Engine::GameObject& wingRight =
            Place(level, "WingRight", {0.5f, 0.5f}, {230, 120}, {190, 30}, {0, 0.5f});
        AddImage(wingRight, catalog, "ui_ribbon", {0.62f, 0.16f, 0.12f, 1});
        AddImage(Place(level, "Badge", {0.5f, 0.5f}, {380, 380}, {0, 0}), catalog, "ui_badge_level",
                 {0.45f, 0.30f, 0.14f, 1});
        Engine::Text& levelText =
            AddText(Place(level, "NewLevel", {0.5f, 0.5f}, {300, 200}, {0, 0}), 170, TextColor);

        // Centred at 880 with a height of 160, the title covers 800 to 960, between the badge's
        // lower end at 750 and the list's start at 1000.
        Engine::GameObject& title = Place(root, "Title", {0.5f, 0}, {800, 160}, {0, 880});
        AddImage(title, catalog, "ui_ribbon", {0.62f, 0.16f, 0.12f, 1});
        AddText(Place(title, "Text", {0.5f, 0.5f}, {640, 110}, {0, -10}), 84, GoldColor).SetText(TitleText);

        Engine::GameObject& rewards =
            Place(root, "Rewards", {0.5f, 0}, {RowWidth, 600}, {0, 1000}, {0.5f, 0});
        auto& rewardsGroup = rewards.AddComponent<Engine::CanvasGroup>();
        auto& layout = rewards.AddComponent<Engine::VerticalLayoutGroup>();
        layout.SetSpacing(18);
        layout.SetChildControlWidth(true);
        layout.SetChildControlHeight(true);
        layout.SetChildForceExpandWidth(true);
        // Without forced expansion, rows keep their own height instead of sharing out the 600:
        // three rows and two gaps take 3 * 150 + 2 * 18 = 486.
        layout.SetChildForceExpandHeight(false);

        Engine::GameObject& tip = Place(root, "Tip", {0.5f, 1}, {900, 80}, {0, -140});
        AddText(tip, 44, MutedColor).SetText("Tap anywhere to continue");
        tip.AddComponent<LocalizedTextLabel>(TipKey);

        auto& window = root.AddComponent<UI::LevelUpWindow>();
        window.WindowType = WindowType::LevelUpWindow;
        window.OrderPriority = GlobalEnums::UIOrderPriority::Default;
        window.SetCanvasGroup(&group);
        // The animation gets the same group as the window, plus the separate group on the reward
        // list, so the list can be faded apart from the screen.
        LevelUpWindowAnimation::Parts parts;
        parts.CanvasGroup = &group;
        parts.Title = &title;
        parts.LevelContainer = &level;
        parts.WingLeft = &wingLeft;
        parts.WingRight = &wingRight;
        parts.RewardsContainer = &rewardsGroup;
        parts.EffectGlow = &glow;
        parts.EffectSparks = &sparks;
        parts.Tip = &tip;
        window.SetAnimation(
            &root.AddComponent<LevelUpWindowAnimation>(parts, LevelUpWindowAnimation::Timings{}));
        window.SetView(levelText, rewards, close,
                       [catalog](Engine::GameObject& list) -> LevelUpWindowReward&
                       { return BuildReward(list, catalog); });
        return root;
    };
}

void LevelUpTemplates::Register(Engine::AssetCatalog& catalog, const UiSceneSettings& settings)
{
    // The key from the scene settings wins; the default key is used when the map has no entry for
    // this window type.
    const auto it = settings.Windows.find(WindowType::LevelUpWindow);
    const std::string key = it != settings.Windows.end()
                                ? it->second
                                : UiSceneSettings::DefaultWindowTemplateKey(WindowType::LevelUpWindow);
    if (!catalog.HasTemplate(key))
        catalog.RegisterTemplate<Engine::GameObject&(Engine::GameObject&)>(key, LevelUpWindow(&catalog));
}

} // namespace Cindervault::UI
