/*
 * Checks how injected pointer input becomes down, up, click, hover, drag and drop events, and
 * which object receives them. Spy components write the events they get into one shared list, so a
 * test can compare their exact order across objects. Input is injected first and handled by
 * Update, which stands for one frame; Tap and Drag wrap whole gestures. An event goes to the
 * topmost object hit and bubbles up through its parents to the first that handles it.
 */
#include "../ui/UiTestSupport.h"

#include "engine/input/EventSystem.h"
#include "engine/input/GestureInjector.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;
using TestSupport::UiScene;

namespace
{

using Calls = std::vector<std::string>;

// Notes every event it gets as "<object>.<event>".
class Spy : public Component,
            public IPointerDownHandler,
            public IPointerUpHandler,
            public IPointerClickHandler,
            public IPointerEnterHandler,
            public IPointerExitHandler,
            public IBeginDragHandler,
            public IDragHandler,
            public IEndDragHandler,
            public IDropHandler
{
public:
    Spy(Calls& calls, bool refuseDrag = false) : _calls(calls), _refuseDrag(refuseDrag) {}
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
    // Notes the event before refusing, so a refused drag still shows its "begin". Clearing
    // PointerDrag is how a handler declines the gesture.
    void OnBeginDrag(PointerEventData& e) override
    {
        Note("begin");
        if (_refuseDrag)
            e.PointerDrag = nullptr;
    }
    void OnDrag(PointerEventData&) override { Note("drag"); }
    void OnEndDrag(PointerEventData&) override { Note("end"); }
    void OnDrop(PointerEventData&) override { Note("drop"); }

private:
    void Note(const char* what) { _calls.push_back(Object().Name() + "." + what); }
    Calls& _calls;
    bool _refuseDrag;
};

// Only drop: to see bubbling to the first parent that handles it.
class DropOnly : public Component, public IDropHandler
{
public:
    explicit DropOnly(Calls& calls) : _calls(calls) {}
    void OnDrop(PointerEventData&) override { _calls.push_back(Object().Name() + ".drop"); }

private:
    Calls& _calls;
};

// Keeps the calls that start with the prefix, in their order. rfind with position 0 tries only the
// start of the text; a prefix also matches longer names, so "a" would select "a1" as well.
Calls Only(const Calls& calls, const std::string& prefix)
{
    Calls out;
    for (auto& c : calls)
        if (c.rfind(prefix, 0) == 0)
            out.push_back(c);
    return out;
}

struct InputFixture : ::testing::Test
{
    Calls calls; // outlives the scene
    UiScene ui;
    // Declared after ui, whose scene it refers to, and so destroyed before it.
    EventSystem events{ui.Scene};
};

} // namespace

TEST_F(InputFixture, TapGivesDownUpClickOnTheTopmostAndBubbles)
{
    GameObject& parent = UiScene::Box(ui.Root, "parent", {0, 0, 500, 500});
    parent.AddComponent<Spy>(calls);
    UiScene::ImageBox(parent, "child", {0, 0, 100, 100}); // no handlers: the parent gets them
    UiScene::ImageBox(ui.Root, "cover", {400, 400, 100, 100});
    events.Tap({50, 50});
    EXPECT_EQ(Only(calls, "parent"), (Calls{"parent.enter", "parent.down", "parent.up", "parent.click"}));
    EXPECT_EQ(EventSystem::Current(), &events);
    EXPECT_TRUE(events.IsPointerOverUi(EventSystem::MousePointerId)) << "the mouse keeps hovering";
    calls.clear();
    events.Tap({450, 450});
    // Bubbling goes to parents, not to siblings lying underneath, so the only news for parent is
    // that the pointer has left.
    EXPECT_EQ(calls, (Calls{"parent.exit"})) << "the later sibling covers the parent and has no handler";
}

TEST_F(InputFixture, DragOrderIsBeginDragDropEndAndClickIsLost)
{
    GameObject& zone = UiScene::Box(ui.Root, "zone", {500, 0, 500, 500});
    zone.AddComponent<Image>();
    zone.AddComponent<DropOnly>(calls);
    UiScene::ImageBox(zone, "slot", {0, 0, 100, 100}); // the drop bubbles from here
    GameObject& card = UiScene::Box(ui.Root, "card", {0, 0, 100, 100});
    card.AddComponent<Image>();
    card.AddComponent<Spy>(calls);
    auto& group = card.AddComponent<CanvasGroup>();

    // The finger moves 3 units at first, which starts no drag, so "card.begin" can come only from
    // the longer moves further down.
    events.InjectPointerDown(0, {50, 50});
    events.Update();
    events.InjectPointerMove(0, {53, 50}); // below the threshold
    events.Update();
    group.SetBlocksRaycasts(false);         // as a dragged card does, so the zone sees the finger
    // By now the card no longer blocks raycasts, so this finger passes over its place without
    // taking hold of it and the zone gets no drop from it.
    events.Drag({53, 50}, {550, 50}, 3, 1); // a second finger does its own gesture
    // Both moves are handled in one Update without being merged: the first gives "begin" and
    // "drag", the second another "drag".
    events.InjectPointerMove(0, {300, 50});
    events.InjectPointerMove(0, {550, 50});
    events.Update();
    events.InjectPointerUp(0, {550, 50});
    events.Update();
    Calls cardCalls = Only(calls, "card");
    Calls zoneCalls = Only(calls, "zone");
    EXPECT_EQ(zoneCalls, (Calls{"zone.drop"}));
    // Comparison starts at the first "begin", which leaves out the press and the hover changes
    // that came before it.
    auto firstOwn = std::find(calls.begin(), calls.end(), "card.begin");
    ASSERT_NE(firstOwn, calls.end());
    // On release the card hears "up" first, then the zone gets its drop, and "end" comes last, so
    // the card can tell in OnEndDrag whether a drop has taken place.
    EXPECT_EQ(Calls(firstOwn, calls.end()),
              (Calls{"card.begin", "card.drag", "card.drag", "card.up", "zone.drop", "card.end"}));
    EXPECT_EQ(std::count(cardCalls.begin(), cardCalls.end(), "card.click"), 0);
}

TEST_F(InputFixture, RefusedBeginDragEndsTheGesture)
{
    GameObject& zone = UiScene::ImageBox(ui.Root, "zone", {500, 0, 500, 500}).Object();
    zone.AddComponent<DropOnly>(calls);
    GameObject& card = UiScene::ImageBox(ui.Root, "card", {0, 0, 100, 100}).Object();
    card.AddComponent<Spy>(calls, true);
    events.Drag({50, 50}, {550, 50}, 4);
    // The hover change is reported before the drag begins. After the refusal there is no "drag",
    // no "end" and no drop on the zone, but the press is still closed by an "up".
    EXPECT_EQ(Only(calls, "card"), (Calls{"card.enter", "card.down", "card.exit", "card.begin", "card.up"}));
    EXPECT_EQ(Only(calls, "zone"), (Calls{}));
}

TEST_F(InputFixture, ObjectWithoutDragHandlerNeverDrags)
{
    auto& button = UiScene::ImageBox(ui.Root, "button", {0, 0, 100, 100}).Object().AddComponent<Button>();
    int clicks = 0;
    button.OnClick.AddListener([&] { ++clicks; });
    // Without a drag handler the movement does not spoil the click; what counts is the object
    // under the finger when it lifts. (90, 90) is still on the 100 by 100 button, (300, 300) is
    // not.
    events.Drag({10, 10}, {90, 90}, 4);
    EXPECT_EQ(clicks, 1) << "released over the same button";
    events.Drag({10, 10}, {300, 300}, 4);
    EXPECT_EQ(clicks, 1) << "released elsewhere";
}

TEST_F(InputFixture, EnterAndExitFollowTheHitUpToTheCommonParent)
{
    GameObject& a = UiScene::ImageBox(ui.Root, "a", {0, 0, 200, 100}).Object();
    a.AddComponent<Spy>(calls);
    GameObject& a1 = UiScene::ImageBox(a, "a1", {0, 0, 100, 100}).Object();
    a1.AddComponent<Spy>(calls);
    GameObject& b = UiScene::ImageBox(ui.Root, "b", {300, 0, 100, 100}).Object();
    b.AddComponent<Spy>(calls);
    events.InjectPointerMove(EventSystem::MousePointerId, {50, 50});
    events.Update();
    events.InjectPointerMove(EventSystem::MousePointerId, {150, 50});
    events.Update();
    events.InjectPointerMove(EventSystem::MousePointerId, {350, 50});
    events.Update();
    // At x = 50 the child is entered, then its parent. At 150 the pointer is still over a, so only
    // a1 is left. At 350 a is left and b entered; the root they share hears nothing.
    EXPECT_EQ(calls, (Calls{"a1.enter", "a.enter", "a1.exit", "a.exit", "b.enter"}));
    calls.clear();
    b.Transform().SetAnchoredPosition({600, 0}); // moves away under a resting mouse
    // No input was injected: each Update tests the resting mouse position again, so a moved object
    // still gets its exit.
    events.Update();
    EXPECT_EQ(calls, (Calls{"b.exit"}));
}

TEST_F(InputFixture, MultiTouchPhasesAndCounts)
{
    // One entry is one frame: the input, then the expected number of touches begun, the number
    // listed and their phases in the order the fingers went down. A finger without input counts as
    // stationary. An ended or cancelled touch is still listed in its own frame and gone in the
    // next, so the counts run 2, 2, 3, 2, 1.
    struct Frame
    {
        std::function<void()> Input;
        int Began, Count;
        std::vector<TouchPhase> Phases;
    } frames[] = {
        {[&]
         {
             events.InjectPointerDown(1, {10, 10});
             events.InjectPointerDown(2, {20, 20});
         },
         2,
         2,
         {TouchPhase::Began, TouchPhase::Began}},
        {[&] {
             events.InjectPointerMove(1, {15, 10});
         },
         0,
         2,
         {TouchPhase::Moved, TouchPhase::Stationary}},
        {[&]
         {
             events.InjectPointerDown(3, {30, 30});
             events.InjectPointerUp(2, {20, 20});
         },
         1,
         3,
         {TouchPhase::Stationary, TouchPhase::Ended, TouchPhase::Began}},
        {[&] { events.InjectPointerCancel(1); }, 0, 2, {TouchPhase::Canceled, TouchPhase::Stationary}},
        {[] {}, 0, 1, {TouchPhase::Stationary}},
    };
    int n = 0;
    for (auto& f : frames)
    {
        f.Input();
        events.Update();
        EXPECT_EQ(events.TouchesBeganThisFrame(), f.Began) << "frame " << n;
        EXPECT_EQ(events.TouchCount(), f.Count) << "frame " << n;
        std::vector<TouchPhase> phases;
        for (auto& t : events.Touches())
            phases.push_back(t.Phase);
        EXPECT_EQ(phases, f.Phases) << "frame " << n;
        ++n;
    }
    // Fingers 1 and 2 have left the list, so finger 3 moves up to the first place.
    EXPECT_EQ(events.Touches()[0].FingerId, 3);
}

TEST_F(InputFixture, CanceledTouchEndsDragWithoutDropOrClick)
{
    GameObject& zone = UiScene::ImageBox(ui.Root, "zone", {0, 0, 1080, 1920}).Object();
    zone.AddComponent<DropOnly>(calls);
    GameObject& card = UiScene::ImageBox(ui.Root, "card", {0, 0, 100, 100}).Object();
    card.AddComponent<Spy>(calls);
    events.InjectPointerDown(4, {50, 50});
    // Press and move are queued together; 30 units are enough to begin the drag within the same
    // Update.
    events.InjectPointerMove(4, {80, 50});
    events.Update();
    events.InjectPointerCancel(4);
    events.Update();
    // Cancelling still closes what was opened: "up" for the press, "end" for the drag and "exit"
    // for the hover, with neither a click nor a drop.
    EXPECT_EQ(Only(calls, "card"), (Calls{"card.enter", "card.down", "card.begin", "card.drag", "card.up",
                                          "card.end", "card.exit"}));
    EXPECT_EQ(Only(calls, "zone"), (Calls{}));
}

TEST_F(InputFixture, DraggingAButtonInsideAScrollViewScrollsInsteadOfClicking)
{
    GameObject& view = UiScene::ImageBox(ui.Root, "view", {0, 0, 400, 400}).Object();
    GameObject& content = UiScene::Box(view, "content", {0, 0, 1200, 400});
    auto& scroll = view.AddComponent<ScrollRect>();
    // The content is 1200 wide in a view of 400, which leaves 800 units to scroll sideways.
    scroll.SetContent(&content.Transform());
    scroll.SetVertical(false);
    scroll.SetMovement(ScrollRect::MovementType::Clamped);
    auto& button = UiScene::ImageBox(content, "button", {0, 0, 200, 200}).Object().AddComponent<Button>();
    int clicks = 0;
    button.OnClick.AddListener([&] { ++clicks; });

    events.Drag({300, 100}, {100, 100}, 5);
    EXPECT_EQ(clicks, 0) << "the button was pressed by a finger that went on to scroll";
    // The finger travels 200 units to the left; the bound of -150 allows for a part of the way
    // that does not turn into scrolling.
    EXPECT_LT(content.Transform().AnchoredPosition().X, -150);
    EXPECT_FALSE(button.IsPressed());

    // Brings the content back to its start, so the button lies under (100, 100) again and an
    // ordinary tap still clicks it.
    scroll.SetHorizontalNormalizedPosition(0);
    events.Tap({100, 100});
    EXPECT_EQ(clicks, 1);
}

TEST_F(InputFixture, GesturesGiveEachInputAFrameOfItsOwnAndAimAtTheCentre)
{
    GameObject& zone = UiScene::ImageBox(ui.Root, "zone", {500, 0, 500, 500}).Object();
    zone.AddComponent<DropOnly>(calls);
    GameObject& card = UiScene::ImageBox(ui.Root, "card", {0, 0, 100, 100}).Object();
    card.AddComponent<Spy>(calls);
    // The zone starts at x = 500 and is 500 wide and high, so its centre is (500 + 250, 0 + 250).
    EXPECT_EQ(GestureInjector::CenterOf(zone), (Vec2{750, 250}));

    int frames = 0;
    // The injector leaves running a frame to this callback and calls it after each input, so
    // counting the calls counts the frames of a gesture.
    const GestureInjector fingers(events,
                                  [&]
                                  {
                                      events.Update();
                                      ++frames;
                                  });
    fingers.Drag({50, 50}, GestureInjector::CenterOf(zone), 4);
    EXPECT_EQ(frames, 6) << "the press, four moves and the lift";
    EXPECT_EQ(Only(calls, "zone"), (Calls{"zone.drop"}));
    frames = 0;
    // Zero steps are raised to one: press, one move and lift make three frames.
    fingers.Drag(card, zone, 0);
    EXPECT_EQ(frames, 3) << "a drag moves at least once";
    frames = 0;
    calls.clear();
    fingers.Tap(card);
    EXPECT_EQ(frames, 2);
    // Hover events may come before the press, depending on where the last gesture ended, so the
    // comparison starts at "card.down". If that entry were missing, the list would be empty and
    // the check would fail.
    const auto press = std::find(calls.begin(), calls.end(), "card.down");
    EXPECT_EQ(Calls(press, calls.end()), (Calls{"card.down", "card.up", "card.click"}));
}
