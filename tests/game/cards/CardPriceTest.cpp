/*
 * Drives a card's price badge through the signal bus. One signal shows the configured price times
 * a multiplier, and a second one hides it. The shop flag shields the badge from both, and a card
 * reset cuts it off from them. Within a test the badge calls share one card, so each step starts
 * from the state the last one left.
 */
#include "support/CardsRig.h"

#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/cards/CardPriceContainer.h"

namespace CardsTests
{

namespace
{

using Cindervault::GameEvents::ShowCardPriceSignal;
using Cindervault::GlobalEnums::ResourceType;

class CardPriceTest : public CardsFixture
{
protected:
    // The first call takes a card and runs its initialisation to the end; later calls return the
    // badge of that same card.
    Cards::CardPriceContainer& Badge()
    {
        if (!_card)
        {
            _card = TakeCard();
            Run(_card->Initialize(0, &Zone));
        }
        return *_card->GetCardPriceContainer();
    }
    std::string ShownText() { return Badge().Object().GetComponentInChildren<Engine::Text>(true)->GetText(); }

private:
    TestCard* _card = nullptr;
};

TEST_F(CardPriceTest, MerchantMultiplierRewritesTheConfiguredPrice)
{
    struct Case
    {
        const char* Configured;
        float Multiplier;
        const char* Shown;
    };
    // 3K times 0.5 is 1500, written "1.5K"; 800 times 2 passes a thousand and becomes "1.6K",
    // while 25 times 2 stays a plain "50".
    for (const Case c : {Case{"3K", 0.5f, "1.5K"}, Case{"25", 2.0f, "50"}, Case{"800", 2.0f, "1.6K"}})
    {
        SCOPED_TRACE(c.Configured);
        Badge().SetShopCard(false);
        Badge().Configure(ResourceType::Gold, c.Configured);
        Bus.Fire(ShowCardPriceSignal{true, c.Multiplier});
        EXPECT_TRUE(Badge().Object().ActiveSelf());
        EXPECT_EQ(Badge().GetPrice(), std::make_pair(ResourceType::Gold, std::string(c.Shown)));
        EXPECT_EQ(ShownText(), c.Shown);
        Bus.Fire(ShowCardPriceSignal{false, 1});
        EXPECT_FALSE(Badge().Object().ActiveSelf());
    }
    EXPECT_EQ(Bus.SubscriberCount<ShowCardPriceSignal>(), 1u) << "configuring again must not subscribe twice";
}

TEST_F(CardPriceTest, ShopCardKeepsItsBadgeUntilTheFlagIsCleared)
{
    Badge().Configure(ResourceType::Gold, "3K");
    Badge().ChangeVisibility(true, false);
    Badge().SetShopCard(true);
    Badge().SetPrice(ResourceType::Crystals, "7");
    // Halving would change the "7" and the next signal would hide the badge; the shop flag must
    // block both.
    Bus.Fire(ShowCardPriceSignal{true, 0.5f});
    Bus.Fire(ShowCardPriceSignal{false, 1});
    EXPECT_TRUE(Badge().Object().ActiveSelf());
    EXPECT_EQ(Badge().GetPrice(), std::make_pair(ResourceType::Crystals, std::string("7")));
    // SetPrice above did not overwrite the configured 3K gold, so clearing the flag brings it
    // back.
    Badge().SetShopCard(false);
    EXPECT_EQ(Badge().GetPrice(), std::make_pair(ResourceType::Gold, std::string("3K")));
}

TEST_F(CardPriceTest, VisibilityChangesPopTheBadgeWhateverTheAnimatedFlagSays)
{
    Badge().ChangeVisibility(true, false);
    Frame();
    EXPECT_TRUE(Badge().Object().ActiveSelf());
    // Still below half size after one frame: the badge grows in although false was passed.
    EXPECT_LT(Badge().Transform().LocalScale().X, 0.5f);
    RunFor(0.5);
    EXPECT_EQ(Badge().Transform().LocalScale(), (Engine::Vec2{1, 1}));
    Badge().ChangeVisibility(false, true);
    EXPECT_FALSE(Badge().Object().ActiveSelf());
}

TEST_F(CardPriceTest, ResetBadgeIgnoresTheMerchant)
{
    Badge().Configure(ResourceType::Gold, "3K");
    Badge().OnCardReset();
    Badge().OnCardReset();
    Bus.Fire(ShowCardPriceSignal{true, 0.5f});
    EXPECT_FALSE(Badge().Object().ActiveSelf());
    // The price stays "3K", not "1.5K", so the signal did not reach the reset badge.
    EXPECT_EQ(Badge().GetPrice().second, "3K");
}

TEST_F(CardPriceTest, EmptyCardBackKeyKeepsTheCurrentSprite)
{
    Badge();
    TestCard* card = TakeCard();
    Engine::Image* back = card->GetWidgets().CardBack;
    const bool hadSprite = back->GetSprite().has_value();
    Run(card->SetCardBack(""));
    EXPECT_EQ(back->GetSprite().has_value(), hadSprite);
}

} // namespace

} // namespace CardsTests
