/*
 * Exercises two pools that hand out scene objects: one returns the objects themselves, the other a
 * component found on them. Both create elements through one shared instantiate command, which the
 * fixture installs before each test and clears after it. GetNext moves forward through the pool
 * and grows it when it runs out, DeactivateAll starts again from the front, and
 * DeactivateNonActive compacts the pool so that freed elements can be reused. The tests follow
 * this through pool lengths, active flags and the order of children under the common parent.
 */
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "game/foundation/pools/GameObjectsPool.h"
#include "game/foundation/pools/ObjectsPoolHelper.h"
#include "game/foundation/pools/UIObjectsPool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Cindervault::Utils;

namespace
{

// An empty marker, so that the component pool has a type to look for on each new object.
class Row : public Engine::Component
{
};

class ObjectsPoolTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The command is kept outside the fixture and captures this, so TearDown has to clear it
        // before the fixture goes away.
        ObjectsPoolHelper::SetInstantiateCommand(
            [this](const ObjectTemplate& prefab, Engine::GameObject& parent) -> Engine::GameObject*
            {
                ++_instantiated;
                return &prefab(parent);
            });
        _objects.InitPool(RowTemplate(), &_parent);
        _rows.InitPool(RowTemplate(), &_parent);
    }
    void TearDown() override { ObjectsPoolHelper::SetInstantiateCommand({}); }

    ObjectTemplate RowTemplate()
    {
        return [this](Engine::GameObject& parent) -> Engine::GameObject&
        {
            // The number counts up over both pools, so a name tells the order in which an object
            // was built, whichever pool asked for it.
            auto& object = parent.CreateChild("row" + std::to_string(_built++));
            object.AddComponent<Row>();
            return object;
        };
    }

    std::vector<std::string> SiblingNames() const
    {
        std::vector<std::string> names;
        for (const auto& child : _parent.Children())
            names.push_back(child->Name());
        return names;
    }

    // The scene must be declared before the parent, because the parent reference is initialised
    // from it.
    Engine::Scene _scene;
    Engine::GameObject& _parent = _scene.CreateObject("list");
    GameObjectsPool _objects;
    UIObjectsPool<Row> _rows;
    int _built = 0;
    int _instantiated = 0;
};

template <typename Pool> std::vector<int> LengthsOverEightCalls(Pool& pool)
{
    std::vector<int> lengths;
    for (int i = 0; i < 8; ++i)
    {
        EXPECT_NE(pool.GetNext(), nullptr);
        lengths.push_back(pool.Length());
    }
    return lengths;
}

TEST_F(ObjectsPoolTest, GrowsToTheNeedPlusAThird)
{
    // Growing to a need of n gives n + n / 3 in whole numbers: 3 becomes 4, 5 becomes 6 and 7
    // becomes 9, while 1 and 2 get no spare. The length stays put until the spares are used up.
    const std::vector<int> expected = {1, 2, 4, 4, 6, 6, 9, 9};
    EXPECT_EQ(LengthsOverEightCalls(_objects), expected);
    EXPECT_EQ(_instantiated, 9);
    EXPECT_EQ(LengthsOverEightCalls(_rows), expected);
    EXPECT_EQ(_objects.EnabledElementsCount(), 8);
    EXPECT_EQ(_rows.EnabledElementsCount(), 8);
}

TEST_F(ObjectsPoolTest, NewElementsWaitInactiveUntilHandedOut)
{
    EXPECT_EQ(_objects.Length(), 0);
    Engine::GameObject* first = _objects.GetNext();
    _objects.GetNext();
    // A third element is needed, and a spare comes with it. The spare must stay inactive, so only
    // three of the four count as enabled.
    _objects.GetNext(); // grows to four
    ASSERT_EQ(_objects.Length(), 4);
    EXPECT_TRUE(first->ActiveSelf());
    EXPECT_EQ(_objects.EnabledElementsCount(), 3);
}

TEST_F(ObjectsPoolTest, AfterDeactivateAllTheFirstElementComesBack)
{
    Engine::GameObject* first = _objects.GetNext();
    _objects.GetNext();
    _objects.DeactivateAll();
    EXPECT_EQ(_objects.EnabledElementsCount(), 0);
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_EQ(_objects.GetNext(), first);
    EXPECT_EQ(_instantiated, 2);
}

// Elements still in use are skipped, and the pool grows past them.
TEST_F(ObjectsPoolTest, AllElementsInUseAddsNewOnes)
{
    _objects.GetNext();
    _objects.GetNext();
    _objects.DeactivateAll();
    // The elements are switched on behind the pool's back after it was reset. GetNext therefore
    // has to look at the active flag of each one, not only at its own position.
    for (const auto& child : _parent.Children())
        child->SetActive(true);

    Engine::GameObject* next = _objects.GetNext();
    EXPECT_EQ(_objects.Length(), 4);
    // row0 and row1 are passed over; three elements are needed, so the pool grows to four and
    // hands out the first new one.
    EXPECT_EQ(next->Name(), "row2");
}

// An element its user frees is not reused by GetNext until the pool is compacted.
TEST_F(ObjectsPoolTest, CompactionPutsUsedElementsFirstAndResumesAtTheFirstFree)
{
    Row* a = _rows.GetNext();
    Row* b = _rows.GetNext();
    Row* c = _rows.GetNext();
    b->Object().SetActive(false);
    EXPECT_NE(_rows.GetNext(), b);

    _rows.DeactivateAll();
    a = _rows.GetNext();
    b = _rows.GetNext();
    c = _rows.GetNext();
    b->Object().SetActive(false);
    // The pool order changes from a, b, c, spare to a, c, b, spare, so the next request gets b and
    // nothing new is built.
    _rows.DeactivateNonActive();

    std::vector<Row*> active;
    for (Row* row : _rows.ActiveElements())
        active.push_back(row);
    EXPECT_EQ(active, (std::vector<Row*>{a, c}));
    EXPECT_TRUE(a->Object().ActiveSelf()) << "compaction deactivates nothing";
    EXPECT_EQ(_rows.GetNext(), b);
    EXPECT_EQ(_rows.Length(), 4);
}

TEST_F(ObjectsPoolTest, CompactionMovesSiblingsTheOppositeWaysForObjectsAndRows)
{
    for (int i = 0; i < 3; ++i)
        _objects.GetNext();
    _parent.Child(1)->SetActive(false); // row1
    _objects.DeactivateNonActive();
    // Each object in use is moved to the front in turn: first row0, then row2 ahead of it. That is
    // why the used ones end up in reverse pool order, with the free ones behind them.
    EXPECT_EQ(SiblingNames(), (std::vector<std::string>{"row2", "row0", "row1", "row3"}));

    for (int i = 0; i < 3; ++i)
        _rows.GetNext(); // row4, row5, row6 (row7 waits)
    _parent.Find("row5")->SetActive(false);
    _rows.DeactivateNonActive();
    const auto names = SiblingNames();
    // Both pools share the parent, so the object pool's children lie between these ends and only
    // the two ends are compared.
    const std::vector<std::string> tail(names.end() - 2, names.end());
    const std::vector<std::string> head(names.begin(), names.begin() + 2);
    EXPECT_EQ(tail, (std::vector<std::string>{"row4", "row6"})) << "rows in use go last, in pool order";
    EXPECT_EQ(head, (std::vector<std::string>{"row7", "row5"})) << "free rows go first";
}

TEST_F(ObjectsPoolTest, ActiveElementsStopAtTheFirstInactive)
{
    Row* first = _rows.GetNext();
    Row* second = _rows.GetNext();
    EXPECT_EQ(std::ranges::distance(_rows.ActiveElements()), 2);

    first->Object().SetActive(false);
    // The range ends at the first gap, so it is complete only when the used elements stand
    // together at the front, as they do after compaction. EnabledElementsCount looks past gaps and
    // still finds the second row.
    EXPECT_EQ(std::ranges::distance(_rows.ActiveElements()), 0) << "a later active element does not count";
    EXPECT_TRUE(second->Object().ActiveSelf());
    EXPECT_EQ(_rows.EnabledElementsCount(), 1);
}

TEST_F(ObjectsPoolTest, ADestroyedElementIsReplacedInItsPlace)
{
    _objects.GetNext();
    _objects.GetNext();
    _objects.DeactivateAll();
    _scene.Destroy(*_parent.Child(0));
    // Destruction takes effect here; until then the child is still in place.
    _scene.ProcessDestroyed();

    Engine::GameObject* replacement = _objects.GetNext();
    ASSERT_NE(replacement, nullptr);
    // The dead slot is refilled by a newly built object at the same sibling position, so the
    // length stays at two.
    EXPECT_EQ(replacement->Name(), "row2");
    EXPECT_EQ(replacement->GetSiblingIndex(), 0);
    EXPECT_EQ(_objects.Length(), 2);

    _scene.Destroy(*replacement);
    _scene.ProcessDestroyed();
    _objects.DeactivateNonActive();
    EXPECT_EQ(_objects.Length(), 1) << "compaction drops destroyed elements";
}

TEST_F(ObjectsPoolTest, APoolThatCannotCreateAnswersNullAndSaysWhy)
{
    struct Case
    {
        bool Command;
        bool Prefab;
        bool Parent;
        const char* Message;
    };
    const Case cases[] = {
        {false, true, true, "no instantiate command"},
        {true, false, true, "the template is missing"},
        {true, true, false, "the parent is missing"},
    };
    for (const auto& c : cases)
    {
        // The command is shared, so the first case leaves it empty and the later ones run SetUp
        // again to put it back. Each case then lacks exactly one of the three things a pool needs.
        if (!c.Command)
            ObjectsPoolHelper::SetInstantiateCommand({});
        else
            SetUp();
        GameObjectsPool pool;
        pool.InitPool(c.Prefab ? RowTemplate() : ObjectTemplate(), c.Parent ? &_parent : nullptr);
        // Capturing starts after InitPool, so the message has to come from GetNext itself.
        Engine::LogCapture log;
        EXPECT_EQ(pool.GetNext(), nullptr);
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, c.Message)) << c.Message;
    }

    SetUp();
    UIObjectsPool<Row> withoutRow;
    // This template works but adds no Row, so creation succeeds and the search for the component
    // is what fails.
    withoutRow.InitPool([](Engine::GameObject& parent) -> Engine::GameObject&
                        { return parent.CreateChild("bare"); },
                        &_parent);
    Engine::LogCapture log;
    EXPECT_EQ(withoutRow.GetNext(), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "has no"));
}

} // namespace
