/*
 * Checks dragging near the bottom panel, where a row can be scrolled and a tab opened without
 * letting go of the card. Resting on the scroll area moves a slider in growing steps, and resting
 * on a tab header opens its row after a delay. A small tab controller sits between them: the
 * scroller and the headers ask it which row is open, and a header asks it to switch. The fixture
 * wires these over real zones in the order the panel needs: inject, initialise, open the first
 * tab, then listen to drags.
 */
#include "support/ZonesRig.h"

#include "engine/ui/Slider.h"
#include "game/battle/zones/DropZoneHandScroller.h"
#include "game/battle/zones/DropZoneHandTabSelector.h"
#include "game/battle/zones/IBottomCardsPanelTabButton.h"
#include "game/battle/zones/IBottomCardsPanelTabController.h"

#include <cmath>

namespace CardsTests
{

namespace
{

// Carries only its zone type; the tab controller recognises a header by its address, so the same
// object must be used for the tab and for the selector.
class TabHeader : public Zones::IBottomCardsPanelTabButton
{
public:
    explicit TabHeader(DropZoneType type) : Type(type) {}
    DropZoneType TabDropZoneType() const override { return Type; }
    DropZoneType Type;
};

// Two tabs over real zones, as the bottom cards panel holds them: one row shown at a time.
class TwoTabs : public Engine::Component, public Zones::IBottomCardsPanelTabController
{
public:
    // Both pointers are borrowed: the fixture holds the headers, and the zones live in the scene.
    struct Tab
    {
        TabHeader* Header;
        Zones::DropZoneController* Zone;
    };

    Engine::UiEvent<>& TabChanged() override { return _tabChanged; }
    Zones::DropZoneController* CurrentTabZoneController() const override { return _current; }
    bool IsBottomPanelZone(DropZoneType zoneType) const override
    {
        return std::any_of(Tabs.begin(), Tabs.end(),
                           [zoneType](const Tab& t) { return t.Zone->DropZoneType() == zoneType; });
    }
    // Counts each request, even one that changes nothing, so a test can tell a header that never
    // asked from one that asked in vain. An unknown header or the one already open leaves the row
    // and the event alone; otherwise only the chosen zone's object stays active.
    void SelectTab(const Zones::IBottomCardsPanelTabButton& tabButton) override
    {
        ++Selections;
        for (const Tab& tab : Tabs)
            if (tab.Header == &tabButton && tab.Zone != _current)
            {
                for (const Tab& other : Tabs)
                    other.Zone->Object().SetActive(other.Zone == tab.Zone);
                // Set before the event is raised, so that listeners asking for the current zone
                // get the new one.
                _current = tab.Zone;
                _tabChanged.Invoke();
            }
    }
    // Only records the zone, so a test can check which row was reported as changed.
    void UpdateTab(DropZoneType zoneType) override { Updated.push_back(zoneType); }
    std::weak_ptr<const void> TabsLifetime() const override { return LifetimeToken(); }

    std::vector<Tab> Tabs;
    int Selections = 0;
    std::vector<DropZoneType> Updated;

private:
    Engine::UiEvent<> _tabChanged;
    Zones::DropZoneController* _current = nullptr;
};

class HandZonesTest : public ZonesFixture
{
protected:
    HandZonesTest()
    {
        Backpack =
            &MakeZone(DropZoneType::Backpack, 8, {CardType::Armor, CardType::Junk}, {0, 0, 900, 300}, 8);
        Pouch = &MakeZone(DropZoneType::Pouch, 2, {CardType::Junk}, {0, 0, 900, 300}, 8);
        // Not among the tabs below, so IsBottomPanelZone is false for it and its cards count as
        // coming from outside the panel.
        Table = &MakeZone(DropZoneType::Table, 1, {CardType::Armor, CardType::Junk}, {0, 400, 300, 300});
        Engine::GameObject& sliderObject = Canvas->CreateChild("Slider");
        Slider = &sliderObject.AddComponent<Engine::Slider>();
        // Halfway along, so there is room to scroll and the first step can be measured from a
        // known value.
        Slider->SetValue(0.5f);
        Tabs = &Canvas->CreateChild("Tabs").AddComponent<TwoTabs>();
        Tabs->Tabs = {{&BackpackHeader, Backpack}, {&PouchHeader, Pouch}};

        Zones::DropZoneController::Settings area;
        area.DropZoneType = DropZoneType::HandScroll;
        area.CardScale = {0.9f, 0.9f};
        Zones::DropZoneHandScroller::Parts scroll;
        scroll.Slider = Slider;
        scroll.TabController = Tabs;
        Scroller = &Zones::DropZoneTemplate::BuildHandScroller(*Canvas, {"ScrollRight", {800, 0, 100, 300}},
                                                               area, scroll);
        Scroller->Inject(Container);
        // Each header gets its own selector, with the same delay but its own target zone.
        for (auto [header, target] : {std::pair{&BackpackHeader, DropZoneType::Backpack},
                                      std::pair{&PouchHeader, DropZoneType::Pouch}})
        {
            Zones::DropZoneController::Settings settings;
            settings.DropZoneType = DropZoneType::HandTabSelector;
            Zones::DropZoneHandTabSelector::Parts parts{header, Tabs, target, SwitchDelay};
            Zones::DropZoneLayout layout{"Header", {0, 320, 200, 60}};
            layout.AreaColor = {0, 0, 0, 0};
            auto& selector = Zones::DropZoneTemplate::BuildHandTabSelector(*Canvas, layout, settings, parts,
                                                                           {CardType::Armor, CardType::Junk});
            selector.Visual()->Inject(Container);
            selector.Inject(Container);
            selector.Initialize();
            (target == DropZoneType::Backpack ? BackpackSelector : PouchSelector) = &selector;
        }
        // As the panel does: initialise, open the first tab, then listen to drags while shown.
        Scroller->Initialize();
        Tabs->SelectTab(BackpackHeader);
        Scroller->OnPanelShow();
        // Added last, so setting the slider to 0.5 above is not recorded and the list holds only
        // later moves.
        Slider->OnValueChanged.AddListener([this](float value) { SliderValues.push_back(value); });
    }

    bool AreaShown() const { return Scroller->Object().ActiveSelf(); }
    static constexpr double SwitchDelay = 0.5;

    // Members are built before the constructor body, so the addresses the tabs and selectors keep
    // are already valid there.
    TabHeader BackpackHeader{DropZoneType::Backpack};
    TabHeader PouchHeader{DropZoneType::Pouch};
    Zones::DropZoneController* Backpack = nullptr;
    Zones::DropZoneController* Pouch = nullptr;
    Zones::DropZoneController* Table = nullptr;
    Engine::Slider* Slider = nullptr;
    TwoTabs* Tabs = nullptr;
    Zones::DropZoneHandScroller* Scroller = nullptr;
    Zones::DropZoneHandTabSelector* BackpackSelector = nullptr;
    Zones::DropZoneHandTabSelector* PouchSelector = nullptr;
    std::vector<float> SliderValues;
};

TEST_F(HandZonesTest, RestingOnTheAreaScrollsFasterAndFasterUntilTheRowEnds)
{
    auto* card = Spawn(*Backpack);
    ASSERT_TRUE(BeginDrag(card));
    EXPECT_TRUE(AreaShown()) << "a card from the open tab shows the area at once";
    Texts.SetLanguageId("de_DE");
    // Asks for the area again after the language change, so its label is read in German.
    Scroller->TryShowScrollZone(DropZoneType::Backpack, CardType::Armor, false);
    EXPECT_EQ(Scroller->Object().GetComponentInChildren<Engine::Text>()->GetText(),
              "Hier halten zum Blättern");
    Enter(*Scroller);
    EXPECT_EQ(Placeholder->Object().Parent(), &Backpack->DropZoneRoot())
        << "the placeholder goes into the row";
    // Three steps in 0.25 s means they fall at 0, 0.1 and 0.2 s: the first comes at once on
    // entering.
    RunFor(0.25);
    EXPECT_EQ(SliderValues.size(), 3u) << "one step every 0.1 s";
    RunFor(0.2);
    ASSERT_GE(SliderValues.size(), 5u);
    // How far each step moves the slider, not where it stands: after five steps it has gone from
    // 0.5 to about 0.6111.
    const float expected[] = {0.01f, 0.01f, 0.018f, 0.0308f, 0.04232f};
    float previous = 0.5f;
    for (std::size_t i = 0; i < 5; ++i)
    {
        EXPECT_NEAR(SliderValues[i] - previous, expected[i], 1e-4f) << "step " << i;
        previous = SliderValues[i];
    }
    // The steps keep growing, so three seconds are enough to reach the end, where the slider must
    // stop at exactly 1.
    RunFor(3.0);
    EXPECT_FLOAT_EQ(Slider->Value(), 1.0f);
    EXPECT_FALSE(Scroller->IsScrolling());
    EXPECT_FALSE(AreaShown()) << "the area fades out at the end of the row";
}

TEST_F(HandZonesTest, LeavingTheAreaStopsTheScroll)
{
    ASSERT_TRUE(BeginDrag(Spawn(*Backpack)));
    Enter(*Scroller);
    // Long enough for two steps of 0.01, so the scroll is running when the card leaves.
    RunFor(0.15);
    Exit(*Scroller);
    const float stopped = Slider->Value();
    RunFor(1.0);
    EXPECT_EQ(Slider->Value(), stopped);
    // The drag belongs to another finger, so this entry must not start the scroll again.
    Enter(*Scroller, 1);
    RunFor(0.5);
    EXPECT_EQ(Slider->Value(), stopped) << "a second finger does not scroll";
}

TEST_F(HandZonesTest, AreaNeverShowsWithinAHundredthOfTheEnd)
{
    // Only 0.005 is left before the end at 1, less than the hundredth below which scrolling is not
    // offered.
    Slider->SetValue(0.995f);
    ASSERT_TRUE(BeginDrag(Spawn(*Backpack)));
    EXPECT_FALSE(AreaShown());
    // Waits as well, in case the area would come up late rather than at once.
    RunFor(0.5);
    EXPECT_FALSE(AreaShown());
}

TEST_F(HandZonesTest, ACardFromTheTableShowsTheAreaOnlyOverThePanel)
{
    auto* card = Spawn(*Table);
    ASSERT_TRUE(BeginDrag(card));
    RunFor(0.5);
    EXPECT_FALSE(AreaShown());
    // Entering a tab's row is what brings the area up for a card from outside, and leaving it
    // hides the area again after a fade.
    Enter(*Backpack);
    EXPECT_TRUE(AreaShown());
    Exit(*Backpack);
    RunFor(0.5);
    EXPECT_FALSE(AreaShown());
    Release(card);
    Enter(*Backpack);
    EXPECT_FALSE(AreaShown()) << "the area stops following the zones when the drag ends";
}

TEST_F(HandZonesTest, RestingOnAHeaderOpensItsTabOnlyAfterTheDelay)
{
    // The Pouch here takes only junk, so an armor card would not make its header react.
    auto* card = Spawn(*Backpack, CardType::Junk);
    ASSERT_TRUE(BeginDrag(card));
    EXPECT_TRUE(PouchSelector->Visual()->IsSelectionShowed) << "the pouch header glows";
    Enter(*PouchSelector);
    RunFor(SwitchDelay * 0.6);
    Exit(*PouchSelector);
    // Rest and wait add up to 0.8 s, past the 0.5 s delay, so a timer left running after the exit
    // would have switched the tab.
    RunFor(SwitchDelay);
    EXPECT_EQ(Tabs->CurrentTabZoneController(), Backpack) << "left before the delay";

    Enter(*PouchSelector, 1);
    RunFor(SwitchDelay * 2);
    EXPECT_EQ(Tabs->CurrentTabZoneController(), Backpack) << "another finger";

    Enter(*PouchSelector);
    // 0.3 s into a new rest. Had the earlier 0.3 s counted too, the sum of 0.6 s would already
    // have opened the Pouch.
    RunFor(SwitchDelay * 0.6);
    EXPECT_EQ(Tabs->CurrentTabZoneController(), Backpack);
    RunFor(SwitchDelay * 0.6);
    EXPECT_EQ(Tabs->CurrentTabZoneController(), Pouch);
    // The switch also asks once for an update of the row the card was dragged from.
    EXPECT_EQ(Tabs->Updated, std::vector<DropZoneType>{DropZoneType::Backpack});
    EXPECT_FALSE(PouchSelector->Visual()->IsSelectionShowed);
    EXPECT_TRUE(BackpackSelector->Visual()->IsSelectionShowed) << "the tab left behind lights up again";
}

TEST_F(HandZonesTest, AHeaderNeverSwitchesForAFullOrRefusingContainerNorForTheOpenTab)
{
    struct Case
    {
        const char* Name;
        CardType Kind;
        int PouchCards;
        bool OverOpenTab;
    };
    for (const Case c : {Case{"refused kind", CardType::Armor, 0, false},
                         Case{"full", CardType::Junk, 2, false}, Case{"open tab", CardType::Junk, 0, true}})
    {
        SCOPED_TRACE(c.Name);
        // Sets the count directly: two equals the Pouch's capacity, so the header sees a full
        // container without any cards being spawned there.
        Pouch->CardsCount = c.PouchCards;
        auto* card = Spawn(*Backpack, c.Kind);
        ASSERT_TRUE(BeginDrag(card));
        Zones::DropZoneHandTabSelector* header = c.OverOpenTab ? BackpackSelector : PouchSelector;
        if (!c.OverOpenTab)
        {
            EXPECT_FALSE(header->Visual()->IsSelectionShowed);
        }
        // Opening the first tab in the fixture already counted as a selection, so the test
        // compares with the current number and not with zero.
        const int selections = Tabs->Selections;
        Enter(*header);
        RunFor(SwitchDelay * 2);
        EXPECT_EQ(Tabs->Selections, selections);
        EXPECT_EQ(Tabs->CurrentTabZoneController(), Backpack);
        Release(card);
        // Lets the fades of this round end, so that a glow left over cannot disturb the next one.
        RunFor(0.5);
    }
}

} // namespace

} // namespace CardsTests
