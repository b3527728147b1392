/*
 * Builds the dialogue window's object tree in code. The returned factory creates the speaker,
 * panel, name plate, phrase and reply area under a parent, collects references to them in the
 * window's parts, and hands these over once they are filled. Reply rows are not laid out there:
 * the reply container gets a list with a builder that makes a row through BuildReply. Positions
 * count downwards, with 0 at the top of the parent and 1 at its bottom.
 */
#include "game/windows/DialogueWindowTemplate.h"

#include "game/ui/FadeAnimation.h"
#include "game/ui/kit/WindowKit.h"
#include "game/windows/DialogueWindow.h"

namespace Cindervault::UI
{

namespace
{

using GlobalEnums::WindowType;

constexpr Engine::Vec2 PanelSize{1020, 600};
constexpr float PanelBottom = -60;
constexpr Engine::Vec2 SpeakerSize{620, 820};
constexpr Engine::Vec2 NamePlateSize{620, 104};
// Three rows take 3 x 112 + 2 x 14 = 364 of the 470 units the reply area has, which is the panel's
// 600 less insets of 90 and 40.
constexpr float ReplyHeight = 112;
constexpr float ReplySpacing = 14;
constexpr float FadeTime = 0.2f;

DialogueReplyItem& BuildReply(const WindowKit& kit, Engine::GameObject& content)
{
    const WindowStyle& style = kit.Style();
    Engine::GameObject& row = kit.BuildRow(content, "Reply", ReplyHeight);
    // The button is added to the row itself, so the row's image has to accept the taps.
    row.GetComponent<Engine::Image>()->SetRaycastTarget(true);
    DialogueReplyItem::Parts parts;
    parts.ItemBtn = &row.AddComponent<Engine::Button>();
    parts.CanvasGroup = &row.AddComponent<Engine::CanvasGroup>();
    // Centred 64 from the left edge and 80 wide, the icon covers 24 to 104, which leaves 16 before
    // the phrase starts at 120.
    Engine::GameObject& icon = WindowKit::Place(row, "Icon", {0, 0.5f}, {0.5f, 0.5f}, {80, 80}, {64, 0});
    parts.Icon = &kit.AddImage(icon, "ui_white", style.GoldColor);
    parts.Icon->SetPreserveAspect(true);
    Engine::GameObject& label = row.CreateChild("Phrase");
    label.Transform().Stretch();
    // The left inset is the same with or without an icon, so the phrases of stacked replies line
    // up.
    label.Transform().SetOffsetMin({120, 8});
    label.Transform().SetOffsetMax({-30, -8});
    parts.PhraseText = &WindowKit::AddFittingText(label, 40, Engine::FontStyle::Bold, style.TitleColor,
                                                  Engine::TextAlignment::Left);
    auto& item = row.AddComponent<DialogueReplyItem>();
    item.SetParts(std::move(parts));
    return item;
}

} // namespace

Utils::ObjectTemplate DialogueWindowTemplate::Build(Engine::AssetCatalog* catalog, const UiAnimationSettings&)
{
    // The catalog is captured as a pointer and has to outlive the returned template.
    return [catalog](Engine::GameObject& parent) -> Engine::GameObject&
    {
        const WindowKit kit(catalog);
        const WindowStyle& style = kit.Style();
        const auto screen = kit.BuildScreen(parent, WindowType::DialogueWindow);
        Engine::GameObject& root = *screen.Root;
        // The table stays in sight behind a talk: only its lower half darkens under the panel.
        screen.Dim->SetColor({0.02f, 0.01f, 0.02f, 0.55f});

        DialogueWindow::Parts parts;
        // The y offset is -60 - 600 + 60 = -600, while the panel's top edge lies at -660. The
        // lowest 60 units of the picture therefore overlap the panel, which is created later and
        // drawn over them.
        Engine::GameObject& speaker = WindowKit::Place(root, "SpeakerImage", {0.5f, 1}, {0.5f, 1},
                                                       SpeakerSize, {-160, PanelBottom - PanelSize.Y + 60});
        parts.SpeakerImage = &kit.AddImage(speaker, "ui_white", {0, 0, 0, 0});
        parts.SpeakerImage->SetPreserveAspect(true);

        Engine::GameObject& panel =
            WindowKit::Place(root, "Panel", {0.5f, 1}, {0.5f, 1}, PanelSize, {0, PanelBottom});
        kit.AddImage(panel, style.Frame);

        // Centred on the panel's top edge: of its 104 units, 52 stand above the edge and 52 below.
        Engine::GameObject& plate =
            WindowKit::Place(panel, "SpeakerName", {0, 0}, {0, 0.5f}, NamePlateSize, {40, 0});
        kit.AddImage(plate, style.Ribbon);
        Engine::GameObject& nameLabel = plate.CreateChild("Text");
        nameLabel.Transform().Stretch();
        nameLabel.Transform().SetOffsetMin({70, 10});
        nameLabel.Transform().SetOffsetMax({-70, -18});
        parts.SpeakerName =
            &WindowKit::AddFittingText(nameLabel, 48, Engine::FontStyle::Bold, style.TitleColor);
        parts.SpeakerNameParent = &plate;

        // The phrase: typed into the panel; the tap area covers the whole screen.
        Engine::GameObject& simple = panel.CreateChild("DialogueSimple");
        simple.Transform().Stretch();
        Engine::GameObject& next = root.CreateChild("BtnNext");
        next.Transform().Stretch();
        // The image is fully transparent and is there to give the button a surface for taps.
        kit.AddImage(next, "ui_white", {0, 0, 0, 0}, true).SetColor({0, 0, 0, 0});
        auto& nextButton = next.AddComponent<Engine::Button>();
        // The order of these two moves matters: the button goes first, then the dim goes in front
        // of it in the list. The result is dim, tap area, then speaker and panel, so the reply
        // rows lie above the tap area and get their own taps.
        next.SetAsFirstSibling();
        screen.Dim->Object().SetAsFirstSibling();
        Engine::GameObject& phrase = simple.CreateChild("Phrase");
        phrase.Transform().Stretch();
        phrase.Transform().SetOffsetMin({70, 90});
        phrase.Transform().SetOffsetMax({-70, -60});
        Engine::Text& phraseText = WindowKit::AddText(phrase, 46, Engine::FontStyle::Regular, style.TextColor,
                                                      Engine::TextAlignment::Left);
        phraseText.SetWrap(true);
        phraseText.SetAutoSize(true, 30, 46);
        // A child of the phrase container, so it disappears together with the phrase.
        Engine::GameObject& hint =
            WindowKit::Place(simple, "NextMark", {1, 1}, {1, 0.5f}, {60, 60}, {-44, -64});
        kit.AddImage(hint, "ui_arrow_normal", style.GoldColor);
        // The arrow art points up; the mark says "more below".
        hint.Transform().SetLocalScale({1, -1});
        auto& simpleContainer = simple.AddComponent<DialogueContainerSimple>();
        simpleContainer.SetParts(
            {&phrase.AddComponent<CharByCharTextController>(phraseText, 0.03f), &nextButton});
        // The button needs its own switch, as it is not inside the phrase container. Activate
        // turns both on.
        simple.SetActive(false);
        next.SetActive(false);
        parts.DialogueSimple = &simpleContainer;

        Engine::GameObject& replies = panel.CreateChild("DialogueReplyable");
        replies.Transform().Stretch();
        replies.Transform().SetOffsetMin({50, 90});
        replies.Transform().SetOffsetMax({-50, -40});
        WindowKit::StackRows(replies, ReplySpacing);
        auto& replyContainer = replies.AddComponent<DialogueContainerReplyable>();
        // The builder holds its own copy of the kit, because a row may be built after this factory
        // has returned and its local kit is gone.
        replyContainer.SetItems(ViewList<DialogueReplyItem>(
            replies,
            [kit](Engine::GameObject& content) -> DialogueReplyItem& { return BuildReply(kit, content); }));
        replies.SetActive(false);
        parts.DialogueReplyable = &replyContainer;

        auto& window = root.AddComponent<DialogueWindow>();
        WindowKit::Attach(window, WindowType::DialogueWindow, *screen.Group);
        window.OrderPriority = GlobalEnums::UIOrderPriority::Default;
        window.SetAnimation(&root.AddComponent<FadeAnimation>(screen.Group, FadeTime, FadeTime));
        window.SetParts(std::move(parts));
        return root;
    };
}

} // namespace Cindervault::UI
