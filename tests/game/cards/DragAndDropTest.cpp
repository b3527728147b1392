/*
 * Runs card drags against two real zones, from the start of a drag through entering and leaving
 * zones to the release, and checks where the card ends up. A Backpack of three and a Pouch of two
 * are small enough to fill with a few spawned cards. The zones and the drag manager report moves
 * as signals, which the rig collects in Changes, so the tests can count them as well as read the
 * final parent and zone. A test that counts releases must allow for spawning, which records a
 * change too.
 */
#include "support/ZonesRig.h"

#include "engine/ui/Text.h"

namespace CardsTests
{

namespace
{

class DragAndDropTest : public ZonesFixture
{
protected:
    // Armor fits both zones but Junk only the Backpack, so a card spawned without a type can move
    // either way as long as there is room.
    DragAndDropTest()
        : Backpack(MakeZone(DropZoneType::Backpack, 3, {CardType::Armor, CardType::Junk})),
          Pouch(MakeZone(DropZoneType::Pouch, 2, {CardType::Armor}))
    {
    }

    Zones::DropZoneController& Backpack;
    Zones::DropZoneController& Pouch;
};

TEST_F(DragAndDropTest, PlaceholderTakesTheIndexBeforeTheFirstCardRightOfTheDraggedCard)
{
    auto* a = Spawn(Backpack);
    auto* b = Spawn(Backpack);
    auto* dragged = Spawn(Pouch);
    ASSERT_TRUE(BeginDrag(dragged));
    Enter(Backpack);
    Engine::GameObject& placeholder = Placeholder->Object();
    ASSERT_EQ(placeholder.Parent(), &Backpack.DropZoneRoot());

    struct Case
    {
        float CardX;
        int Index;
    };
    // With cards at 100 and 200, a card at 150 has the second one as its first neighbour on the
    // right, so the placeholder goes between them at index 1. At 50 it goes before both, and at
    // 250 nothing lies to the right, so it goes last at index 2.
    for (const Case& c : {Case{150, 1}, Case{50, 0}, Case{250, 2}})
    {
        // Each round starts with the placeholder first in the row, so the index does not depend on
        // the round before.
        placeholder.SetSiblingIndex(0);
        placeholder.Transform().SetWorldPosition({0, 0});
        a->Transform().SetWorldPosition({100, 0});
        b->Transform().SetWorldPosition({200, 0});
        dragged->Transform().SetWorldPosition({c.CardX, 0});
        Manager->TryChangePlaceholderSiblingIndex(DropZoneType::None);
        EXPECT_EQ(placeholder.GetSiblingIndex(), c.Index) << "card at x " << c.CardX;
    }
}

TEST_F(DragAndDropTest, ReleaseLandsInAZoneWithRoomElseReturnsWithOneSignal)
{
    struct Case
    {
        const char* Name;
        bool FillPouch;
        bool OverPouch;
        DropZoneType Lands;
    };
    for (const Case& c : {Case{"over nothing", false, false, DropZoneType::Backpack},
                          Case{"over a full zone", true, true, DropZoneType::Backpack},
                          Case{"over a zone with room", false, true, DropZoneType::Pouch}})
    {
        Backpack.ClearAllCards();
        Pouch.ClearAllCards();
        Spawn(Backpack);
        // The card under test is the middle one of three: returning to its place gives index 1,
        // while being appended would give 2.
        auto* card = Spawn(Backpack);
        Spawn(Backpack);
        if (c.FillPouch)
        {
            Spawn(Pouch);
            Spawn(Pouch);
        }
        // Spawning records changes as well, so they are dropped here to leave only what the drag
        // itself causes.
        Changes.clear();
        ASSERT_TRUE(BeginDrag(card)) << c.Name;
        // While dragged, the card hangs under the manager's object and not under its zone.
        EXPECT_EQ(ParentOf(card), &Manager->Object()) << c.Name;
        Exit(Backpack);
        if (c.OverPouch)
            Enter(Pouch);
        Release(card, c.OverPouch ? &Pouch : nullptr);

        EXPECT_FALSE(Manager->IsDraggingNow()) << c.Name;
        ASSERT_EQ(Changes.size(), 1u) << c.Name;
        // A refused drop still sends its one signal, with the Backpack as both source and target.
        EXPECT_EQ(Changes[0].From, DropZoneType::Backpack) << c.Name;
        EXPECT_EQ(Changes[0].To, c.Lands) << c.Name;
        EXPECT_EQ(card->CurrentDropZone, c.Lands) << c.Name;
        Zones::DropZoneController& landed = c.Lands == DropZoneType::Backpack ? Backpack : Pouch;
        EXPECT_EQ(ParentOf(card), &landed.DropZoneRoot()) << c.Name;
        if (c.Lands == DropZoneType::Backpack)
        {
            EXPECT_EQ(card->Object().GetSiblingIndex(), 1) << c.Name << ": back at its place";
        }
        EXPECT_FALSE(Placeholder->Object().ActiveSelf()) << c.Name;
        // A drag moves a card but neither adds nor loses one: three in the Backpack, plus two when
        // the Pouch was filled.
        EXPECT_EQ(Backpack.CardsCount + Pouch.CardsCount, c.FillPouch ? 5 : 3) << c.Name;
    }
}

TEST_F(DragAndDropTest, FullZoneReordersItsOwnCardsAndShowsNoPlaceholderToOthers)
{
    auto* first = Spawn(Backpack);
    Spawn(Backpack);
    auto* last = Spawn(Backpack);
    Spawn(Pouch);
    Spawn(Pouch);

    ASSERT_TRUE(BeginDrag(first));
    last->Transform().SetWorldPosition({500, 0});
    // At 900 the dragged card is right of the last one at 500, so it goes to the end of the row,
    // index 2 of three.
    first->Transform().SetWorldPosition({900, 0});
    Manager->TryChangePlaceholderSiblingIndex(DropZoneType::None);
    // The Backpack is at its capacity of three, yet it takes the card back because that card is
    // already one of its own.
    Release(first, &Backpack);
    EXPECT_EQ(first->Object().GetSiblingIndex(), 2);
    EXPECT_EQ(Backpack.CardsCount, 3);

    auto* fromPouch = Pouch.GetZoneCards().front()->Object().GetComponent<Zones::DraggableCardController>();
    ASSERT_TRUE(BeginDrag(fromPouch));
    Exit(Pouch);
    Enter(Backpack);
    // For a card from another zone the same full row offers no place, so the placeholder stays
    // hidden and the release sends the card home to the Pouch.
    EXPECT_FALSE(Placeholder->Object().ActiveSelf());
    Release(fromPouch, &Backpack);
    EXPECT_EQ(fromPouch->CurrentDropZone, DropZoneType::Pouch);
}

TEST_F(DragAndDropTest, RegistryKeepsTheFirstZoneAndLeavingAnotherZoneKeepsTheCurrentOne)
{
    // A second zone of a type already registered must not replace the first, or cards would start
    // returning to another row.
    auto& second = MakeZone(DropZoneType::Backpack, 9, {CardType::Armor});
    EXPECT_EQ(Manager->GetDropZoneController(DropZoneType::Backpack), &Backpack);
    EXPECT_NE(&second, &Backpack);

    auto* card = Spawn(Backpack);
    ASSERT_TRUE(BeginDrag(card));
    // The card is over the Backpack, so leaving the Pouch must not clear the zone it is over.
    Exit(Pouch);
    Release(card, nullptr);
    // The first change comes from spawning the card, the second from the release.
    ASSERT_EQ(Changes.size(), 2u);
    EXPECT_EQ(Changes[1].To, DropZoneType::Backpack);
}

TEST_F(DragAndDropTest, RefusedDragsLeaveNoTrace)
{
    auto* busy = Spawn(Backpack);
    auto* other = Spawn(Backpack, CardType::Junk, 1);
    auto* stray = Spawn(Backpack);
    // A card shown where no zone is registered (a window's picture) has no zone to return to.
    stray->CurrentDropZone = DropZoneType::Player;
    other->SetDraggable(false);
    // Counts the begin signals: four attempts are made below and only the accepted one may raise
    // it.
    std::size_t begun = 0;
    auto counter = Bus.SubscribeScoped<CardBeginDragSignal>([&](const auto&) { ++begun; });

    EXPECT_FALSE(BeginDrag(other));
    EXPECT_FALSE(BeginDrag(stray));
    // The refusal comes before the card is moved, so it still hangs in its row.
    EXPECT_EQ(ParentOf(stray), &Backpack.DropZoneRoot());
    ASSERT_TRUE(BeginDrag(busy));
    EXPECT_FALSE(BeginDrag(stray)) << "a second drag while one runs";
    EXPECT_EQ(begun, 1u);
    EXPECT_EQ(Manager->CurrentDraggedCard(), busy);
}

TEST_F(DragAndDropTest, OnlyTheDraggingFingerMovesTheCardBetweenZones)
{
    auto* card = Spawn(Backpack);
    ASSERT_TRUE(BeginDrag(card, 3));
    Exit(Backpack, 3);
    // Sets a known scale, so that a zone entry wrongly taken from finger 5 would show as a change
    // of size.
    card->Transform().SetLocalScale(1.0f);
    Enter(Pouch, 5);
    EXPECT_EQ(card->Transform().LocalScale(), (Engine::Vec2{1, 1}));
    Release(card, &Pouch);
    EXPECT_EQ(card->CurrentDropZone, DropZoneType::Pouch) << "the drop itself is taken whatever the finger";

    auto* next = Spawn(Backpack);
    ASSERT_TRUE(BeginDrag(next, 3));
    Exit(Backpack, 3);
    Enter(Pouch, 4);
    // Released over no zone. The Pouch still has room for one more, so the card goes home only
    // because finger 4's entry was ignored.
    Release(next);
    EXPECT_EQ(next->CurrentDropZone, DropZoneType::Backpack);
}

TEST_F(DragAndDropTest, ConsumedCardFiresOneSignalAndReturnsToThePoolAfterItsScaleOut)
{
    auto* card = Spawn(Backpack);
    Changes.clear();
    ASSERT_TRUE(BeginDrag(card));
    // Taken once the drag runs, so the later difference of one is the consumed card alone.
    const std::size_t idle = Pool->IdleCount();
    Manager->DropCardWithDestroy(DropZoneType::None, DropZoneType::Remove);
    // The card has already left the drag, so this release must not add a second signal or put it
    // back.
    Release(card);
    ASSERT_EQ(Changes.size(), 1u);
    EXPECT_EQ(Changes[0].From, DropZoneType::Backpack);
    EXPECT_EQ(Changes[0].To, DropZoneType::Remove);
    EXPECT_EQ(Backpack.CardsCount, 0);
    EXPECT_FALSE(Manager->IsDraggingNow());
    RunFor(1.0);
    EXPECT_EQ(Pool->IdleCount(), idle + 1);
    EXPECT_FALSE(card->Object().ActiveSelf());
}

TEST_F(DragAndDropTest, CountStaysWithinZeroAndTheCapacity)
{
    Backpack.RemoveCard();
    EXPECT_EQ(Backpack.CardsCount, 0);
    Spawn(Backpack);
    Spawn(Backpack);
    Spawn(Backpack);
    // Lowering the capacity leaves the count of three alone. The next removal gives 2, which is
    // then held to the new capacity, hence 1.
    Backpack.SetMaxCardsAmount(1);
    EXPECT_EQ(Backpack.CardsCount, 3);
    Backpack.RemoveCard();
    EXPECT_EQ(Backpack.CardsCount, 1);
}

TEST_F(DragAndDropTest, ClearAllCardsPoolsCardsAndDestroysDecorations)
{
    auto* card = Spawn(Backpack);
    // A child that is no card: it cannot go to the pool, so clearing the zone has to destroy it.
    Engine::GameObject& decoration = Backpack.DropZoneRoot().CreateChild("Decoration");
    Backpack.ClearAllCards();
    // Destruction is deferred, so the children can be counted only after it has been processed.
    Scene.ProcessDestroyed();
    EXPECT_EQ(Backpack.CardsCount, 0);
    EXPECT_EQ(ParentOf(card), Pool->UnusedCardsContainer());
    EXPECT_EQ(Backpack.DropZoneRoot().ChildCount(), 0u);
    (void)decoration;
}

TEST_F(DragAndDropTest, ZonesLightUpByWhatTheyWouldDoWithTheDraggedCard)
{
    auto& memory = MakeZone(DropZoneType::Memory, 4, {CardType::Memory});
    // One card of two leaves room in the Pouch, so it should glow for the armor card.
    Spawn(Pouch);
    auto* card = Spawn(Backpack);
    ASSERT_TRUE(BeginDrag(card));
    Frame();
    auto glowOn = [](Zones::DropZoneController& zone) { return zone.Visual()->IsSelectionShowed; };
    auto hint = [](Zones::DropZoneController& zone)
    { return zone.Object().Find("NotSupported/Text")->GetComponent<Engine::Text>()->GetText(); };

    EXPECT_FALSE(glowOn(Backpack)) << "own zone";
    EXPECT_EQ(hint(Backpack), "");
    EXPECT_TRUE(glowOn(Pouch)) << "room left";
    EXPECT_FALSE(glowOn(memory));
    EXPECT_EQ(hint(memory), "This card does not go here.");
    Release(card);

    // The second card fills the Pouch, so the same dragged card now gets the hint about room
    // instead of the glow.
    Spawn(Pouch);
    ASSERT_TRUE(BeginDrag(card));
    EXPECT_FALSE(glowOn(Pouch));
    EXPECT_EQ(hint(Pouch), "No room left here.");
    Release(card);
    // Gives the glow time to fade before its object is checked as inactive.
    RunFor(0.5);
    EXPECT_FALSE(Pouch.Visual()->IsSelectionShowed);
    EXPECT_FALSE(Pouch.Object().Find("Glow")->ActiveSelf());
}

TEST_F(DragAndDropTest, SecondShowSelectionChangesNothing)
{
    Zones::DropZoneVisual::Settings settings;
    Engine::GameObject& object = Canvas->CreateChild("Visual");
    Engine::GameObject& label = object.CreateChild("Text");
    settings.SelectionText = &label.AddComponent<Engine::Text>();
    settings.SelectionTextKeys = {{CardType::Armor, "label_backpack"}, {CardType::Junk, "label_pouch"}};
    auto& visual = object.AddComponent<Zones::DropZoneVisual>(settings);
    visual.Inject(Container);
    visual.ShowSelection(CardType::Armor);
    visual.ShowSelection(CardType::Junk);
    // The junk card's key would give the Pouch text; while a selection is shown, a second call is
    // ignored and the first text stays.
    EXPECT_EQ(settings.SelectionText->GetText(), "Backpack");
}

} // namespace

} // namespace CardsTests
