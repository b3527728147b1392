/*
 * Assembles the level-up screen from WindowKit pieces inside a function that Build returns and
 * that makes a fresh tree under each parent it is given. Shared colours and the ribbon come from
 * the kit's style, while the badge and its effects use their own. The scene objects are made
 * before the window and animation that refer to them. BuildReward is handed to the reward list as
 * the function that makes one row.
 */
#include "game/windows/LevelUpWindowTemplate.h"

#include "game/ui/LevelUpWindowAnimation.h"
#include "game/ui/LocalizedTextLabel.h"
#include "game/ui/kit/WindowKit.h"
#include "game/windows/LevelUpWindow.h"
#include "game/windows/LevelUpWindowReward.h"

namespace Cindervault::UI
{

namespace
{

using GlobalEnums::WindowType;
// Width of the reward list only; BuildRow is given just the height.
constexpr float RowWidth = 820;
constexpr float RowHeight = 150;

// This window places its parts pivot last, centred unless told otherwise, and writes every label in bold.
Engine::GameObject& Place(Engine::GameObject& parent, const char* name, Engine::Vec2 anchor,
                          Engine::Vec2 size, Engine::Vec2 position, Engine::Vec2 pivot = {0.5f, 0.5f})
{
    // The kit wants the pivot before the size, this helper after the position; size, position and
    // pivot are all Vec2, so a mixed-up order would still compile.
    return WindowKit::Place(parent, name, anchor, pivot, size, position);
}

Engine::Text& AddText(Engine::GameObject& object, float size, Engine::Color color,
                      Engine::TextAlignment alignment = Engine::TextAlignment::Center)
{
    return WindowKit::AddFittingText(object, size, Engine::FontStyle::Bold, color, alignment);
}

// A row carries both layouts, since it is built before its reward is known;
// LevelUpWindowReward::Configure turns both off and then turns on the fitting one.
LevelUpWindowReward& BuildReward(Engine::GameObject& content, const WindowKit& kit)
{
    const WindowStyle& style = kit.Style();
    Engine::GameObject& row = kit.BuildRow(content, "LevelUpWindowReward", RowHeight);

    LevelUpWindowReward::Parts parts;
    Engine::GameObject& containerContent = row.CreateChild("ContainerContent");
    containerContent.Transform().Stretch();
    parts.ContainerContent = &containerContent;
    // This icon and the resource icon below show until Configure finds a sprite for the actual
    // type, and stay if it finds none.
    parts.RewardImage = &kit.AddImage(Place(containerContent, "Image", {0, 0.5f}, {112, 112}, {90, 0}),
                                      "icon_zone_Backpack", style.MutedColor);
    parts.RewardImage->SetPreserveAspect(true);
    parts.ContainerNameText =
        &AddText(Place(containerContent, "Name", {0, 0.5f}, {400, 80}, {170, 0}, {0, 0.5f}), 48,
                 style.TextColor, Engine::TextAlignment::Left);
    parts.ContainerCardLabel =
        &AddText(Place(containerContent, "Amount", {1, 0.5f}, {240, 80}, {-40, 0}, {1, 0.5f}), 52,
                 style.GoldColor, Engine::TextAlignment::Right);

    Engine::GameObject& resourceContent = row.CreateChild("ResourceContent");
    resourceContent.Transform().Stretch();
    parts.ResourceContent = &resourceContent;
    parts.ResourceImage = &kit.AddImage(Place(resourceContent, "Image", {0, 0.5f}, {112, 112}, {90, 0}),
                                        "particle_resource_Gold", style.GoldColor);
    parts.ResourceImage->SetPreserveAspect(true);
    // With no name beside it, the amount gets a box of 500 instead of 240; it ends 40 inside the
    // right edge like the container amount.
    parts.ResourceCount = &AddText(Place(resourceContent, "Count", {1, 0.5f}, {500, 90}, {-40, 0}, {1, 0.5f}),
                                   64, style.GoldColor, Engine::TextAlignment::Right);

    auto& reward = row.AddComponent<LevelUpWindowReward>();
    reward.SetParts(std::move(parts));
    return reward;
}

} // namespace

Utils::ObjectTemplate LevelUpWindowTemplate::Build(Engine::AssetCatalog* catalog, const UiAnimationSettings&)
{
    // Only the pointer is captured and the kit is made anew in each run, so the catalog must still
    // exist whenever a window is built.
    return [catalog](Engine::GameObject& parent) -> Engine::GameObject&
    {
        const WindowKit kit(catalog);
        const WindowStyle& style = kit.Style();
        const auto screen = kit.BuildScreen(parent, WindowType::LevelUpWindow);
        Engine::GameObject& root = *screen.Root;
        // The whole screen closes the window: the rewards are already granted, there is nothing to choose.
        auto& close = screen.Dim->Object().AddComponent<Engine::Button>();

        // 560 is the shared centre of glow, sparks and badge; the 900-wide ring reaches 260 past
        // the 380-wide badge on every side.
        Engine::GameObject& glow = Place(root, "EffectGlow", {0.5f, 0}, {900, 900}, {0, 560});
        // Warm like the badge: the cold ring read as a spell, not as a reward.
        kit.AddImage(glow, "effect_sprite_ring", {0.9f, 0.6f, 0.2f, 0.5f}).SetColor({1, 0.78f, 0.36f, 0.8f});
        Engine::GameObject& sparks = Place(root, "EffectSparks", {0.5f, 0}, {700, 700}, {0, 560});
        kit.AddImage(sparks, "effect_sprite_sparkle_gold", {1, 0.85f, 0.4f, 0.6f});

        Engine::GameObject& level = Place(root, "LevelContainer", {0.5f, 0}, {380, 380}, {0, 560});
        Engine::GameObject& wingLeft =
            Place(level, "WingLeft", {0.5f, 0.5f}, {230, 120}, {-190, 30}, {1, 0.5f});
        kit.AddImage(wingLeft, style.Ribbon);
        Engine::GameObject& wingRight =
            Place(level, "WingRight", {0.5f, 0.5f}, {230, 120}, {190, 30}, {0, 0.5f});
        kit.AddImage(wingRight, style.Ribbon);
        kit.AddImage(Place(level, "Badge", {0.5f, 0.5f}, {380, 380}, {0, 0}), "ui_badge_level",
                     {0.45f, 0.30f, 0.14f, 1});
        Engine::Text& levelText =
            AddText(Place(level, "NewLevel", {0.5f, 0.5f}, {300, 200}, {0, 0}), 170, style.TextColor);

        Engine::GameObject& title = Place(root, "Title", {0.5f, 0}, {800, 160}, {0, 880});
        kit.AddImage(title, style.Ribbon);
        Engine::Text& titleText =
            AddText(Place(title, "Text", {0.5f, 0.5f}, {640, 110}, {0, -10}), 84, style.GoldColor);
        titleText.Object().AddComponent<LocalizedTextLabel>(TitleKey);

        Engine::GameObject& rewards =
            Place(root, "Rewards", {0.5f, 0}, {RowWidth, 600}, {0, 1000}, {0.5f, 0});
        auto& rewardsGroup = rewards.AddComponent<Engine::CanvasGroup>();
        // A gap of 18 between rows of 150 gives a step of 168 per reward, so three rows end at 486
        // of the list's 600.
        WindowKit::StackRows(rewards, 18);

        // Anchored to the opposite edge from the badge, title and list, so it keeps its distance
        // of 140 there on screens of different height.
        Engine::GameObject& tip = Place(root, "Tip", {0.5f, 1}, {900, 80}, {0, -140});
        AddText(tip, 44, style.MutedColor);
        tip.AddComponent<LocalizedTextLabel>(TipKey);

        auto& window = root.AddComponent<LevelUpWindow>();
        WindowKit::Attach(window, WindowType::LevelUpWindow, *screen.Group);
        window.OrderPriority = GlobalEnums::UIOrderPriority::Default;
        LevelUpWindowAnimation::Parts animationParts;
        // The same group that Attach gave the window, so both act on one alpha.
        animationParts.CanvasGroup = screen.Group;
        animationParts.Title = &title;
        animationParts.LevelContainer = &level;
        animationParts.WingLeft = &wingLeft;
        animationParts.WingRight = &wingRight;
        animationParts.RewardsContainer = &rewardsGroup;
        animationParts.EffectGlow = &glow;
        animationParts.EffectSparks = &sparks;
        animationParts.Tip = &tip;
        window.SetAnimation(
            &root.AddComponent<LevelUpWindowAnimation>(animationParts, LevelUpWindowAnimation::Timings{}));

        LevelUpWindow::Parts parts;
        parts.NewLevelText = &levelText;
        parts.CloseBtn = &close;
        // The kit is copied into the function because this one is local to the run, while the list
        // keeps the function for later.
        parts.Rewards = ViewList<LevelUpWindowReward>(
            rewards,
            [kit](Engine::GameObject& content) -> LevelUpWindowReward& { return BuildReward(content, kit); });
        // The click is bound inside SetParts, so CloseBtn has to be set by now.
        window.SetParts(std::move(parts));
        return root;
    };
}

} // namespace Cindervault::UI
