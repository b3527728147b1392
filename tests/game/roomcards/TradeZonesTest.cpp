// The discard area, the merchant's shelf and counter and the boss-trade tray, played by drags over the
// zones rig.
#include "RoomCardsRig.h"

#include "game/battle/cards/CardPriceContainer.h"
#include "game/battle/zones/DropZoneBossTrade.h"
#include "game/battle/zones/DropZoneDiscardController.h"
#include "game/battle/zones/DropZoneMerchantShopBuy.h"
#include "game/battle/zones/DropZoneMerchantShopSell.h"
#include "game/foundation/signals/PlayerSignals.h"

namespace CardsTests
{

namespace
{

using Cindervault::GameEvents::ResourceChangedSignal;
using Cindervault::GlobalEnums::ResourceType;

// Shared ground for the drag tests: a backpack that cards are dragged from and fall back to, and a
// log of the resource signals sent while a test runs.
class TradeZonesTest : public RoomCardsFixture
{
protected:
    TradeZonesTest()
    {
        // The signal is declared before the subscription below is made on it.
        Bus.DeclareSignal<ResourceChangedSignal>().OptionalSubscriber();
        Resources = Bus.SubscribeScoped<ResourceChangedSignal>(
            [this](const ResourceChangedSignal& s) {
                Credits.push_back({s.Resource, s.Amount});
            });
        // The backpack takes both kinds the tests drag, so a card refused elsewhere has a zone to
        // return to.
        Backpack =
            &MakeZone(DropZoneType::Backpack, 4, {CardType::Armor, CardType::Junk}, {0, 600, 800, 300}, 20);
    }

    // Drags the card over the zone and lets go there.
    void DropOn(Zones::DraggableCardController* card, Zones::DropZoneController& zone)
    {
        // A failed assert leaves only this helper, not the test that called it, so the caller's
        // later checks still run.
        ASSERT_TRUE(BeginDrag(card));
        Enter(zone);
        Release(card, &zone);
        // Gives the drop time to play out, whether the card is used up or travels back, before the
        // caller looks at it.
        RunFor(1);
    }
    // Judged by the card's inactive object rather than by asking the pool, so it fits only cards
    // that would otherwise be visible.
    bool IsPooled(Zones::DraggableCardController* card) { return !card->Object().ActiveSelf(); }

    Zones::DropZoneController* Backpack = nullptr;
    std::vector<std::pair<ResourceType, std::string>> Credits;
    // Declared after Credits, so it is destroyed first and the callback is gone before the vector
    // it writes to.
    Engine::ScopedSubscription Resources;
};

TEST_F(TradeZonesTest, TheDiscardAreaThrowsAwayTheKindsItTakesAndTakesTouchesOnlyDuringADrag)
{
    Engine::GameObject& area = Canvas->CreateChild("DiscardGroup");
    // The test keeps a pointer to the group it hands to the zone, to watch the zone switch its
    // raycasts on and off.
    auto* group = &area.AddComponent<Engine::CanvasGroup>();
    auto& discard = MakeZone<Zones::DropZoneDiscardController>(DropZoneType::Remove, 99, {CardType::Armor},
                                                               {0, 0, 200, 200}, -1, group);
    EXPECT_FALSE(group->BlocksRaycasts()) << "not a target outside a drag";
    auto* armor = Spawn(*Backpack, CardType::Armor);
    auto* junk = Spawn(*Backpack, CardType::Junk, 1);

    ASSERT_TRUE(BeginDrag(junk));
    // The area opens for any dragged card, even junk, which it does not take; the kind is judged
    // only on release.
    EXPECT_TRUE(group->BlocksRaycasts());
    Enter(discard);
    Release(junk, &discard);
    RunFor(1);
    EXPECT_FALSE(group->BlocksRaycasts());
    EXPECT_FALSE(IsPooled(junk)) << "another kind goes back";
    EXPECT_EQ(junk->CurrentDropZone, DropZoneType::Backpack);

    // Drops whatever the junk drag recorded, so the front entry below belongs to the armor.
    Changes.clear();
    DropOn(armor, discard);
    EXPECT_TRUE(IsPooled(armor));
    ASSERT_FALSE(Changes.empty());
    EXPECT_EQ(Changes.front().From, DropZoneType::Backpack);
    EXPECT_EQ(Changes.front().To, DropZoneType::Remove);
    // Two cards were spawned, the armor was thrown away and the refused junk stayed: 2 - 1 = 1.
    EXPECT_EQ(Backpack->CardsCount, 1);
}

TEST_F(TradeZonesTest, TheBossTrayTakesOnlyTheKindItWasSetUpFor)
{
    // Built with an empty list of kinds; the one it accepts comes from Setup.
    auto& tray = MakeZone<Zones::DropZoneBossTrade>(DropZoneType::BossTrade, 99, {}, {0, 0, 200, 200});
    int given = 0;
    tray.Setup(CardType::Armor, [&] { ++given; });
    auto* junk = Spawn(*Backpack, CardType::Junk, 1);
    auto* armor = Spawn(*Backpack, CardType::Armor);

    // The wrong kind goes first, while the count is still 0, so a callback fired for it could not
    // hide behind the armor's.
    DropOn(junk, tray);
    EXPECT_EQ(given, 0) << "another kind is ignored";
    EXPECT_FALSE(IsPooled(junk));

    DropOn(armor, tray);
    EXPECT_EQ(given, 1);
    EXPECT_TRUE(IsPooled(armor)) << "given to the boss";
}

TEST_F(TradeZonesTest, AShelfCardReleasedOverNothingReturnsIntoItsGap)
{
    // The placeholder has a parking parent of its own. It waits there inactive, moves onto the
    // shelf for the length of a drag and comes back afterwards.
    Engine::GameObject& parked = Canvas->CreateChild("ShelfPlaceholderParent");
    Engine::GameObject& placeholderObject = parked.CreateChild("ShelfPlaceholder");
    auto* placeholder = &placeholderObject.AddComponent<Zones::DraggableCardPlaceholder>(&parked, nullptr);
    placeholderObject.SetActive(false);
    auto& shelf = MakeZone<Zones::DropZoneMerchantShopBuy>(
        DropZoneType::MerchantShopBuy, 5, {CardType::Armor}, {0, 0, 800, 300}, 20, placeholder);
    std::vector<Zones::DraggableCardController*> cards;
    // Three cards, so the middle one can tell a return into its gap (index 1) from being put first
    // (0) or appended last (2).
    for (int i = 0; i < 3; ++i)
        cards.push_back(Spawn(shelf, CardType::Armor));
    Frame();
    Zones::DraggableCardController* middle = cards[1];
    ASSERT_EQ(middle->Object().GetSiblingIndex(), 1);

    ASSERT_TRUE(BeginDrag(middle));
    EXPECT_TRUE(placeholderObject.ActiveSelf());
    EXPECT_EQ(placeholderObject.Parent(), &shelf.DropZoneRoot()) << "the gap stands on the shelf";
    EXPECT_EQ(placeholderObject.GetSiblingIndex(), 1);
    EXPECT_FALSE(shelf.Visual()->IsSelectionShowed) << "the shelf never lights up";
    // No zone is passed, which stands for letting go over nothing.
    Release(middle);
    Frame();
    EXPECT_EQ(ParentOf(middle), &shelf.DropZoneRoot());
    // During the drag the shelf held card 0, the gap and card 2. The card takes index 1 from the
    // gap, which leaves the shelf, so the neighbours keep their places.
    EXPECT_EQ(middle->Object().GetSiblingIndex(), 1) << "back into its own gap";
    EXPECT_FALSE(placeholderObject.ActiveSelf());
    EXPECT_EQ(placeholderObject.Parent(), &parked);
}

// Adds the merchant's counter, which takes junk only, and the hero with the resource bars that a
// sale pays into.
class CounterTest : public TradeZonesTest
{
protected:
    CounterTest()
    {
        Counter = &MakeZone<Zones::DropZoneMerchantShopSell>(DropZoneType::MerchantShopSell, 99,
                                                             {CardType::Junk}, {0, 0, 300, 300});
    }
    Zones::DraggableCardController* PricedJunk(ResourceType resource, std::string price)
    {
        auto* card = Spawn(*Backpack, CardType::Junk, 1);
        // The price lives on the card's badge as text, such as 5K, and the counter has to turn it
        // into a number when the card is dropped.
        CardOf(card)->GetCardPriceContainer()->SetPrice(resource, std::move(price));
        return card;
    }
    static Cards::CardBase* CardOf(Zones::DraggableCardController* card)
    {
        // The draggable and the card view are components of the same object, so one leads to the
        // other.
        return card->Object().GetComponent<Cards::CardBase>();
    }
    // A destructor's body runs before the members are destroyed, so the scene is cleared while
    // World still exists.
    ~CounterTest() override { Scene.Clear(); }

    Zones::DropZoneMerchantShopSell* Counter = nullptr;
    HeroAndBars World{Container, *Canvas};
};

// A sold card credits the hero at once; a coin per unit flies to the gold bar, ten at the most, and the bar
// hears of the sale when they land.
TEST_F(CounterTest, ACardWithAPriceIsSoldAndUsedUp)
{
    struct Case
    {
        const char* Price;
        double Credit;
        std::size_t Coins;
    };
    // One price above the coin limit and one below it: 5K credits 5000 but sends min(5000, 10) =
    // 10 coins, while 3 credits 3 and sends 3.
    for (const Case& c : {Case{"5K", 5000, 10}, Case{"3", 3, 3}})
    {
        SCOPED_TRACE(c.Price);
        Credits.clear();
        auto* card = PricedJunk(ResourceType::Gold, c.Price);
        const double before = World.Gold();
        // The drag is spelled out instead of using DropOn, which lets a second pass; the checks
        // right after Release need the moment before the coins land.
        ASSERT_TRUE(BeginDrag(card));
        Enter(*Counter);
        Release(card, Counter);
        EXPECT_DOUBLE_EQ(World.Gold(), before + c.Credit) << "credited at once";
        EXPECT_EQ(World.FlyingCoins().size(), c.Coins);
        EXPECT_TRUE(Credits.empty()) << "the bar waits for the coins";
        RunFor(1.5);
        EXPECT_TRUE(World.FlyingCoins().empty());
        EXPECT_TRUE(IsPooled(card));
        // One signal for the whole sale, not one per coin, and it carries the price as the badge's
        // text, 5K rather than 5000.
        ASSERT_EQ(Credits.size(), 1u);
        EXPECT_EQ(Credits[0], (std::pair<ResourceType, std::string>{ResourceType::Gold, c.Price}));
    }
}

// A badge that shows no currency or no number would hand the card over for nothing, or credit garbage.
TEST_F(CounterTest, ACardWithoutAValidPriceIsRefusedAndGoesBack)
{
    struct Case
    {
        const char* Name;
        ResourceType Resource;
        const char* Price;
    };
    // Each case spoils one thing only: the first has a good number without a currency, the others
    // a good currency with bad text. 5ZZ starts with a digit, so a parser that stopped at the
    // suffix would credit 5.
    for (const Case& c :
         {Case{"no currency", ResourceType::None, "5"}, Case{"not a number", ResourceType::Gold, "abc"},
          Case{"empty", ResourceType::Gold, ""}, Case{"unknown suffix", ResourceType::Gold, "5ZZ"}})
    {
        SCOPED_TRACE(c.Name);
        auto* card = PricedJunk(c.Resource, c.Price);
        DropOn(card, *Counter);
        EXPECT_FALSE(IsPooled(card));
        EXPECT_EQ(card->CurrentDropZone, DropZoneType::Backpack);
        EXPECT_TRUE(Credits.empty());
    }
    auto* bare = Spawn(*Backpack, CardType::Junk, 1);
    Cards::CardBase* view = CardOf(bare);
    Cards::CardPriceContainer* badge = view->GetCardPriceContainer();
    // The badge is off only during the drop. DropOn cannot end this test with a failed assert, so
    // the line that puts it back is still reached.
    view->SetCardPriceContainer(nullptr);
    DropOn(bare, *Counter);
    view->SetCardPriceContainer(badge);
    EXPECT_FALSE(IsPooled(bare)) << "a card without a badge";
    EXPECT_TRUE(Credits.empty());
}

} // namespace

} // namespace CardsTests
