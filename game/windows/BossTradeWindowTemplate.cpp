/*
 * Builds the object tree of the boss trade window. The returned function creates the frame, then
 * the gratitude line, the wanted card, the tray, the bar and the OK button, and collects what the
 * window must reach later in a Parts record handed over at the end. Fixed texts get a localization
 * key here, while the gratitude line and the card's name and picture depend on the trade and are
 * set by the window when it is shown.
 */
#include "game/windows/BossTradeWindowTemplate.h"

#include "engine/ui/Slider.h"
#include "game/battle/zones/DropZoneBossTrade.h"
#include "game/battle/zones/DropZoneTemplate.h"
#include "game/ui/LocalizedTextLabel.h"
#include "game/ui/kit/WindowKit.h"
#include "game/windows/BossTradeWindow.h"

namespace Cindervault::UI
{

namespace
{
constexpr Engine::Vec2 FrameSize{1000, 1060};
} // namespace

Utils::ObjectTemplate BossTradeWindowTemplate::Build(Engine::AssetCatalog* catalog,
                                                     const UiAnimationSettings& animations)
{
    // Settings are copied into the function, but the catalog is only pointed to and must outlive
    // it.
    return [catalog, animations](Engine::GameObject& parent) -> Engine::GameObject&
    {
        const WindowKit kit(catalog);
        const WindowStyle& style = kit.Style();
        const auto framed = kit.BuildFramed<BossTradeWindow>(parent, GlobalEnums::WindowType::BossTradeWindow,
                                                             FrameSize, animations, {0, -330});
        // With raycasts off, touches pass through the dim to the inventory panel below; otherwise
        // it could catch the drags that start there.
        framed.Dim->SetRaycastTarget(false);
        framed.Dim->SetColor({0, 0, 0, 0.35f});
        Engine::GameObject& ribbon = kit.BuildRibbon(*framed.Frame);
        kit.BuildTitle(ribbon).Object().AddComponent<LocalizedTextLabel>(TitleKey);

        BossTradeWindow::Parts parts;
        Engine::GameObject& gratitude = WindowKit::Place(*framed.Frame, "Gratitude", {0.5f, 0}, {0.5f, 0},
                                                         {FrameSize.X - 120, 80}, {0, 150});
        // The text is fitted to its box because its length varies with the boss's name.
        parts.GratitudeText = &WindowKit::AddFittingText(gratitude, style.BodySize,
                                                         Engine::FontStyle::Regular, style.TextColor);

        // The wanted card: its picture on a slot with its name under it.
        Engine::GameObject& wanted =
            WindowKit::Place(*framed.Frame, "TargetItem", {0, 0}, {0, 0}, {260, 330}, {70, 250});
        kit.AddImage(wanted, style.Panel);
        Engine::GameObject& picture =
            WindowKit::Place(wanted, "Image", {0.5f, 0}, {0.5f, 0}, {220, 220}, {0, 20});
        parts.TargetItemImage = &kit.AddImage(picture, "ui_slot", {0.3f, 0.25f, 0.2f, 1});
        // The picture box is square, so a card image of another shape keeps its proportions and is
        // not stretched.
        parts.TargetItemImage->SetPreserveAspect(true);
        Engine::GameObject& name =
            WindowKit::Place(wanted, "Name", {0.5f, 1}, {0.5f, 1}, {240, 80}, {0, -10});
        parts.TargetItemName = &WindowKit::AddFittingText(name, 32, Engine::FontStyle::Bold, style.GoldColor);

        // The tray the cards are dragged onto.
        GameLogic::DropZoneLayout layout;
        layout.Name = "BossTradeZone";
        // The tray stands to the right of the wanted card at the same height: the card ends at 70
        // + 260 = 330, the tray runs from 370 to 930, and 70 is left to the frame's edge on both
        // sides.
        layout.Rect = {370, 250, 560, 330};
        layout.RowSpacing = -1;
        GameLogic::DropZoneController::Settings settings;
        settings.DropZoneType = GlobalEnums::DropZoneType::BossTrade;
        // This limits the cards lying in the tray at one time, not the number given: a card is
        // used up at once and the window keeps the count.
        settings.MaxCardsAmount = 1;
        settings.CardScale = {0.6f, 0.6f};
        settings.IsNeedToAddPlaceholder = false;
        parts.BossTradeZone = &GameLogic::DropZoneTemplate::Build<GameLogic::DropZoneBossTrade>(
            *framed.Frame, layout, settings);
        // The hint lies inside the tray's area, inset by 20 at the sides and 15 above and below:
        // 370 + 20 = 390 and 250 + 15 = 265.
        Engine::GameObject& hint =
            WindowKit::Place(*framed.Frame, "Hint", {0, 0}, {0, 0}, {520, 300}, {390, 265});
        WindowKit::AddFittingText(hint, 36, Engine::FontStyle::Regular, style.MutedColor)
            .Object()
            .AddComponent<LocalizedTextLabel>(HintKey);

        // The gratitude bar fills by one for every card given.
        Engine::GameObject& bar = WindowKit::Place(*framed.Frame, "GratitudeSlider", {0.5f, 0}, {0.5f, 0},
                                                   {FrameSize.X - 160, 48}, {0, 640});
        kit.AddImage(bar, "ui_bar_back", {0.10f, 0.08f, 0.07f, 1});
        Engine::GameObject& fillArea = bar.CreateChild("FillArea");
        fillArea.Transform().Stretch();
        Engine::GameObject& fill = fillArea.CreateChild("Fill");
        fill.Transform().Stretch();
        kit.AddImage(fill, "ui_bar_fill_ultimate", style.GoldColor);
        auto& slider = bar.AddComponent<Engine::Slider>();
        // The slider shows its value by resizing this rect inside the fill area, so the fill must
        // be a child of that area and not of the frame.
        slider.SetFillRect(&fill.Transform());
        // The bar only displays the count; the player must not be able to drag it.
        slider.SetInteractable(false);
        parts.GratitudeSlider = &slider;

        const auto ok = kit.BuildButton(*framed.Frame, "BtnOk", style.PrimaryButton, 0);
        ok.Label->Object().AddComponent<LocalizedTextLabel>(OkTextKey);
        parts.OkButton = ok.Button;
        framed.Root->GetComponent<BossTradeWindow>()->SetParts(std::move(parts));
        return *framed.Root;
    };
}

} // namespace Cindervault::UI
