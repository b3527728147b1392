#include "game/cheats/CheatAddResource.h"
#include "game/playerb/PlayerBRig.h"

#include <gtest/gtest.h>

namespace CheatsTests
{
namespace
{

using namespace PlayerBTesting;
using Cindervault::Cheats::CheatAddCrystals;
using Cindervault::Cheats::CheatAddGold;

struct CheatCommandsTest : testing::Test
{
    CheatCommandsTest() { Rig.LoadPlayer(true); }

    TempDir Dir;
    PlayerBRig Rig{Dir.Path()};
};

TEST_F(CheatCommandsTest, AddCrystalsTakesALargeNumberAndNeverGoesBelowZero)
{
    struct Case
    {
        int Start;
        const char* Typed;
        int Expected;
    };
    for (const Case c : {Case{10, "-999", 0}, Case{10, "1.5K", 1510}, Case{10, "5", 15}, Case{10, "", 10},
                         Case{10, "abc", 10}, Case{10, "1.2.3", 10}, Case{10, "--5", 10}})
    {
        Rig.Save().CrystalsAmount = c.Start;
        CheatAddCrystals cheat;
        cheat.Inject(Rig.Ioc);
        cheat.Apply(c.Typed);
        EXPECT_EQ(Rig.Profile->CrystalsAmount(), c.Expected) << c.Typed;
    }
}

TEST_F(CheatCommandsTest, AddGoldAddsWithLargeNumberArithmetic)
{
    struct Case
    {
        const char* Start;
        const char* Typed;
        const char* Expected;
    };
    for (const Case c : {Case{"1K", "-500", "500"}, Case{"0", "500", "500"}, Case{"1K", "abc", "1K"},
                         Case{"1K", "", "1K"}, Case{"1K", "1.2.3", "1K"}})
    {
        Rig.Save().GoldAmount = c.Start;
        CheatAddGold cheat;
        cheat.Inject(Rig.Ioc);
        cheat.Apply(c.Typed);
        EXPECT_EQ(Rig.Profile->GoldAmount(), c.Expected) << c.Start << " + " << c.Typed;
    }
}

} // namespace
} // namespace CheatsTests
