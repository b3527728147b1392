/*
 * Checks how settings parsed from JSON answer typed lookups. A value of the right type is returned
 * and any other lookup yields the caller's default, with the log telling a wrong type from an
 * absent key. Each test starts a LogCapture before the calls it judges, so its counts cover those
 * calls only. Broken text and an absent file both end as empty settings that can still be queried.
 */
#include "engine/services/ServiceSettings.h"
#include "engine/core/Log.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace Engine;

TEST(ServiceSettings, ReadsNestedValuesAndFallsBackOnWrongTypes)
{
    auto settings = ServiceSettings::Parse(R"({
        "ads": {"appKey": "k", "retryCount": 3, "retryInterval": 2.5, "enabled": true,
                "wrongCount": "3", "huge": 99999999999, "wrongFlag": 1},
        "products": [{"id": "a"}, 7, {"id": "b"}]
    })");
    LogCapture log;
    auto ads = settings.Section("ads");
    EXPECT_EQ(ads.GetString("appKey"), "k");
    EXPECT_EQ(ads.GetInt("retryCount", 5), 3);
    EXPECT_DOUBLE_EQ(ads.GetDouble("retryInterval", 5), 2.5);
    // The JSON holds the integer 3; reading it as a double neither falls back nor warns.
    EXPECT_DOUBLE_EQ(ads.GetDouble("retryCount", 5), 3);
    EXPECT_TRUE(ads.GetBool("enabled"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);

    EXPECT_EQ(ads.GetInt("wrongCount", 5), 5);
    // 99999999999 is above 2147483647, the largest 32-bit int, so it is treated like a wrong type
    // and not cut down to fit.
    EXPECT_EQ(ads.GetInt("huge", 5), 5);
    EXPECT_EQ(ads.GetBool("wrongFlag", false), false);
    EXPECT_EQ(ads.GetString("retryCount", "x"), "x");
    EXPECT_EQ(ads.GetString("missing", "d"), "d");
    EXPECT_EQ(log.Count(LogLevel::Warning), 4u) << "a missing key is quiet, a wrong type is not";

    auto products = settings.List("products");
    // The bare 7 between the two objects is dropped, so index 1 is the object with id b.
    ASSERT_EQ(products.size(), 2u);
    EXPECT_EQ(products[1].GetString("id"), "b");
    EXPECT_TRUE(settings.Section("nothing").Keys().empty());
}

TEST(ServiceSettings, ListsOfTextsSkipOtherEntries)
{
    auto settings = ServiceSettings::Parse(R"({"kinds": ["Boss", 3, "RandomNpc"], "notAList": "Boss"})");
    LogCapture log;
    EXPECT_EQ(settings.GetStringList("kinds"), (std::vector<std::string>{"Boss", "RandomNpc"}));
    EXPECT_TRUE(settings.GetStringList("missing").empty());
    EXPECT_TRUE(settings.GetStringList("notAList").empty());
    EXPECT_EQ(log.Count(LogLevel::Warning), 2u) << "the number, and the text where a list belongs";
}

TEST(ServiceSettings, DamagedOrMissingDocumentsReadAsEmpty)
{
    for (const char* text : {"", "{\"ads\": ", "[1]", "\"text\""})
    {
        SCOPED_TRACE(text);
        LogCapture log;
        auto settings = ServiceSettings::Parse(text, "services.json");
        EXPECT_TRUE(settings.Keys().empty());
        EXPECT_EQ(settings.Section("ads").GetString("appKey", "d"), "d");
        EXPECT_TRUE(log.Contains(LogLevel::Error, "services.json"));
    }
    TestSupport::TempDir dir;
    LogCapture log;
    auto missing = ServiceSettings::Load(dir.Path() / "none.json");
    EXPECT_TRUE(missing.Keys().empty());
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}
