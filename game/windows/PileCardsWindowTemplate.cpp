/*
 * Builds the object tree of the pile window and hands its pieces to PileCardsWindow through
 * SetParts. The grid is made without cards, which the window adds at each show. The content object
 * takes its height from the grid's rows, and the scroll view around it shows a masked part of it.
 */
#include "game/windows/PileCardsWindowTemplate.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "game/battle/cards/CardViewTemplate.h"
#include "game/ui/LocalizedTextLabel.h"
#include "game/ui/kit/WindowKit.h"
#include "game/windows/PileCardsWindow.h"

namespace Cindervault::UI
{

namespace
{

using GameLogic::Cards::CardViewTemplate;
using GlobalEnums::WindowType;

constexpr Engine::Vec2 FrameSize{1040, 1640};
constexpr float Columns = 3;
// The scroll area is 1040 - 2 * 40 = 960 wide. Two gaps of 24 leave 912, or 304 for each of the
// three cells.
constexpr Engine::Vec2 CardSpacing{24, 30};

} // namespace

Utils::ObjectTemplate PileCardsWindowTemplate::Build(Engine::AssetCatalog* catalog,
                                                     const UiAnimationSettings& animations)
{
    // Runs after Build has returned, so the settings are copied in, while the catalog is only
    // pointed to and must still exist then.
    return [catalog, animations](Engine::GameObject& parent) -> Engine::GameObject&
    {
        const WindowKit kit(catalog);
        const WindowStyle& style = kit.Style();
        const auto framed =
            kit.BuildFramed<PileCardsWindow>(parent, WindowType::PileCardsWindow, FrameSize, animations);
        Engine::GameObject& frame = *framed.Frame;
        PileCardsWindow::Parts parts;
        // The title and the hint get no localized label, because the window sets both texts from
        // the keys in its arguments.
        parts.TitleText = &kit.BuildTitle(kit.BuildRibbon(frame));
        Engine::GameObject& info =
            WindowKit::Place(frame, "Info", {0.5f, 0}, {0.5f, 0}, {900, 100}, {0, 100});
        parts.InfoText = &WindowKit::AddFittingText(info, 38, Engine::FontStyle::Regular, style.MutedColor);

        // The grid of cards: a list that scrolls once the pile outgrows the frame.
        Engine::GameObject& scrollObject = frame.CreateChild("Scroll");
        scrollObject.Transform().Stretch();
        // Keeps 220 free above and below: the hint ends at 200, and 1640 - 440 leaves 1200 for the
        // cards.
        scrollObject.Transform().SetOffsetMin({40, 220});
        scrollObject.Transform().SetOffsetMax({-40, -220});
        scrollObject.AddComponent<Engine::RectMask>();
        auto& scroll = scrollObject.AddComponent<Engine::ScrollRect>();
        scroll.SetHorizontal(false);
        scroll.SetMovement(Engine::ScrollRect::MovementType::Elastic);
        Engine::GameObject& content = scrollObject.CreateChild("Content");
        // Tied to the top edge across the full width and pivoted there, so added rows push the
        // lower edge down while the first row stays in place.
        content.Transform().SetAnchors({0, 0}, {1, 0});
        content.Transform().SetPivot({0.5f, 0});
        content.Transform().SetSizeDelta({0, 0});
        auto& grid = content.AddComponent<Engine::GridLayoutGroup>();
        // Cells have the card's unscaled size. The window scales each card itself, so a change of
        // CardScale does not move the columns.
        grid.SetCellSize({CardViewTemplate::Width, CardViewTemplate::Height});
        grid.SetSpacing(CardSpacing);
        grid.SetConstraint(Engine::GridLayoutGroup::ConstraintKind::FixedColumnCount,
                           static_cast<int>(Columns));
        grid.SetChildAlignment(Engine::TextAlignment::Top);
        // The height follows the rows: seven cards make three rows, thus three card heights and
        // two gaps of 30.
        content.AddComponent<Engine::ContentSizeFitter>().SetVerticalFit(
            Engine::ContentSizeFitter::FitMode::PreferredSize);
        scroll.SetContent(&content.Transform());
        parts.Scroll = &scroll;
        parts.CardsContainer = &content;

        Engine::GameObject& empty =
            WindowKit::Place(frame, "EmptyText", {0.5f, 0.5f}, {0.5f, 0.5f}, {800, 120}, {0, 0});
        WindowKit::AddFittingText(empty, 46, Engine::FontStyle::Regular, style.MutedColor)
            .Object()
            .AddComponent<LocalizedTextLabel>(EmptyKey);
        // Starts hidden; ShowWith turns it on only when the list of ids is empty.
        empty.SetActive(false);
        parts.EmptyText = &empty;

        const auto buttons = kit.BuildButtonRow(frame, {{"CloseButton", style.PrimaryButton}});
        buttons[0].Label->Object().AddComponent<LocalizedTextLabel>(CloseKey);
        parts.CloseButton = buttons[0].Button;

        auto* window = framed.Root->GetComponent<PileCardsWindow>();
        // Comes last because it binds the close click to the button made above.
        window->SetParts(std::move(parts));
        return *framed.Root;
    };
}

} // namespace Cindervault::UI
