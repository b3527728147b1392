/*
 * Builds the object tree of the card choice window: three card slots, a replacement notice, the
 * skip and choose buttons, and an overlay that shows one card enlarged. Build returns a callable
 * that makes the tree under a given parent. Each helper finishes its own piece, passes the
 * component its parts and returns that component, and the window receives them all in a single
 * SetParts call at the end. The selection marks, the notice and the overlay start inactive and are
 * switched on by the components at run time.
 */
#include "game/windows/CardChooseWindowTemplate.h"

#include "game/battle/cards/BattleCardTemplates.h"
#include "game/battle/cards/IDraggableCard.h"
#include "game/ui/FadeAnimation.h"
#include "game/ui/LocalizedTextLabel.h"
#include "game/ui/kit/WindowKit.h"
#include "game/windows/CardChooseWindow.h"

#include <string>

namespace Cindervault::UI
{

namespace
{

using GameLogic::Cards::BattleCardTemplates;
using GameLogic::Cards::CardBase;
using GlobalEnums::WindowType;

constexpr Engine::Vec2 FrameSize{1060, 1180};
// The distance between slot centres: a slot wider than this would overlap its neighbour. The outer
// centres lie 190 from the frame's edges, (1060 - 680) / 2.
constexpr float SlotPitch = 340;
constexpr float SlotsY = -150;
constexpr float OverlayScale = 2.2f;

// The battle card's own view (art, costs, chance, its description with its numbers), held still: here it
// is only looked at.
CardBase& BuildCard(const WindowKit& kit, Engine::GameObject& parent)
{
    Engine::GameObject& card = BattleCardTemplates::BuildMemory(parent, kit.Catalog());
    // The drag component may be absent, but a CardBase is required on the built object, as it is
    // dereferenced unchecked.
    if (auto* draggable = card.GetComponent<GameLogic::Cards::IDraggableCard>())
        draggable->SetDraggable(false);
    return *card.GetComponent<CardBase>();
}

CardChooseItem& BuildSlot(const WindowKit& kit, Engine::GameObject& frame, int index)
{
    const WindowStyle& style = kit.Style();
    const std::string name = "Slot" + std::to_string(index);
    // Index 1 sits in the middle: the slots stand at x -340, 0 and 340.
    Engine::GameObject& slot = kit.BuildCardSlot(frame, name.c_str(), {0.5f, 0.5f},
                                                 {SlotPitch * static_cast<float>(index - 1), SlotsY});
    CardChooseItem::Parts parts;
    // Centred and 28 larger than the slot both ways, the mark reaches 14 past each edge.
    Engine::GameObject& selection =
        WindowKit::Place(slot, "Selection", {0.5f, 0.5f}, {0.5f, 0.5f},
                         {style.CardSlotSize.X + 28, style.CardSlotSize.Y + 28}, {0, 0});
    kit.AddImage(selection, "ui_white", style.GoldColor)
        .SetColor({style.GoldColor.R, style.GoldColor.G, style.GoldColor.B, 0.7f});
    // Matches the item's own state, which starts as not selected.
    selection.SetActive(false);
    parts.Selection = &selection;
    parts.Card = &BuildCard(kit, slot);
    // The tap on the card selects it; the card view itself stays a picture here.
    Engine::GameObject& tap = slot.CreateChild("CardButton");
    // The tap area covers the whole slot; its image has alpha 0, so the card stays visible through
    // it.
    tap.Transform().Stretch();
    kit.AddImage(tap, "ui_white", {0, 0, 0, 0}, true).SetColor({0, 0, 0, 0});
    parts.CardButton = &tap.AddComponent<Engine::Button>();
    const auto info =
        kit.BuildWideButton(slot, "InfoButton", style.SecondaryButton, style.CardSlotSize.Y + 30, 240);
    info.Label->Object().AddComponent<LocalizedTextLabel>(CardChooseWindowTemplate::InfoKey);
    parts.InfoButton = info.Button;
    auto& item = slot.AddComponent<CardChooseItem>();
    // SetParts binds the clicks, so both buttons have to be in the parts by now.
    item.SetParts(std::move(parts));
    return item;
}

// Turns a plain kit button into one with an on and an off state. The two differ only in Alpha: the
// off state is set to 0.45, and the rest keeps its defaults.
TwoStateButton& MakeTwoState(WindowKit::ButtonParts button)
{
    Engine::GameObject& object = button.Button->Object();
    TwoStateButton::TwoStateButtonState on;
    TwoStateButton::TwoStateButtonState off;
    off.Alpha = 0.45f;
    TwoStateButton::Views views;
    views.BackImage = object.GetComponent<Engine::Image>();
    views.LabelText = button.Label;
    views.CanvasGroup = &object.AddComponent<Engine::CanvasGroup>();
    return object.AddComponent<TwoStateButton>(on, off, views);
}

CardInfoOverlay& BuildOverlay(const WindowKit& kit, Engine::GameObject& root)
{
    const WindowStyle& style = kit.Style();
    // A child of the window's root, not of the frame, so that stretching it covers more than the
    // frame's area.
    Engine::GameObject& overlay = root.CreateChild("CardInfoOverlay");
    overlay.Transform().Stretch();
    auto& group = overlay.AddComponent<Engine::CanvasGroup>();
    kit.AddImage(overlay, style.Dim, true).SetColor(style.DimColor);
    CardInfoOverlay::Parts parts;
    Engine::GameObject& holder =
        WindowKit::Place(overlay, "Card", {0.5f, 0.5f}, {0.5f, 0.5f}, style.CardSlotSize, {0, -120});
    // The card is built at slot size and enlarged as a whole, so its inner layout keeps its
    // proportions: 100 units become 220.
    holder.Transform().SetLocalScale(OverlayScale);
    parts.Card = &BuildCard(kit, holder);
    const auto back = kit.BuildWideButton(overlay, "BackButton", style.PrimaryButton, 1560, 420);
    back.Button->Object().Transform().SetAnchors({0.5f, 0}, {0.5f, 0});
    back.Label->Object().AddComponent<LocalizedTextLabel>(CardChooseWindowTemplate::BackKey);
    parts.BackButton = back.Button;
    parts.Animation = &overlay.AddComponent<FadeAnimation>(&group, 0.2f, 0.2f);
    auto& component = overlay.AddComponent<CardInfoOverlay>();
    component.SetParts(std::move(parts));
    // Stays inactive until a slot's info button has the window call the overlay's Show with a card
    // id.
    overlay.SetActive(false);
    return component;
}

} // namespace

Utils::ObjectTemplate CardChooseWindowTemplate::Build(Engine::AssetCatalog* catalog,
                                                      const UiAnimationSettings& animations)
{
    // The settings are captured as a copy and the catalog as a pointer, so only the catalog has to
    // outlive the callable.
    return [catalog, animations](Engine::GameObject& parent) -> Engine::GameObject&
    {
        const WindowKit kit(catalog);
        const WindowStyle& style = kit.Style();
        const auto framed =
            kit.BuildFramed<CardChooseWindow>(parent, WindowType::CardChooseWindow, FrameSize, animations);
        Engine::GameObject& frame = *framed.Frame;
        kit.BuildTitle(kit.BuildRibbon(frame)).Object().AddComponent<LocalizedTextLabel>(TitleKey);

        CardChooseWindow::Parts parts;
        // Must give at least CardsToChooseCount slots: with fewer, CardChooseWindow::Show logs an
        // error and stays hidden.
        for (int index = 0; index < 3; ++index)
            parts.Items.emplace_back(&BuildSlot(kit, frame, index));

        Engine::GameObject& notice =
            WindowKit::Place(frame, "CardReplacement", {0.5f, 1}, {0.5f, 1}, {900, 110}, {0, -230});
        kit.AddImage(notice, style.Badge);
        Engine::GameObject& noticeLabel = notice.CreateChild("Text");
        noticeLabel.Transform().Stretch();
        noticeLabel.Transform().SetOffsetMin({30, 10});
        noticeLabel.Transform().SetOffsetMax({-30, -10});
        // No key is attached, because the window formats this text with the name and level of the
        // card to be replaced.
        parts.CardReplacementText =
            &WindowKit::AddFittingText(noticeLabel, 38, Engine::FontStyle::Regular, style.GoldColor);
        // Hidden until a selected card has a lower one of its chain in the deck.
        notice.SetActive(false);
        parts.CardReplacementContainer = &notice;

        const auto buttons = kit.BuildButtonRow(
            frame, {{"SkipButton", style.SecondaryButton}, {"ChooseButton", style.PrimaryButton}});
        // The indices follow the order of the list above: 0 is skip, 1 is choose.
        buttons[0].Label->Object().AddComponent<LocalizedTextLabel>(SkipKey);
        buttons[1].Label->Object().AddComponent<LocalizedTextLabel>(TakeKey);
        parts.SkipButton = buttons[0].Button;
        // Only the choose button gets two states, since it depends on a selection; skipping is
        // possible at any time.
        parts.ChooseButton = &MakeTwoState(buttons[1]);
        parts.InfoOverlay = &BuildOverlay(kit, *framed.Root);

        auto* window = framed.Root->GetComponent<CardChooseWindow>();
        window->OrderPriority = GlobalEnums::UIOrderPriority::Default;
        // Binds the button clicks and takes over the parts, so it comes after all of them are
        // filled.
        window->SetParts(std::move(parts));
        return *framed.Root;
    };
}

} // namespace Cindervault::UI
