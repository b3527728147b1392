// The merchant shop tutorial's pieces that do not need the whole game: the sample purchase's question in
// every language, and the steps that find no offer to point at.
#include "game/tutorial/scripts/ShopTutorial.h"

#include "engine/async/Scheduler.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "game/data/CardsConfigStorage.h"
#include "game/data/LocalizationConfigStorage.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <set>

namespace
{

namespace Storages = Cindervault::Storages;
using Cindervault::Tutorial::ShopTutorial;

// Feeds the storages with the shipped tables through a text source that belongs to the
// ConfigStorage class, not to one object. That is why the constructor installs it and the
// destructor takes it away again: otherwise it would stay in force for later tests in the same
// process.
class ShopTutorialTest : public ::testing::Test
{
protected:
    ShopTutorialTest()
    {
        Storages::ConfigStorage::SetTextSource(
            [](const std::string& path)
            {
                // Keeps what follows the last slash, so "a/b/cards.json" becomes "cards.json".
                // Without a slash, npos + 1 wraps to 0 and the whole path is used.
                std::string text = TestSupport::ShippedTable(path.substr(path.find_last_of('/') + 1));
                // An empty JSON array makes a table without text read as one with no rows.
                return text.empty() ? std::string("[]") : text;
            });
    }
    ~ShopTutorialTest() override
    {
        Storages::ConfigStorage::SetTextSource({});
        Cards.Unload();
        Texts.Unload();
    }

    // The tutorial over the shipped tables and nothing else of the game.
    void Load()
    {
        // The storages are configured before they are bound, and the tutorial is injected before
        // its own Configure, so it finds filled tables when it starts.
        Cards.Configure();
        Texts.Configure();
        Container.BindInstance(Cards);
        Container.BindInstance(Texts);
        Shop.Inject(Container);
        Shop.Configure();
    }

    // Shop and Container are declared after the storages and are therefore destroyed before them.
    Storages::CardsConfigStorage Cards;
    Storages::LocalizationConfigStorage Texts;
    Engine::Container Container;
    ShopTutorial Shop;
};

TEST_F(ShopTutorialTest, TheSamplePurchaseIsAskedInEachLanguageFromItsOwnTexts)
{
    Load();
    Texts.SetLanguageId("en_US");
    EXPECT_EQ(Shop.SamplePurchaseText(),
              "Buy <b>Gravedigger's Hatchet, Lv 5</b> for <color=#FFFC00>Gold, x300</color>?");

    std::set<std::string> questions;
    for (std::string_view language : Storages::LocalizationConfigStorage::LanguageIds)
    {
        Texts.SetLanguageId(std::string(language));
        const std::string question = Shop.SamplePurchaseText();
        std::string gold = Texts.GetText("gold_card_title");
        // The four characters are the space and the placeholder, so "Gold {0}" becomes "Gold". A
        // title without them makes find return npos, and erase then throws, which fails the test.
        gold.erase(gold.find(" {0}"), 4);
        EXPECT_NE(question.find("<b>" + Texts.GetText("weapon_hatchet_title") + ", " +
                                Texts.GetText("label_level_short") + " 5</b>"),
                  std::string::npos)
            << language << ": " << question;
        EXPECT_NE(question.find("<color=#FFFC00>" + gold + ", x300</color>"), std::string::npos)
            << language << ": " << question;
        // A brace left in the text would be a placeholder nobody filled.
        EXPECT_EQ(question.find('{'), std::string::npos) << language << ": " << question;
        questions.insert(question);
    }
    // Equal questions collapse in the set, so a language that falls back to another one's texts
    // makes the count too small.
    EXPECT_EQ(questions.size(), Storages::LocalizationConfigStorage::LanguageIds.size());
}

TEST_F(ShopTutorialTest, AnOfferRowWithNoCardIsAnErrorNamingTheStepAndNoCrash)
{
    Load();
    Engine::Scheduler scheduler;
    Engine::Scheduler::Scope scope(scheduler);
    Engine::LogCapture log;
    const auto steps = Shop.GetSteps();
    // Must stop the test on a mismatch, since the list is indexed next. Steps are numbered from 1
    // in the messages, so step 10 is steps[9].
    ASSERT_EQ(steps.size(), 37u) << "one step a row";
    // Rows 10 and 14: the price badge and the card of the first offer.
    Engine::Forget(Cindervault::Tutorial::TutorialStep::Run(steps[9]));
    Engine::Forget(Cindervault::Tutorial::TutorialStep::Run(steps[13]));
    // No scheduler frame runs before these checks, so both steps must log their error before they
    // first wait.
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                             "[Tutorial] ShopTutorial step 10: no offer price badge under the "
                             "MerchantShopSellContent target"));
    EXPECT_TRUE(
        log.Contains(Engine::LogLevel::Error,
                     "[Tutorial] ShopTutorial step 14: no offer under the MerchantShopSellContent target"));
}

} // namespace
