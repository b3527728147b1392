/*
 * Builds the diary's object tree: a titled frame, a grid of two by two tiles and a close button.
 * BuildTile makes a tile and returns its button, which is gathered into the window's parts.
 * SetParts comes at the end because it binds the clicks to the buttons it is given.
 */
#include "game/windows/DiaryWindowTemplate.h"

#include "game/ui/LocalizedTextLabel.h"
#include "game/ui/kit/WindowKit.h"
#include "game/windows/DiaryWindow.h"

namespace Cindervault::UI
{

namespace
{

constexpr Engine::Vec2 FrameSize{900, 1140};
constexpr Engine::Vec2 TileSize{360, 340};

// Points into the built tree and owns nothing. The object is returned beside the button so that
// the caller can attach more to a tile, as is done with the quest dot.
struct Tile
{
    Engine::Button* Button = nullptr;
    Engine::GameObject* Object = nullptr;
};

// A tile: the section's glyph over its name. A section still to come is drawn muted.
Tile BuildTile(const WindowKit& kit, Engine::GameObject& frame, const char* name, const char* icon,
               const char* labelKey, Engine::Vec2 position, bool isComingSoon)
{
    const WindowStyle& style = kit.Style();
    Engine::GameObject& tile = WindowKit::Place(frame, name, {0.5f, 0}, {0.5f, 0}, TileSize, position);
    kit.AddImage(tile, isComingSoon ? style.SecondaryButton : style.PrimaryButton, true);
    auto& button = tile.AddComponent<Engine::Button>();
    // In a tile 340 high the glyph covers 40 to 210 from the top and the label 230 to 310, so 20
    // units separate them.
    Engine::GameObject& glyph = WindowKit::Place(tile, "Icon", {0.5f, 0}, {0.5f, 0}, {170, 170}, {0, 40});
    kit.AddImage(glyph, icon, isComingSoon ? style.MutedColor : style.TitleColor);
    Engine::GameObject& label = WindowKit::Place(tile, "Text", {0.5f, 1}, {0.5f, 1}, {320, 80}, {0, -30});
    WindowKit::AddFittingText(label, 44, Engine::FontStyle::Bold,
                              isComingSoon ? style.MutedColor : style.TextColor)
        .Object()
        .AddComponent<LocalizedTextLabel>(labelKey);
    return {&button, &tile};
}

} // namespace

Utils::ObjectTemplate DiaryWindowTemplate::Build(Engine::AssetCatalog* catalog,
                                                 const UiAnimationSettings& animations)
{
    // The settings are copied into the factory, which may run after Build has returned; the
    // catalog is just a pointer and has to stay alive.
    return [catalog, animations](Engine::GameObject& parent) -> Engine::GameObject&
    {
        const WindowKit kit(catalog);
        const WindowStyle& style = kit.Style();
        const auto framed =
            kit.BuildFramed<DiaryWindow>(parent, GlobalEnums::WindowType::DiaryWindow, FrameSize, animations);
        Engine::GameObject& frame = *framed.Frame;
        kit.BuildTitle(kit.BuildRibbon(frame)).Object().AddComponent<LocalizedTextLabel>(TitleKey);

        DiaryWindow::Parts parts;
        // The columns sit at -200 and 200 from the centre, which leaves 40 between tiles 360 wide.
        // The rows keep the same gap: the first starts at 140 and ends at 480, and the second
        // starts at 520.
        constexpr float left = -TileSize.X / 2 - 20;
        constexpr float right = TileSize.X / 2 + 20;
        parts.BtnMap =
            BuildTile(kit, frame, "BtnMap", "icon_ui_map", "btn_diary_map", {left, 140}, false).Button;
        const Tile quests =
            BuildTile(kit, frame, "BtnQuests", "icon_ui_quest", "btn_diary_quests", {right, 140}, false);
        parts.BtnQuests = quests.Button;
        // Centred 30 units inside the tile's top right corner.
        Engine::GameObject& dot =
            WindowKit::Place(*quests.Object, "Notification", {1, 0}, {0.5f, 0.5f}, {56, 56}, {-30, 30});
        kit.AddImage(dot, "ui_notification_dot", {0.95f, 0.2f, 0.15f, 1});
        // Starts hidden; DiaryWindow::Show sets its state on each opening.
        dot.SetActive(false);
        parts.QuestsNotification = &dot;
        parts.BtnWiki =
            BuildTile(kit, frame, "BtnWiki", "icon_ui_info", "btn_diary_wiki", {left, 520}, true).Button;
        parts.BtnEvents =
            BuildTile(kit, frame, "BtnEvents", "icon_ui_time", "btn_diary_events", {right, 520}, true).Button;

        const auto buttons = kit.BuildButtonRow(frame, {{"BtnClose", style.PrimaryButton}});
        buttons[0].Label->Object().AddComponent<LocalizedTextLabel>(CloseKey);
        parts.BtnClose = buttons[0].Button;
        framed.Root->GetComponent<DiaryWindow>()->SetParts(std::move(parts));
        return *framed.Root;
    };
}

} // namespace Cindervault::UI
