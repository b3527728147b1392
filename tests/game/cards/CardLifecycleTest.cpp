/*
 * Follows a card through taking from the pool, setup from a table row, use, return and reuse. A
 * returned card keeps its object and even its old title, so the tests check that everything else a
 * former user changed is back at rest and that a new row replaces the texts. Further tests cover
 * what the pool hands out: the order of idle cards, the match by kind, cards destroyed while idle
 * and a kind it cannot build.
 */
#include "support/CardsRig.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/battle/cards/CardAnimationController.h"
#include "game/battle/cards/CardPriceContainer.h"

namespace CardsTests
{

namespace
{

using Cindervault::GameEvents::LanguageChangedSignal;
using Cindervault::GameEvents::ShowCardPriceSignal;
using Cindervault::GlobalEnums::ResourceType;

// Id 0 is a real row, so it cannot stand for "no card".
constexpr int RustedBlade = 0;
constexpr int GraveGreatsword = 1020;

class CardLifecycleTest : public CardsFixture
{
protected:
    TestCard* InitializedCard(int id)
    {
        TestCard* card = TakeCard();
        Run(card->Initialize(id, &Zone));
        return card;
    }
    static const std::string& Title(TestCard* card) { return card->GetWidgets().CardTitle->GetText(); }
};

TEST_F(CardLifecycleTest, ReusedCardShowsOnlyTheNewRowInItsRestState)
{
    TestCard* card = InitializedCard(RustedBlade);
    EXPECT_EQ(Title(card), "Rusted Blade, Lv 1");
    EXPECT_EQ(card->CardId(), RustedBlade);
    EXPECT_EQ(Drag(card)->InitializedZone, DropZoneType::Backpack);

    // From here to the return, each call moves something away from its rest state: selection,
    // price, drag, taps, the visible side and the click action. Each has a matching check after
    // the reuse, so a new piece of card state should be added in both places.
    card->ShowSelection({1, 0, 0, 1});
    card->GetCardPriceContainer()->Configure(ResourceType::Gold, "25");
    card->GetCardPriceContainer()->ChangeVisibility(true, true);
    card->ChangeDraggable(false);
    card->ChangeInteractable(false);
    card->ShowCardBack(true);
    bool clicked = false;
    card->SetCardClickAction([&] { clicked = true; });
    Pool->ReturnCard(card);
    EXPECT_FALSE(card->Object().ActiveSelf());

    TestCard* again = TakeCard();
    // The rest of the test means something just when the pool gives back the same object; a new
    // card would be clean anyway.
    ASSERT_EQ(again, card);
    Run(again->Initialize(GraveGreatsword, &Zone));
    EXPECT_EQ(Title(again), "Grave Greatsword, Lv 1");
    EXPECT_EQ(again->GetWidgets().CardDesc->GetText(), Texts.GetText("weapon_grave_greatsword_desc"));
    EXPECT_TRUE(Drag(again)->Draggable);
    EXPECT_TRUE(Drag(again)->BlocksRaycasts);
    EXPECT_FALSE(Drag(again)->RaycastChangeEnabled);
    EXPECT_TRUE(again->GetWidgets().CardButton->Interactable());
    EXPECT_FALSE(again->IsSelectionShown());
    EXPECT_FALSE(again->GetCardPriceContainer()->Object().ActiveSelf());
    EXPECT_TRUE(again->CardForeground()->ActiveSelf());
    EXPECT_FALSE(again->CardBackground()->ActiveSelf());
    // A tap with no action set must also do no harm, as this call shows.
    again->OnCardClick();
    EXPECT_FALSE(clicked) << "the old tap action went with the reset";
}

TEST_F(CardLifecycleTest, OnlyCardsInPlayFollowALanguageChange)
{
    TestCard* pooled = InitializedCard(RustedBlade);
    TestCard* inPlay = InitializedCard(GraveGreatsword);
    // Returned before the language changes, so the pooled card has to stay in English while the
    // other turns French. The subscriber count of 1 shows that it stopped listening and did not
    // just skip the update.
    Pool->ReturnCard(pooled);

    Texts.SetLanguageId("fr_FR");
    Bus.Fire(LanguageChangedSignal{});
    EXPECT_EQ(Title(pooled), "Rusted Blade, Lv 1");
    EXPECT_EQ(Title(inPlay), "Espadon funéraire, Niv 1");
    EXPECT_EQ(Bus.SubscriberCount<LanguageChangedSignal>(), 1u);
}

TEST_F(CardLifecycleTest, MissingRowIsLoggedAndKeepsThePreviousTexts)
{
    TestCard* card = InitializedCard(RustedBlade);
    Engine::LogCapture log;
    // The card already shows a good row. A failed setup leaves those texts in place but clears the
    // config, so a null config is the sign of failure and the title is not.
    Run(card->Initialize(987654, &Zone));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Card config for Weapon with id 987654 is missing!"));
    EXPECT_EQ(Title(card), "Rusted Blade, Lv 1");
    EXPECT_EQ(card->GetCardConfig(), nullptr);
}

TEST_F(CardLifecycleTest, PoolHandsOutIdleCardsOldestFirstAndOnlyOfTheAskedKind)
{
    TestCard* a = TakeCard();
    TestCard* b = TakeCard();
    ASSERT_NE(a, b);
    // The order of return decides the order of reuse: a went in first and comes out first.
    Pool->ReturnCard(a);
    Pool->ReturnCard(b);
    EXPECT_EQ(TakeCard(), a);
    EXPECT_EQ(TakeCard(), b);

    // The one idle card is a boss, so the request for a monster has to build a new card and leave
    // the boss in the pool, where the idle count of 1 finds it.
    TestCard* boss = TakeCard(CardType::Boss);
    Pool->ReturnCard(boss);
    TestCard* monster = TakeCard(CardType::Monster);
    EXPECT_NE(monster, boss);
    EXPECT_EQ(monster->CardType, CardType::Monster);
    EXPECT_EQ(Pool->IdleCount(), 1u);
    EXPECT_EQ(Run(Pool->GetCard<TestBossCard>(CardType::Boss)), boss);
    // No parent is given in the request above, so the card stays under the pool's container though
    // it is no longer idle.
    EXPECT_EQ(boss->Object().Parent(), Pool->UnusedCardsContainer());
}

TEST_F(CardLifecycleTest, PoolForgetsAnIdleCardDestroyedWithItsParent)
{
    TestCard* card = TakeCard();
    Pool->ReturnCard(card);
    Scene.Destroy(card->Object());
    // Lets the destruction take effect before the next request. The pool still has to drop its
    // entry for the lost card and build a new one.
    Frame();
    TestCard* fresh = TakeCard();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(Pool->IdleCount(), 0u);
}

TEST_F(CardLifecycleTest, RequestForAKindWithoutTemplateEndsWithAnError)
{
    Engine::LogCapture log;
    bool threw = false;
    // The lambda is a coroutine that captures by reference, and its captures live in the lambda
    // object. Keeping it in a local holds them valid until the task has ended.
    auto flow = [&]() -> Engine::Task<void>
    {
        try
        {
            // The error arrives as an exception out of the await, not as a null card, so a caller
            // has to be ready to catch it.
            co_await Pool->GetCard<TestCard>(CardType::Junk, *Table);
        }
        catch (const std::exception&)
        {
            threw = true;
        }
    };
    auto done = Start(flow());
    Frame();
    EXPECT_TRUE(*done);
    EXPECT_TRUE(threw);
}

} // namespace

} // namespace CardsTests
