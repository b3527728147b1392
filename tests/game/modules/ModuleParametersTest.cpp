/*
 * Reads service settings through the modules' parameter readers and checks the resulting values.
 * One test loads the shipped JSON and compares its sections with each other, requiring a silent
 * log; the other parses deliberately malformed JSON and checks which entries are dropped and which
 * values are replaced.
 */
#include "engine/core/Log.h"
#include "engine/services/LocalAdService.h"
#include "engine/services/LocalRemoteConfigService.h"
#include "engine/services/LocalStoreService.h"
#include "engine/services/ServiceSettings.h"
#include "game/foundation/modules/AdsModuleParameters.h"
#include "game/foundation/modules/PurchaseModuleParameters.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <set>

using namespace Cindervault::Utils::Modules;

TEST(ModuleParameters, ShippedSettingsSellEveryPackAndNameEveryUnit)
{
    // Created before the settings are loaded, so the final count also covers warnings raised while
    // loading.
    Engine::LogCapture log;
    auto settings = Engine::ServiceSettings::Load(TestSupport::SourceDir() / "assets/scene/services.json");

    auto purchases = PurchaseModuleParameters::Read(settings.Section("purchases"));
    // Sets drop duplicates, so six elements mean six different types and six different ids.
    std::set<PurchaseProductType> types;
    std::set<std::string> ids;
    for (const auto& product : purchases.ConsumableProducts)
    {
        types.insert(product.ProductType);
        ids.insert(product.ProductId);
        EXPECT_EQ(product.ProductPrice, "---");
        EXPECT_GT(product.Crystals, 0) << product.ProductId;
    }
    EXPECT_EQ(types.size(), 6u);
    EXPECT_FALSE(types.contains(PurchaseProductType::None));
    EXPECT_EQ(ids.size(), 6u);
    auto catalogue = Engine::LocalStoreService::ReadCatalogue(settings.Section("purchases"));
    ASSERT_EQ(catalogue.size(), 6u);
    // The catalogue must use ids the purchase parameters know and carry a price text other than
    // their "---".
    for (const auto& entry : catalogue)
        EXPECT_TRUE(ids.contains(entry.ProductId) && entry.PriceText != "---") << entry.ProductId;

    auto ads = AdsModuleParameters::Read(settings.Section("ads"));
    EXPECT_FALSE(ads.AppKey.empty());
    EXPECT_FALSE(ads.InterstitialAdId.empty());
    EXPECT_FALSE(ads.RewardedAdId.empty());
    EXPECT_NE(ads.InterstitialAdId, ads.RewardedAdId);
    EXPECT_EQ(ads.AdRetryCount, 5);
    EXPECT_FLOAT_EQ(ads.AdRetryInterval, 5);
    auto local = Engine::LocalAdService::Settings::Read(settings.Section("ads"));
    EXPECT_GT(local.PlaceholderSeconds, 0);

    // `rfind` from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(settings.Section("connectivity").GetString("probeAddress").rfind("https://", 0), 0u);
    EXPECT_GT(Engine::LocalRemoteConfigSettings::Read(settings.Section("remoteConfig")).TimeoutSeconds, 0);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning) + log.Count(Engine::LogLevel::Error), 0u);
}

TEST(ModuleParameters, BrokenEntriesAreLeftOutLoudly)
{
    // One object serves both readers: the products go to the purchases, the remaining keys to the
    // ads.
    auto settings = Engine::ServiceSettings::Parse(R"({
        "products": [
            {"type": "CrystalsSmall", "productId": "small", "crystals": 12},
            {"type": "CrystalsMedium", "productId": "medium"},
            {"type": "Diamonds", "productId": "d"},
            {"type": "None", "productId": "n"},
            {"type": "CrystalsLarge"},
            {"type": 3, "productId": "three"}
        ],
        "retryCount": -2, "retryInterval": 0, "appKey": 12
    })");
    Engine::LogCapture log;
    auto purchases = PurchaseModuleParameters::Read(settings);
    ASSERT_EQ(purchases.ConsumableProducts.size(), 1u);
    EXPECT_EQ(purchases.ConsumableProducts[0].ProductId, "small");
    EXPECT_EQ(purchases.ConsumableProducts[0].Crystals, 12);
    // One error for each dropped entry: missing crystals, unknown type, type None, missing id and
    // a type that is not a string. The count is taken before the ads are read.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 5u);

    auto ads = AdsModuleParameters::Read(settings);
    // A retry count of -2 becomes 0, while an interval of 0 becomes 5.
    EXPECT_EQ(ads.AdRetryCount, 0);
    EXPECT_FLOAT_EQ(ads.AdRetryInterval, 5);
    EXPECT_EQ(ads.AppKey, "");
}
