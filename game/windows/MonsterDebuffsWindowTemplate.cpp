/*
 * Builds the debuff window in code: a framed root with a ribbon title, a scrolling list and one
 * close button. Build only returns a function; the objects come into being when that function is
 * called with a parent. Rows are made separately, through the factory given to the view list.
 */
#include "game/windows/MonsterDebuffsWindowTemplate.h"

#include "game/ui/LocalizedTextLabel.h"
#include "game/ui/kit/WindowKit.h"
#include "game/windows/MonsterDebuffsWindow.h"

namespace Cindervault::UI
{

namespace
{

constexpr Engine::Vec2 FrameSize{940, 1240};

// Lays out one row by fixed offsets. The icon spans 24 to 144 across, and the texts start at 168,
// leaving a gap of 24. The name covers 16 to 72 and the description 72 to 162, which fits the row
// height of 170; a change to one number means checking the others.
MonsterDebuffItem& BuildItem(const WindowKit& kit, Engine::GameObject& content)
{
    const WindowStyle& style = kit.Style();
    Engine::GameObject& row = kit.BuildRow(content, "DebuffItem", MonsterDebuffsWindowTemplate::RowHeight);
    Engine::GameObject& icon = WindowKit::Place(row, "Icon", {0, 0.5f}, {0, 0.5f}, {120, 120}, {24, 0});
    Engine::Image& image = kit.AddImage(icon, "icon_ui_death", {0.7f, 0.15f, 0.15f, 1});
    Engine::GameObject& name = WindowKit::Place(row, "Name", {0, 0}, {0, 0}, {640, 56}, {168, 16});
    Engine::Text& nameText = WindowKit::AddFittingText(name, 42, Engine::FontStyle::Bold, style.TitleColor,
                                                       Engine::TextAlignment::Left);
    Engine::GameObject& words = WindowKit::Place(row, "Description", {0, 0}, {0, 0}, {640, 90}, {168, 72});
    Engine::Text& description = WindowKit::AddText(words, 32, Engine::FontStyle::Regular, style.TextColor,
                                                   Engine::TextAlignment::TopLeft);
    description.SetWrap(true);
    // Long descriptions shrink from size 32 down to 22 to fit their 640 by 90 box.
    description.SetAutoSize(true, 22, 32);
    return row.AddComponent<MonsterDebuffItem>(image, nameText, description);
}

} // namespace

Utils::ObjectTemplate MonsterDebuffsWindowTemplate::Build(Engine::AssetCatalog* catalog,
                                                          const UiAnimationSettings& animations)
{
    // The animation settings are copied into the function, but the catalog is held as a plain
    // pointer and must outlive it.
    return [catalog, animations](Engine::GameObject& parent) -> Engine::GameObject&
    {
        const WindowKit kit(catalog);
        const WindowStyle& style = kit.Style();
        const auto framed = kit.BuildFramed<MonsterDebuffsWindow>(
            parent, GlobalEnums::WindowType::MonsterDebuffsWindow, FrameSize, animations);
        Engine::GameObject& frame = *framed.Frame;
        kit.BuildTitle(kit.BuildRibbon(frame)).Object().AddComponent<LocalizedTextLabel>(TitleKey);

        const auto list = kit.BuildScrollList(frame, {40, 130}, {40, 210}, 16);
        MonsterDebuffsWindow::Parts parts;
        parts.ItemsScroll = list.Scroll;
        parts.ItemsContainer = list.Content;
        // This factory can run after the enclosing function has returned, so it captures the
        // catalog and makes its own WindowKit instead of referring to the local one.
        parts.Items = ViewList<MonsterDebuffItem>(*list.Content,
                                                  [catalog](Engine::GameObject& content) -> MonsterDebuffItem&
                                                  { return BuildItem(WindowKit(catalog), content); });

        const auto buttons = kit.BuildButtonRow(frame, {{"BtnClose", style.PrimaryButton}});
        buttons[0].Label->Object().AddComponent<LocalizedTextLabel>(CloseKey);
        parts.BtnClose = buttons[0].Button;
        // Handed over once BtnClose is filled in, because SetParts binds the close click straight
        // away.
        framed.Root->GetComponent<MonsterDebuffsWindow>()->SetParts(std::move(parts));
        return *framed.Root;
    };
}

} // namespace Cindervault::UI
