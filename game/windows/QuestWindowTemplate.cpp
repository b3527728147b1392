/*
 * Lays out the quest window and supplies the builders for its rows. The factory from Build makes
 * the frame, title, scroll list, empty label and close button once; the quest rows come from
 * BuildItem, and the rewards within a row from BuildReward, through builders handed to the view
 * lists. Each row carries all three looks from the start, hidden, and QuestItem later switches
 * between them. The builders hold the catalog pointer, so the catalog must outlive the windows
 * built here.
 */
#include "game/windows/QuestWindowTemplate.h"

#include "game/ui/LocalizedTextLabel.h"
#include "game/ui/kit/WindowKit.h"
#include "game/windows/QuestWindow.h"

namespace Cindervault::UI
{

namespace
{

constexpr Engine::Vec2 FrameSize{1000, 1640};
// The description starts at 82 and is 100 high, so it ends at 182. A look begins 4 below that and,
// being 96 high, ends at 282, inside the row height of 300. A change to one of these numbers has
// to be checked against the others.
constexpr float LookTop = 186;

// The lower band of a row, where one of the three looks shows.
Engine::GameObject& Look(Engine::GameObject& row, const char* name)
{
    Engine::GameObject& look = WindowKit::Place(row, name, {0, 0}, {0, 0}, {880, 96}, {20, LookTop});
    // Hidden until QuestItem picks the look that fits the status.
    look.SetActive(false);
    return look;
}

QuestRewardItem& BuildReward(const WindowKit& kit, Engine::GameObject& content)
{
    Engine::GameObject& item = WindowKit::Place(content, "Reward", {0, 0}, {0, 0}, {200, 72}, {0, 0});
    Engine::GameObject& icon = WindowKit::Place(item, "Icon", {0, 0.5f}, {0, 0.5f}, {64, 64}, {0, 0});
    Engine::Image& image = kit.AddImage(icon, "icon_price_Gold", {1, 0.85f, 0.3f, 1});
    // The count starts at 70, leaving 6 after the icon of 64, and its width of 130 brings it to
    // the item's full 200.
    Engine::GameObject& count = WindowKit::Place(item, "Count", {0, 0.5f}, {0, 0.5f}, {130, 64}, {70, 0});
    Engine::Text& text = WindowKit::AddFittingText(count, 40, Engine::FontStyle::Bold, kit.Style().GoldColor,
                                                   Engine::TextAlignment::Left);
    return item.AddComponent<QuestRewardItem>(image, text);
}

// Fills a Parts record while the children are created and hands it to the QuestItem component at
// the end, so the component never sees a half-built row.
QuestItem& BuildItem(const WindowKit& kit, Engine::GameObject& content)
{
    const WindowStyle& style = kit.Style();
    Engine::GameObject& row = kit.BuildRow(content, "QuestItem", QuestWindowTemplate::RowHeight);
    QuestItem::Parts parts;
    Engine::GameObject& title = WindowKit::Place(row, "Title", {0, 0}, {0, 0}, {800, 60}, {30, 18});
    parts.TitleText = &WindowKit::AddFittingText(title, 44, Engine::FontStyle::Bold, style.TitleColor,
                                                 Engine::TextAlignment::Left);
    Engine::GameObject& words = WindowKit::Place(row, "Description", {0, 0}, {0, 0}, {860, 100}, {30, 82});
    parts.DescText = &WindowKit::AddText(words, 34, Engine::FontStyle::Regular, style.TextColor,
                                         Engine::TextAlignment::TopLeft);
    // A long description wraps and may shrink from size 34 down to 22 to stay within its box,
    // which keeps it clear of the look below.
    parts.DescText->SetWrap(true);
    parts.DescText->SetAutoSize(true, 22, 34);
    // Anchored to the top right corner by its own centre: 24 in from both edges is half of 48, so
    // the dot sits flush in the corner.
    Engine::GameObject& dot =
        WindowKit::Place(row, "Notification", {1, 0}, {0.5f, 0.5f}, {48, 48}, {-24, 24});
    kit.AddImage(dot, "ui_notification_dot", {0.95f, 0.2f, 0.15f, 1});
    dot.SetActive(false);
    parts.Notification = &dot;

    // The bar supplies both the slider and the text over it, which QuestItem fills from the same
    // progress value.
    Engine::GameObject& active = Look(row, "Active");
    const WindowKit::Bar bar = kit.BuildBar(active, "Progress", "ui_bar_fill_experience",
                                            {0.55f, 0.85f, 0.35f, 1}, {600, 48}, {10, 24}, 32);
    parts.ProgressSlider = bar.Slider;
    parts.ProgressText = bar.Text;
    parts.ActiveContainer = &active;

    Engine::GameObject& completed = Look(row, "Completed");
    Engine::GameObject& rewardLabel =
        WindowKit::Place(completed, "RewardLabel", {0, 0.5f}, {0, 0.5f}, {170, 60}, {10, 0});
    WindowKit::AddFittingText(rewardLabel, 34, Engine::FontStyle::Regular, style.MutedColor,
                              Engine::TextAlignment::Left)
        .Object()
        .AddComponent<LocalizedTextLabel>(QuestWindowTemplate::RewardKey);
    // Two rewards fit side by side: 200 + 16 + 200 is 416, within the width of 420.
    Engine::GameObject& rewards =
        WindowKit::BuildCentredRow(completed, "Rewards", {0, 0.5f}, {420, 80}, {400, 0}, 16);
    // The builder captures the catalog pointer and makes a fresh kit for each call, because the
    // kit passed in here is a local of the caller and may be gone when a reward view is first
    // needed.
    parts.RewardItems =
        ViewList<QuestRewardItem>(rewards,
                                  [catalog = kit.Catalog()](Engine::GameObject& parent) -> QuestRewardItem&
                                  { return BuildReward(WindowKit(catalog), parent); });
    // Anchored to the right edge of the look: with a width of 250 in 880 it begins at 630.
    Engine::GameObject& claim =
        WindowKit::Place(completed, "BtnClaim", {1, 0.5f}, {1, 0.5f}, {250, 96}, {0, 0});
    kit.AddImage(claim, style.ConfirmButton, true);
    parts.ClaimButton = &claim.AddComponent<Engine::Button>();
    // The label is a child stretched over the whole button, so it follows the button's size.
    Engine::GameObject& claimLabel = claim.CreateChild("Text");
    claimLabel.Transform().Stretch();
    WindowKit::AddFittingText(claimLabel, 40, Engine::FontStyle::Bold, style.TextColor)
        .Object()
        .AddComponent<LocalizedTextLabel>(QuestWindowTemplate::ClaimKey);
    parts.CompletedContainer = &completed;

    Engine::GameObject& claimed = Look(row, "Claimed");
    Engine::GameObject& tick = WindowKit::Place(claimed, "Tick", {0, 0.5f}, {0, 0.5f}, {72, 72}, {10, 0});
    kit.AddImage(tick, "icon_ui_check", style.GainColor);
    Engine::GameObject& claimedLabel =
        WindowKit::Place(claimed, "Label", {0, 0.5f}, {0, 0.5f}, {500, 60}, {100, 0});
    WindowKit::AddFittingText(claimedLabel, 38, Engine::FontStyle::Bold, style.GainColor,
                              Engine::TextAlignment::Left)
        .Object()
        .AddComponent<LocalizedTextLabel>(QuestWindowTemplate::ClaimedKey);
    parts.ClaimedContainer = &claimed;

    // The component goes on the row itself, and SetParts binds the claim button, so the button has
    // to exist by now.
    auto& item = row.AddComponent<QuestItem>();
    item.SetParts(std::move(parts));
    return item;
}

} // namespace

Utils::ObjectTemplate QuestWindowTemplate::Build(Engine::AssetCatalog* catalog,
                                                 const UiAnimationSettings& animations)
{
    return [catalog, animations](Engine::GameObject& parent) -> Engine::GameObject&
    {
        const WindowKit kit(catalog);
        const WindowStyle& style = kit.Style();
        const auto framed =
            kit.BuildFramed<QuestWindow>(parent, GlobalEnums::WindowType::QuestWindow, FrameSize, animations);
        Engine::GameObject& frame = *framed.Frame;
        kit.BuildTitle(kit.BuildRibbon(frame)).Object().AddComponent<LocalizedTextLabel>(TitleKey);

        QuestWindow::Parts parts;
        const auto list = kit.BuildScrollList(frame, {40, 130}, {40, 210}, 20);
        parts.ItemsScroll = list.Scroll;
        // Rows are made by this builder for the list, not laid out here. It captures the catalog
        // and not the local kit, which ends with this call.
        parts.QuestItems = ViewList<QuestItem>(*list.Content,
                                               [catalog](Engine::GameObject& content) -> QuestItem&
                                               { return BuildItem(WindowKit(catalog), content); });

        // A child of the frame and not of the list content, so it stays centred in the window and
        // does not count as a row.
        Engine::GameObject& empty =
            WindowKit::Place(frame, "EmptyLabel", {0.5f, 0.5f}, {0.5f, 0.5f}, {800, 240}, {0, 0});
        Engine::Text& emptyText = WindowKit::AddText(empty, 44, Engine::FontStyle::Regular, style.MutedColor);
        emptyText.SetWrap(true);
        emptyText.SetAutoSize(true, 26, 44);
        emptyText.Object().AddComponent<LocalizedTextLabel>(EmptyKey);
        // Starts hidden; QuestWindow::Show decides on it once the rows are counted.
        empty.SetActive(false);
        parts.EmptyLabel = &empty;

        const auto buttons = kit.BuildButtonRow(frame, {{"CloseButton", style.PrimaryButton}});
        buttons[0].Label->Object().AddComponent<LocalizedTextLabel>(CloseKey);
        parts.CloseButton = buttons[0].Button;
        // The component is already on the root from BuildFramed. SetParts comes last, as it moves
        // the record away and binds the close button stored in it.
        framed.Root->GetComponent<QuestWindow>()->SetParts(std::move(parts));
        return *framed.Root;
    };
}

} // namespace Cindervault::UI
