/*
 * Shows a level-up window over a real profile and inventory, and checks what each show grants,
 * lists and logs. A test calls Build first, which makes the rig, subscribes to the drop-zone
 * signal and builds the window; Show then runs one display, and the results are read from the
 * window's rewards, the profile, the card limits and the collected zones. Profile and inventory
 * live as long as the rig, so a later show in the same test adds to what an earlier one granted.
 */
#include "support/WindowRig.h"

#include "engine/signals/ScopedSubscription.h"

#include "game/foundation/signals/CardSignals.h"
#include "game/player/cards/InventorySaveDataExtensions.h"
#include "game/ui/args/LevelUpWindowArgs.h"
#include "game/windows/LevelUpWindow.h"
#include "game/windows/LevelUpWindowReward.h"

#include <string>
#include <vector>

namespace
{

using namespace WindowTesting;
namespace UI = Cindervault::UI;
namespace Events = Cindervault::GameEvents;
namespace Save = Cindervault::SaveLoadLogic;
using Cindervault::GlobalEnums::DropZoneType;

// Level 2 grants gold and a backpack slot, level 3 two resources, a skipped chance-0 row and experience
// nobody can show; level 4's drop has no rows; level 9 has no row at all.
const char* LevelTable = R"([
 {"level": 2, "exp": 10, "hp": "1", "mp": "1", "ep": "1", "atk": "1", "def": "1", "reward_drop_id": 70},
 {"level": 3, "exp": 20, "hp": "1", "mp": "1", "ep": "1", "atk": "1", "def": "1", "reward_drop_id": 71},
 {"level": 4, "exp": 30, "hp": "1", "mp": "1", "ep": "1", "atk": "1", "def": "1", "reward_drop_id": 72}
])";
// Both numbers of each value pair are equal, so the expected amounts are fixed. Type 1 ends up in
// gold and type 2 in crystals; the container row adds 3 to the card limit of zone 2. Drop 72,
// which level 4 points to, is absent on purpose.
const char* DropTable = R"([
 {"drop_id": 70, "drop_details": "{\"resource_type\":1,\"resource_value\":[{\"card_level\":5,\"resource_value\":[\"20\",\"20\"]}]}", "drop_chance": 100},
 {"drop_id": 70, "drop_details": "{\"container_type\":2,\"add_amount\":3}", "drop_chance": 0},
 {"drop_id": 71, "drop_details": "{\"resource_type\":1,\"resource_value\":[{\"card_level\":0,\"resource_value\":[\"5\",\"5\"]}]}", "drop_chance": 0},
 {"drop_id": 71, "drop_details": "{\"resource_type\":3,\"resource_value\":[{\"card_level\":0,\"resource_value\":[\"9\",\"9\"]}]}", "drop_chance": 100},
 {"drop_id": 71, "drop_details": "{\"resource_type\":2,\"resource_value\":[{\"card_level\":0,\"resource_value\":[\"7\",\"7\"]}]}", "drop_chance": 100}
])";

// The window built from its template over the real profile and cards, saving off.
class LevelUpWindowTest : public ::testing::Test
{
protected:
    // The shipped tables are asked for either way. False puts the two small tables above in place
    // of the level and drop tables; true leaves them alone and turns pictures on.
    void Build(bool shippedTables)
    {
        WindowRig::Options options;
        options.ShippedTables = true;
        options.Picture = shippedTables;
        if (!shippedTables)
            options.Tables = {{"PlayerProfileLevel", LevelTable}, {"Drop", DropTable}};
        // These balances are the base of the later sums: gold goes 100 + 20 = 120, then + 5 = 125,
        // and crystals go 1 + 7 = 8.
        auto save = Save::ProfileSaveData::CreateNew("en_US");
        save.GoldAmount = "100";
        save.CrystalsAmount = 1;
        options.Profile = std::move(save);
        Rig = std::make_unique<WindowRig>(options);
        // Subscribed before any show, so Zones holds one entry per signal in order of arrival,
        // repeats included.
        Subscription = Rig->Bus.SubscribeScoped<Events::DropZoneMaxCardsChangedSignal>(
            [this](const Events::DropZoneMaxCardsChangedSignal& signal)
            { Zones.push_back(signal.DropZone); });
        Window = &Rig->Build<UI::LevelUpWindow>(WindowType::LevelUpWindow);
    }

    // Bypasses the window manager and hands the record straight to the window; a null record is
    // passed on as it is.
    void Show(UI::UIWindowArgsPtr args) { Rig->ShowDirectly(*Window, std::move(args)); }
    int MaxCards(DropZoneType zone)
    {
        return Save::InventorySaveDataExtensions::GetContainerMaxCards(Rig->Cards.GetInventorySaveData(),
                                                                       zone);
    }
    std::vector<std::string> Counts()
    {
        std::vector<std::string> counts;
        for (auto* reward : Window->ActiveRewards())
            counts.push_back(reward->ResourceValue());
        return counts;
    }

    // Declared before Subscription so that it is destroyed after it: members go in reverse order,
    // and the subscription is to this rig's bus.
    std::unique_ptr<WindowRig> Rig;
    Engine::ScopedSubscription Subscription;
    UI::LevelUpWindow* Window = nullptr;
    std::vector<DropZoneType> Zones;
};

TEST_F(LevelUpWindowTest, EveryRowIsGrantedOnShowWhateverItsChance)
{
    Build(false);
    // The same number as container_type in the drop table; the limit is read before the show
    // because only the difference of 3 matters.
    const auto zone = static_cast<DropZoneType>(2);
    const int before = MaxCards(zone);
    Show(std::make_shared<UI::LevelUpWindowArgs>(2));
    EXPECT_TRUE(Window->IsShown());
    EXPECT_EQ(Window->GetParts().NewLevelText->GetText(), "2");
    ASSERT_EQ(Window->ActiveRewards().size(), 2u);
    EXPECT_EQ(Rig->Profile.GoldAmount(), "120");
    EXPECT_EQ(MaxCards(zone), before + 3);
    // Exactly one signal is expected, for the one container row.
    EXPECT_EQ(Zones, std::vector<DropZoneType>{zone});

    // The pool is reused: the experience row is hidden and claims nothing, both resources count.
    Show(std::make_shared<UI::LevelUpWindowArgs>(3));
    EXPECT_EQ(Window->GetParts().NewLevelText->GetText(), "3");
    // Drop 71 has three rows, but the 9 of type 3 is not among the active rewards. The 5 is there
    // although its chance is 0.
    EXPECT_EQ(Counts(), (std::vector<std::string>{"5", "7"}));
    EXPECT_EQ(Rig->Profile.GoldAmount(), "125");
    EXPECT_EQ(Rig->Save().CrystalsAmount, 8);
    EXPECT_EQ(MaxCards(zone), before + 3);

    // Closing grants nothing more.
    Rig->Run(Window->Hide());
    EXPECT_FALSE(Window->IsShown());
    EXPECT_EQ(Rig->Profile.GoldAmount(), "125");
}

TEST_F(LevelUpWindowTest, BadRecordsAndMissingLevelsLeaveTheWindowHidden)
{
    Build(false);
    struct Case
    {
        const char* Name;
        UI::UIWindowArgsPtr Args;
        const char* Logged;
    };
    // Logged is a fragment to look for in the log, not the whole message.
    const Case cases[] = {
        {"no record", nullptr, "Wrong LevelUpWindowArgs!"},
        {"level without a row", std::make_shared<UI::LevelUpWindowArgs>(9), "level 9"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Name);
        Engine::LogCapture log;
        Show(c.Args);
        EXPECT_FALSE(Window->IsShown());
        EXPECT_TRUE(log.Contains(c.Logged));
    }
    // Checked after both refusals: neither may have touched the starting gold.
    EXPECT_EQ(Rig->Profile.GoldAmount(), "100");

    // Level 4 has a level row but no drop rows, so the window opens with an empty list, unlike
    // level 9, where it stays hidden.
    Show(std::make_shared<UI::LevelUpWindowArgs>(4));
    EXPECT_TRUE(Window->IsShown());
    EXPECT_TRUE(Window->ActiveRewards().empty());
}

// The shipped tables and art; the picture goes to $CV_WINDOW_PNG_DIR when that is set.
TEST_F(LevelUpWindowTest, DrawsAFinishedScreen)
{
    Build(true);
    Show(std::make_shared<UI::LevelUpWindowArgs>(2));
    EXPECT_TRUE(Window->IsShown());
    // This count comes from the shipped tables, so editing the rewards of level 2 there can break
    // it.
    EXPECT_EQ(Window->ActiveRewards().size(), 2u);
    EXPECT_TRUE(Rig->Picture("level_up"));
}

} // namespace
