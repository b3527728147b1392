/*
 * Builds the perks window's object tree in code and hands the finished pieces to the window
 * component. Build returns a function that creates the frame, title, cards and buttons under a
 * given parent each time it is called. BuildCard makes one card with its three faces and returns
 * references to the parts the window later switches or fills in. The window's SetParts comes last,
 * since it binds clicks to what was built.
 */
#include "game/windows/PlayerPerksWindowTemplate.h"

#include "game/ui/LocalizedTextLabel.h"
#include "game/ui/kit/WindowKit.h"
#include "game/windows/PlayerPerksWindow.h"

namespace Cindervault::UI
{

namespace
{

// Three cards and two gaps take 3 * 270 + 2 * 24 = 858, which fits the 940 wide frame.
constexpr Engine::Vec2 CardSize{270, 420};
constexpr float CardGap = 24;

// Each face fills the whole card, so the three lie on top of one another and the window's ShowFace
// decides which one is seen.
Engine::GameObject& Face(Engine::GameObject& card, const char* name)
{
    Engine::GameObject& face = card.CreateChild(name);
    face.Transform().Stretch();
    return face;
}

PlayerPerksWindow::ItemParts BuildCard(const WindowKit& kit, Engine::GameObject& parent, int index)
{
    const WindowStyle& style = kit.Style();
    PlayerPerksWindow::ItemParts item;
    // Centres a row of three: indexes 0, 1 and 2 give -294, 0 and 294. The 1 is the middle index,
    // so another number of cards would need another value here to stay centred.
    const float x = (static_cast<float>(index) - 1) * (CardSize.X + CardGap);
    Engine::GameObject& card = WindowKit::Place(parent, "Perk", {0.5f, 0}, {0.5f, 0}, CardSize, {x, 260});
    // The flip scales this object, so all the faces under it narrow and widen together.
    item.Root = &card;

    Engine::GameObject& locked = Face(card, "Locked");
    kit.AddImage(locked, style.Panel);
    kit.AddImage(WindowKit::Place(locked, "Lock", {0.5f, 0.5f}, {0.5f, 0.5f}, {110, 110}, {0, -40}),
                 PlayerPerksWindowTemplate::LockIcon, style.TitleColor);
    item.LockLevelText =
        &WindowKit::AddText(WindowKit::Place(locked, "Level", {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 80}, {0, 80}),
                            48, Engine::FontStyle::Bold, style.GoldColor);
    item.LockedFace = &locked;

    Engine::GameObject& unlocked = Face(card, "Unlocked");
    kit.AddImage(unlocked, style.Panel);
    Engine::GameObject& add =
        WindowKit::Place(unlocked, "BtnAdd", {0.5f, 0.5f}, {0.5f, 0.5f}, {150, 150}, {0, 0});
    kit.AddImage(add, style.PlusButton, true);
    item.BtnAdd = &add.AddComponent<Engine::Button>();
    item.UnlockedFace = &unlocked;

    Engine::GameObject& active = Face(card, "Active");
    kit.AddImage(active, style.Panel, true);
    // The button sits on the filled face itself, so the whole card selects an offer, while Info
    // and Replace are separate buttons on top of it.
    item.BtnSelection = &active.AddComponent<Engine::Button>();
    Engine::GameObject& selection = active.CreateChild("Selection");
    selection.Transform().Stretch();
    // After stretching, these offsets carry the highlight 10 units past the card on each side, so
    // it shows as a rim around it.
    selection.Transform().SetOffsetMin({-10, -10});
    selection.Transform().SetOffsetMax({10, 10});
    kit.AddImage(selection, "ui_white", Engine::Color::White()).SetColor({1.0f, 0.80f, 0.35f, 0.35f});
    item.Selection = &selection;
    // This icon is a placeholder that stays until the window's Setup finds a sprite for the perk.
    item.PerkImage =
        &kit.AddImage(WindowKit::Place(active, "Icon", {0.5f, 0}, {0.5f, 0.5f}, {170, 170}, {0, 120}),
                      "icon_ui_level", Engine::Color::White());
    item.PerkName = &WindowKit::AddFittingText(
        WindowKit::Place(active, "Name", {0.5f, 0}, {0.5f, 0.5f}, {240, 90}, {0, 260}), 34,
        Engine::FontStyle::Bold, style.TitleColor);
    item.BtnInfo =
        &kit.BuildIconButton(active, "BtnInfo", style.RoundButton, "icon_ui_info", {0, 1}, {48, -48}, 72);
    item.BtnReplace = &kit.BuildIconButton(active, "BtnReplace", style.RoundButton, "icon_ui_trade", {1, 1},
                                           {-48, -48}, 72);
    item.ActiveFace = &active;
    return item;
}

} // namespace

Utils::ObjectTemplate PlayerPerksWindowTemplate::Build(Engine::AssetCatalog* catalog,
                                                       const UiAnimationSettings& animations)
{
    // The animation settings are captured by value, so the function can be kept after Build
    // returns. The catalog is captured as a pointer and has to live as long as the function is
    // used.
    return [catalog, animations](Engine::GameObject& parent) -> Engine::GameObject&
    {
        const WindowKit kit(catalog);
        const WindowStyle& style = kit.Style();
        const auto framed = kit.BuildFramed<PlayerPerksWindow>(
            parent, GlobalEnums::WindowType::PlayerPerksWindow, {940, 1100}, animations);
        Engine::GameObject& frame = *framed.Frame;
        kit.BuildTitle(kit.BuildRibbon(frame)).Object().AddComponent<LocalizedTextLabel>(TitleKey);
        PlayerPerksWindow::Parts parts;
        // Unlike the title and the hint, the subtitle gets no fixed text key, because the window
        // changes it between its two modes through SetSubtitle.
        parts.SubtitleText = &WindowKit::AddText(
            WindowKit::Place(frame, "Subtitle", {0.5f, 0}, {0.5f, 0}, {800, 70}, {0, 170}), 42,
            Engine::FontStyle::Bold, style.GoldColor);
        // The number of cards should match the number of saved perk slots; the window logs an
        // error on Show when they differ.
        for (int i = 0; i < 3; ++i)
            parts.Perks.push_back(BuildCard(kit, frame, i));
        // The cards reach from 260 to 680 along the frame, so the hint at 740 leaves a gap of 60.
        // It is hidden as one object during a replacement.
        Engine::GameObject& hint =
            WindowKit::Place(frame, "Info", {0.5f, 0}, {0.5f, 0}, {800, 120}, {0, 740});
        WindowKit::AddText(hint, 34, Engine::FontStyle::Regular, style.MutedColor)
            .Object()
            .AddComponent<LocalizedTextLabel>(HintKey);
        parts.InfoContainer = &hint;
        // Back and Choose never show together, so they share one place beside Close.
        const auto back = kit.BuildButton(frame, "BtnBack", style.SecondaryButton, -190);
        const auto choose = kit.BuildButton(frame, "BtnChoose", style.ConfirmButton, -190);
        const auto close = kit.BuildButton(frame, "BtnClose", style.PrimaryButton, 190);
        back.Label->Object().AddComponent<LocalizedTextLabel>("btn_cancel");
        choose.Label->Object().AddComponent<LocalizedTextLabel>("btn_choose");
        close.Label->Object().AddComponent<LocalizedTextLabel>("btn_close");
        parts.BtnBack = back.Button;
        parts.BtnChoose = choose.Button;
        parts.BtnClose = close.Button;
        // Only now are all references filled in: SetParts walks the cards to bind their clicks and
        // to size its list of shown perks, so cards added later would get neither.
        framed.Root->GetComponent<PlayerPerksWindow>()->SetParts(std::move(parts));
        return *framed.Root;
    };
}

} // namespace Cindervault::UI
