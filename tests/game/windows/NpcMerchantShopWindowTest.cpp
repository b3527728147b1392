#include "game/foundation/BalanceConverterExtensions.h"
#include "game/foundation/GlobalEnums.h"
#include "game/windows/MerchantShopBuyTab.h"

#include <gtest/gtest.h>

#include <optional>

namespace
{

using Cindervault::GlobalEnums::ResourceType;
using Cindervault::UI::MerchantShopBuyTab;

// The badge's price is the one the player pays: Miser takes its share off, a price without a suffix is
// rounded up to a whole number, and crystals are never shown in parts.
TEST(NpcMerchantShopWindowTest, TheBadgeShowsThePriceWithTheMiserShareOff)
{
    struct Case
    {
        const char* Price;
        ResourceType Resource;
        std::optional<float> Miser;
        const char* Shown;
    };
    for (const Case c :
         {Case{"150", ResourceType::Gold, 10.0f, "135"}, Case{"150", ResourceType::Gold, std::nullopt, "150"},
          Case{"7", ResourceType::Crystals, 10.0f, "7"}, Case{"64", ResourceType::Gold, 15.0f, "55"},
          Case{"2.5K", ResourceType::Gold, 10.0f, "2.25K"}})
        EXPECT_EQ(MerchantShopBuyTab::ShownPrice(c.Price, c.Resource, c.Miser), c.Shown) << c.Price;
}

// Whether the player can pay is asked of the badge's price, and a gold purchase brings exactly what is
// missing of it: with Miser 10 a 150 offer is bought at 140 gold, and at 130 gold 5 are missing.
TEST(NpcMerchantShopWindowTest, AffordabilityAndTheMissingGoldFollowTheBadgesPrice)
{
    const std::string shown = MerchantShopBuyTab::ShownPrice("150", ResourceType::Gold, 10.0f);
    EXPECT_TRUE(Cindervault::Utils::BalanceConverterExtensions::IsEqualOrGreater("140", shown));
    EXPECT_FALSE(Cindervault::Utils::BalanceConverterExtensions::IsEqualOrGreater("130", shown));
    EXPECT_EQ(MerchantShopBuyTab::MissingGold(shown, "130"), "5");
    EXPECT_EQ(MerchantShopBuyTab::MissingGold("2K", "500"), "1.5K");
}

} // namespace
