// Cards dragged between zones in the assembled game, by injected touches: two inventory rows, a loot row and
// the three battle-card slots, placed with the zone templates over the table.
#include "GameStart.h"

#include "engine/async/Scheduler.h"
#include "engine/core/Log.h"
#include "engine/input/EventSystem.h"
#include "engine/render/PngFile.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/battle/cards/CardBase.h"
#include "game/battle/cards/CardViewTemplate.h"
#include "game/battle/cards/CardsPoolManager.h"
#include "game/battle/zones/DragAndDropManager.h"
#include "game/battle/zones/DraggableCardController.h"
#include "game/battle/zones/DraggableCardPlaceholder.h"
#include "game/battle/zones/DropZoneBattleCards.h"
#include "game/battle/zones/DropZoneTemplate.h"
#include "game/battle/zones/DropZoneVisual.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace TestSupport
{

namespace
{

namespace Zones = Cindervault::GameLogic;
namespace Cards = Cindervault::GameLogic::Cards;
using Cindervault::GlobalEnums::CardType;
using Cindervault::GlobalEnums::DropZoneType;
using Engine::GameObject;
using Engine::Vec2;

// A card view with no kind's rules: what the rows and slots hold until the card kinds bring their own.
class PlainCard : public Cards::CardBase
{
public:
    using CardBase::CardBase;
};

// The interface canvas is laid out at 1080 x 1920 and shown at half size in the 540 x 960 window; the
// layout below is in canvas units, the touches in window pixels.
constexpr float CardScale = 0.55f;
// Window pixels over the gap between the backpack row and the slots: no zone.
const Engine::Vec2 Nowhere{270, 620};

// Straight-line distance, so (0, 0) and (3, 4) are 5 apart. The slot checks compare it with a
// small tolerance because a card that has flown to its slot need not match the position to the
// last bit.
float Distance(Vec2 a, Vec2 b)
{
    return std::hypot(a.X - b.X, a.Y - b.Y);
}
// The default pointer of the gesture helpers. The second-finger test passes another id so that the
// two touches stay separate.
constexpr int Finger = Engine::EventSystem::MousePointerId;

// Sets up a table of its own in a running game: three rows that accept Armor cards and the slots
// that accept Memory cards. The zones and cards are real ones, found and built through the game's
// container, and the tests act on them through injected touches. The helpers come in two sorts:
// those that start a task and step the game until it ends, and those that move a finger frame by
// frame.
class DragAndDropFlowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in this helper returns just from the helper, hence the check that
        // follows it.
        WaitForStart(Game);
        if (HasFatalFailure())
            return;
        // The HUD's own slots and inventory tabs would hold these zone types first; this flow lays out rows
        // of its own, so the HUD's panels leave the scene.
        for (const char* name : {"BattleCardsPanel", "BottomCardsPanel"})
            if (GameObject* panel = Game.Find(name))
                Game.App().GetScene().Destroy(*panel);
        // Lets a frame pass after the panels are destroyed, before the drag manager is asked about
        // its zones.
        Game.Step(1);
        Engine::Container& container = Game.App().GetContainer();
        Manager = &container.Resolve<Zones::DragAndDropManager>();
        Pool = &container.Resolve<Cards::CardsPoolManager>();
        // Six Armor cards are what the busiest test spawns, two in each of the three rows. The
        // slots test takes three of the Memory cards.
        for (CardType type : {CardType::Armor, CardType::Memory})
            PrepareDraggableCards(type, 6);

        // The room's own Drop zone gives way to the loot row of the test.
        if (Zones::DropZoneController* drop = Manager->GetDropZoneController(DropZoneType::Drop))
            Manager->RemoveDropZone(drop);
        // The board is created under the game's own table, so nothing can be laid out when the
        // table is missing.
        GameObject* table = Game.Find("UiRoot/Table");
        ASSERT_NE(table, nullptr);
        GameObject& board = table->CreateChild("Board");
        // Anchors on opposite corners with no size delta make the board fill the table, so the
        // coordinates below can be read as table coordinates.
        board.Transform().SetAnchors({0, 0}, {1, 1});
        board.Transform().SetSizeDelta({0, 0});
        // The rows are 340 high, so they cover 80 to 420, 460 to 800 and 840 to 1180, and the
        // slots begin at 1300. The release point Nowhere, at window y 620, is canvas y 1240 and
        // falls midway between the backpack and the slots. Moving a row or the slots can put a
        // zone under that point.
        Pouch = &Row(board, DropZoneType::Pouch, "Pouch", 80, 2);
        Loot = &Row(board, DropZoneType::Drop, "Loot", 460, 3);
        Backpack = &Row(board, DropZoneType::Backpack, "Backpack", 840, 4);
        Slots = &BuildSlots(board);
        // The manager finds zones by type, so this also shows that no earlier zone of the same
        // type still holds the place.
        for (Zones::DropZoneController* zone :
             {Pouch, Loot, Backpack, static_cast<Zones::DropZoneController*>(Slots)})
            ASSERT_EQ(Manager->GetDropZoneController(zone->DropZoneType()), zone)
                << "registered by the template";
    }

    // The drag component every draggable card view carries, added to plain views parked in the pool.
    void PrepareDraggableCards(CardType type, int count)
    {
        Engine::AssetCatalog& catalog = Game.App().Catalog();
        // Registered just when the catalog has no template for the type, so a template the game
        // brings itself is kept.
        if (!catalog.HasTemplate(Cards::CardViewTemplate::TemplateKey(type)))
            Cards::CardViewTemplate::Register<PlainCard>(catalog, type);
        // The cards are held until all are prepared. If one went back to the pool straight away,
        // the next request could hand out the same card and the others would stay without a drag
        // component.
        std::vector<Cards::CardBase*> cards;
        for (int i = 0; i < count; ++i)
        {
            Cards::CardBase* card = nullptr;
            // The task is started without being awaited and writes into the local variable, so the
            // game is stepped until the card arrives.
            Engine::Forget(Take(type, card));
            ASSERT_TRUE(Game.WaitUntil([&] { return card != nullptr; }, 2));
            GameObject& object = card->Object();
            object.Transform().SetSizeDelta(
                {Cards::CardViewTemplate::Width, Cards::CardViewTemplate::Height});
            // A card that already has the component is left alone, so none gets a second one.
            if (!object.GetComponent<Zones::DraggableCardController>())
            {
                // The group is added first because the drag component takes its address.
                auto& group = object.AddComponent<Engine::CanvasGroup>();
                object.AddComponent<Zones::DraggableCardController>(&group).Inject(Game.App().GetContainer());
            }
            cards.push_back(card);
        }
        for (Cards::CardBase* card : cards)
            Pool->ReturnCard(card);
    }
    // The result goes out through a reference, so the caller's variable has to live until the task
    // has finished.
    Engine::Task<void> Take(CardType type, Cards::CardBase*& out) { out = co_await Pool->GetCard(type); }

    Zones::DropZoneController& Row(GameObject& board, DropZoneType type, const char* name, float top,
                                   int capacity)
    {
        // A row is 1040 wide from x 20, which leaves a margin of 20 on both sides of the 1080
        // canvas. The capacity differs per row, and the pouch's two places are what the full-row
        // check depends on.
        Zones::DropZoneController::Settings settings;
        settings.DropZoneType = type;
        settings.MaxCardsAmount = capacity;
        settings.SupportedCardTypes = {CardType::Armor};
        settings.CardScale = {CardScale, CardScale};
        Zones::DropZoneLayout layout{name, {20, top, 1040, 340}, 24};
        return Place(Zones::DropZoneTemplate::Build(board, layout, settings));
    }

    // The slot and pile positions are plain objects on the board, made before the zone because its
    // build step takes pointers to their transforms.
    Zones::DropZoneBattleCards& BuildSlots(GameObject& board)
    {
        auto mark = [&](const char* name, Vec2 at) -> Engine::RectTransform*
        {
            GameObject& object = board.CreateChild(name);
            object.Transform().SetAnchors({0, 0}, {0, 0});
            object.Transform().SetAnchoredPosition(at);
            return &object.Transform();
        };
        Zones::DropZoneBattleCards::Positions positions;
        // The slots are 300 apart around the canvas middle at 540, and y 1500 is the middle of the
        // zone, which runs from 1300 to 1700. Both piles at y 1840 lie below the zone.
        positions.LeftCardPosition = mark("SlotLeft", {240, 1500});
        positions.CenterCardPosition = mark("SlotCenter", {540, 1500});
        positions.RightCardPosition = mark("SlotRight", {840, 1500});
        positions.DrawPilePosition = mark("DrawPile", {80, 1840});
        positions.DiscardPilePosition = mark("DiscardPile", {1000, 1840});
        Zones::DropZoneController::Settings settings;
        settings.DropZoneType = DropZoneType::BattleCards;
        settings.MaxCardsAmount = 3;
        // The slots take Memory and the rows take Armor, so a card of one group is not among the
        // supported types of the other.
        settings.SupportedCardTypes = {CardType::Memory};
        settings.CardScale = {CardScale, CardScale};
        Zones::DropZoneLayout layout{"BattleCards", {20, 1300, 1040, 400}, -1};
        return Place(
            Zones::DropZoneTemplate::Build<Zones::DropZoneBattleCards>(board, layout, settings, positions));
    }

    // Injects the visual before the zone itself. The template parameter keeps the concrete type,
    // so BuildSlots gets its battle-card zone back without a cast.
    template <typename TZone> TZone& Place(TZone& zone)
    {
        Engine::Container& container = Game.App().GetContainer();
        zone.Visual()->Inject(container);
        zone.Inject(container);
        return zone;
    }

    // Makes an asynchronous spawn look like a plain call by stepping the game until the task is
    // done. It returns null when no card came, so callers check the pointer before they use it.
    Zones::DraggableCardController* Spawn(Zones::DropZoneController& zone, CardType type = CardType::Armor,
                                          int id = 1000)
    {
        Cards::CardBase* card = nullptr;
        // Kept apart from the card because a spawn may finish without one; waiting on the pointer
        // alone could not tell that from a spawn still under way.
        bool done = false;
        Engine::Forget(SpawnInto(zone, type, id, card, done));
        EXPECT_TRUE(Game.WaitUntil([&] { return done; }, 3));
        return card ? card->Object().GetComponent<Zones::DraggableCardController>() : nullptr;
    }
    // Static, with everything it writes passed by reference, so that several spawns can run side
    // by side. The flag is set after the card, so a caller that sees it may read the card.
    static Engine::Task<void> SpawnInto(Zones::DropZoneController& zone, CardType type, int id,
                                        Cards::CardBase*& out, bool& done)
    {
        out = co_await zone.SpawnCard(type, id);
        done = true;
    }

    // A finger put down on `from`, moved to `to` in steps and kept there.
    void Hold(Vec2 from, Vec2 to, int pointer = Finger, int steps = 10)
    {
        Engine::EventSystem& events = Game.App().Events();
        events.InjectPointerDown(pointer, from);
        // The press gets a frame of its own, so it is handled before the first move arrives. The
        // finger stays down afterwards, and a Lift with the same pointer has to end the touch.
        Game.Step();
        MoveFinger(from, to, pointer, steps);
    }
    void MoveFinger(Vec2 from, Vec2 to, int pointer = Finger, int steps = 10)
    {
        // Counting from 1 skips the starting point and makes the last step land exactly on the
        // target: from x 100 to 300 in ten steps the finger visits 120, 140 and so on up to 300.
        // One frame runs per step, so the zones see the finger pass.
        for (int i = 1; i <= steps; ++i)
        {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            Game.App().Events().InjectPointerMove(
                pointer, {from.X + (to.X - from.X) * t, from.Y + (to.Y - from.Y) * t});
            Game.Step();
        }
    }
    void Lift(Vec2 at, int pointer = Finger)
    {
        Game.App().Events().InjectPointerUp(pointer, at);
        Game.Step();
    }
    // A whole gesture with the first finger. The centre is read before the press because the card
    // moves with the finger afterwards, and the closing wait gives the card time to land or fly
    // home.
    void DragCard(const Zones::DraggableCardController* card, Vec2 to)
    {
        const Vec2 from = Harness::CenterOf(card->Object());
        Hold(from, to);
        Lift(to);
        Game.AdvanceSeconds(0.3);
    }

    static std::vector<Cards::CardBase*> CardsOf(const Zones::DropZoneController& zone)
    {
        return zone.GetZoneCards();
    }
    // Zones list card views while the tests hold drag components; both sit on the same object,
    // which is what makes the two comparable.
    static Cards::CardBase* CardOf(const Zones::DraggableCardController* card)
    {
        return card->Object().GetComponent<Cards::CardBase>();
    }
    static Vec2 Center(const Zones::DropZoneController& zone) { return Harness::CenterOf(zone.Object()); }

    Engine::Task<void> Discard(bool& done)
    {
        co_await Slots->DiscardAllCardsAsync();
        done = true;
    }
    // Found by its object's name. The tests read whether it is active to tell whether a gap is
    // open in a row.
    Zones::DraggableCardPlaceholder* Placeholder() const
    {
        GameObject* object = Game.Find("Placeholder");
        return object ? object->GetComponent<Zones::DraggableCardPlaceholder>() : nullptr;
    }

    // Declared first, so it is destroyed after the pointers below, which refer to objects living
    // inside the game.
    Harness Game{TestSupport::Game()};
    Zones::DragAndDropManager* Manager = nullptr;
    Cards::CardsPoolManager* Pool = nullptr;
    Zones::DropZoneController* Pouch = nullptr;
    Zones::DropZoneController* Loot = nullptr;
    Zones::DropZoneController* Backpack = nullptr;
    Zones::DropZoneBattleCards* Slots = nullptr;
};

TEST_F(DragAndDropFlowTest, CardsMoveBetweenRowsByTouch)
{
    auto* pouchA = Spawn(*Pouch);
    auto* pouchB = Spawn(*Pouch, CardType::Armor, 1001);
    auto* first = Spawn(*Backpack, CardType::Armor, 1002);
    auto* second = Spawn(*Backpack, CardType::Armor, 1003);
    ASSERT_TRUE(pouchA && pouchB && first && second);
    // The rows need time to settle before positions are read, or the gap between the cards would
    // be computed from cards still on the move.
    Game.AdvanceSeconds(0.5);

    // Into the gap between the two backpack cards: the card lands at the placeholder.
    const Vec2 a = Harness::CenterOf(first->Object());
    const Vec2 b = Harness::CenterOf(second->Object());
    const Vec2 between{(a.X + b.X) / 2, (a.Y + b.Y) / 2};
    DragCard(pouchA, between);
    // Two cards were there and one joined, and index 1 puts the newcomer between the first and the
    // second.
    ASSERT_EQ(CardsOf(*Backpack).size(), 3u);
    EXPECT_EQ(CardsOf(*Backpack)[1], CardOf(pouchA));
    EXPECT_EQ(pouchA->CurrentDropZone, DropZoneType::Backpack);
    EXPECT_EQ(Backpack->CardsCount, 3);
    EXPECT_EQ(Pouch->CardsCount, 1);

    // The pouch is full again after one more card; a backpack card dropped on it comes home to its place.
    DragCard(pouchA, Center(*Pouch));
    ASSERT_EQ(Pouch->CardsCount, 2);
    // Taken once pouchA has left again, so it holds the first and second card in their order. Both
    // the refusal and the release over nothing are compared with it.
    const auto before = CardsOf(*Backpack);
    DragCard(second, Center(*Pouch));
    EXPECT_EQ(CardsOf(*Backpack), before) << "a full row refuses";
    EXPECT_EQ(second->CurrentDropZone, DropZoneType::Backpack);

    // Released over nothing, the card returns to where it was picked up.
    DragCard(first, Nowhere);
    EXPECT_EQ(CardsOf(*Backpack), before);
    EXPECT_FALSE(Manager->IsDraggingNow());
}

TEST_F(DragAndDropFlowTest, ASecondFingerOverAZoneChangesNothing)
{
    auto* card = Spawn(*Backpack);
    Spawn(*Loot, CardType::Armor, 1001);
    ASSERT_NE(card, nullptr);
    Game.AdvanceSeconds(0.5);
    const Vec2 from = Harness::CenterOf(card->Object());
    Hold(from, Nowhere);
    ASSERT_TRUE(Manager->IsDraggingNow());
    // The scale is read while the card hangs over no zone, so a reaction to the loot row would
    // show as a difference.
    const Vec2 scale = card->CardTransform().LocalScale();

    const int secondFinger = 7;
    const Vec2 loot = Center(*Loot);
    // The other finger goes down 60 pixels left of the row's centre and moves in four steps of 15
    // pixels, so it both presses and travels inside the zone.
    Hold({loot.X - 60, loot.Y}, loot, secondFinger, 4);
    EXPECT_EQ(card->CardTransform().LocalScale(), scale);
    EXPECT_FALSE(Placeholder()->Object().ActiveInHierarchy()) << "no gap opened by the other finger";
    Lift(Center(*Loot), secondFinger);

    // The counterpart of the check above: the first finger, still down since Hold, enters the same
    // row and the gap does open. This shows that the row was able to react and that the pointer
    // made the difference.
    MoveFinger(Nowhere, Center(*Loot));
    EXPECT_TRUE(Placeholder()->Object().ActiveInHierarchy());
    Lift(Center(*Loot));
    Game.AdvanceSeconds(0.3);
    EXPECT_EQ(card->CurrentDropZone, DropZoneType::Drop);
}

TEST_F(DragAndDropFlowTest, MidDragTheCardHoversAboveTheGlowingTargetAndAFullRowSaysSo)
{
    Spawn(*Pouch);
    Spawn(*Pouch, CardType::Armor, 1001);
    Spawn(*Loot, CardType::Armor, 1002);
    Spawn(*Loot, CardType::Armor, 1003);
    auto* card = Spawn(*Backpack, CardType::Armor, 1004);
    Spawn(*Backpack, CardType::Armor, 1005);
    ASSERT_NE(card, nullptr);
    // The board stands in for the battle screen, which the title would cover until a room is entered.
    for (const char* part : {"UiRoot/Table/Title", "UiRoot/Table/Subtitle", "UiRoot/Table/Shade"})
        if (GameObject* object = Game.Find(part))
            object->SetActive(false);
    Game.AdvanceSeconds(0.6);
    const Vec2 loot = Center(*Loot);
    // The loot row holds two of its three cards, so it has room for the dragged one. The finger
    // stops a little off the centre and stays down.
    Hold(Harness::CenterOf(card->Object()), {loot.X + 40, loot.Y + 20}, Finger, 16);
    Game.AdvanceSeconds(0.5);
    ASSERT_TRUE(Manager->IsDraggingNow());
    EXPECT_EQ(Placeholder()->Object().Parent(), &Loot->DropZoneRoot()) << "the gap opens in the loot row";
    EXPECT_TRUE(Loot->Visual()->IsSelectionShowed);

    const auto file = Game.DataDir() / "mid_drag.png";
    ASSERT_TRUE(Game.Screenshot(file));
    // The picture is copied out just when the variable is set and not empty; the checks below use
    // the file in the game's own data folder.
    if (const char* copy = std::getenv("CV_E2E_DRAG_PNG"); copy && *copy)
        std::filesystem::copy_file(file, copy, std::filesystem::copy_options::overwrite_existing);
    Engine::TextureImage image;
    // The file is read back, so a screenshot that was written but cannot be decoded fails here.
    // The width expected is that of the window, not of the 1080 canvas.
    ASSERT_TRUE(Engine::PngFile::Load(file, image));
    EXPECT_EQ(image.Width, 540);
    // Ends the touch, so the game is not torn down in the middle of a drag.
    Lift(Center(*Loot));
}

TEST_F(DragAndDropFlowTest, ThreeCardsFlyIntoTheSlotsAndAreDiscardedAtTurnEnd)
{
    // Drawn from the pile as the battle cards panel draws them: three at once, each flying to its slot.
    std::array<Cards::CardBase*, 3> drawn{};
    std::array<bool, 3> landed{};
    // The three tasks are started before any is awaited. They write into the two arrays, which
    // stay alive through the wait below.
    for (std::size_t i = 0; i < 3; ++i)
        Engine::Forget(SpawnInto(*Slots, CardType::Memory, 1, drawn[i], landed[i]));
    ASSERT_TRUE(Game.WaitUntil([&] { return landed[0] && landed[1] && landed[2]; }, 5));
    Game.AdvanceSeconds(1.0);
    const auto slots = Slots->SlotCards();
    // The slots fill in the order the cards were asked for, so the array of drawn cards can be
    // compared with the slots directly.
    EXPECT_EQ(slots, drawn);
    ASSERT_TRUE(slots[0] && slots[1] && slots[2]);
    const Vec2 rightSlot = Game.Find("UiRoot/Table/Board/SlotRight")->Transform().WorldPosition();
    EXPECT_LT(Distance(slots[2]->Transform().WorldPosition(), rightSlot), 0.5f);

    auto* right = slots[2]->Object().GetComponent<Zones::DraggableCardController>();
    ASSERT_TRUE(right->IsDraggable());
    // Released where no zone lies, the card must return to the same slot, both in the zone's
    // record and on the screen.
    DragCard(right, Nowhere);
    EXPECT_EQ(Slots->SlotCards()[2], slots[2]);
    EXPECT_LT(Distance(slots[2]->Transform().WorldPosition(), rightSlot), 0.5f) << "back in its slot";

    // Counted just before the discard, so the later difference of three comes from these cards
    // alone.
    const std::size_t idle = Pool->IdleCount();
    bool discarded = false;
    Engine::Forget(Discard(discarded));
    ASSERT_TRUE(Game.WaitUntil([&] { return discarded; }, 3));
    EXPECT_EQ(Pool->IdleCount(), idle + 3);
    for (Cards::CardBase* card : Slots->SlotCards())
        EXPECT_EQ(card, nullptr);
    // Walks the copy taken before the discard, since the zone's own slots are empty by now. The
    // cards must be parked under the pool's container, not merely counted as idle.
    for (Cards::CardBase* card : slots)
        EXPECT_EQ(card->Object().Parent(), Pool->UnusedCardsContainer());
}

} // namespace

} // namespace TestSupport
