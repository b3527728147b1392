/*
 * Plays the card's appearing and vanishing animations on simulated time and checks the card at
 * chosen moments. A test takes a card, sets it up in the zone, starts an animation and reads the
 * scale, the visible side, the button and the flag that says the task has ended. Going back to the
 * pool is part of the contract: the reset has to undo a finished animation and stop a running one,
 * because the same card object is used again.
 */
#include "support/CardsRig.h"

#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "game/battle/cards/CardAnimationController.h"

namespace CardsTests
{

namespace
{

using Cards::CardAnimationType;

class CardAnimationTest : public CardsFixture
{
protected:
    // Setup comes before an animation, since the zone given here holds the scale an appearing card
    // grows to.
    TestCard* CardInZone()
    {
        TestCard* card = TakeCard();
        Run(card->Initialize(0, &Zone));
        return card;
    }
    // The scale of the whole card. A flip also scales the card's front, which tests read
    // separately.
    static Engine::Vec2 RootScale(TestCard* card) { return card->Object().Transform().LocalScale(); }
};

TEST_F(CardAnimationTest, AppearingCardIgnoresTapsUntilItHasGrownToTheZoneScale)
{
    for (CardAnimationType type : {CardAnimationType::Scale, CardAnimationType::FlipScale})
    {
        SCOPED_TRACE(static_cast<int>(type));
        TestCard* card = CardInZone();
        auto done = Start(card->PlayAnimationIn(type));
        Frame();
        EXPECT_FALSE(card->GetWidgets().CardButton->Interactable());
        EXPECT_LT(RootScale(card).X, 0.2f);
        // At 1.0 second the animation is still running, and at 2.05 it must be over. The card has
        // to refuse taps for that whole time.
        RunFor(1.0);
        EXPECT_FALSE(*done);
        RunFor(1.05);
        ASSERT_TRUE(*done);
        EXPECT_TRUE(card->GetWidgets().CardButton->Interactable());
        EXPECT_EQ(RootScale(card), Zone.Scale);
        EXPECT_TRUE(card->CardForeground()->ActiveSelf());
        EXPECT_FALSE(card->CardBackground()->ActiveSelf());
        // Gives the card back so that the next type starts from a reset card and not from the
        // state this one ended in.
        Pool->ReturnCard(card);
    }
}

TEST_F(CardAnimationTest, FlipStartsFaceDownAndTurnsOverMidway)
{
    TestCard* card = CardInZone();
    ASSERT_TRUE(card->CardForeground()->ActiveSelf());
    auto done = Start(card->PlayAnimationIn(CardAnimationType::FlipScale));
    Frame();
    EXPECT_TRUE(card->CardBackground()->ActiveSelf());
    EXPECT_FALSE(card->CardForeground()->ActiveSelf());
    // The front waits with no width, so it can open from its edge once the back has turned away.
    EXPECT_EQ(card->CardForeground()->Transform().LocalScale().X, 0.0f);
    RunFor(1.25); // past the delay and the back's half turn
    EXPECT_FALSE(card->CardBackground()->ActiveSelf());
    EXPECT_TRUE(card->CardForeground()->ActiveSelf());
    // Now 1.65 seconds in: the front has its full width, but the card is still growing. The last
    // 0.5 brings the total to 2.15, after which the task must have ended.
    RunFor(0.4);
    EXPECT_FLOAT_EQ(card->CardForeground()->Transform().LocalScale().X, 1.0f);
    EXPECT_FALSE(*done) << "the growth runs longer than the flip";
    RunFor(0.5);
    EXPECT_TRUE(*done);
}

TEST_F(CardAnimationTest, VanishedCardIsWholeAgainAfterItsReset)
{
    struct Case
    {
        CardAnimationType Type;
        Engine::Vec2 Vanished;
    };
    // The two kinds vanish differently: Scale shrinks both axes to 0, while FlipScale closes the
    // width and leaves the height at 1. A reset that restored one axis would pass for one of them
    // and fail for the other.
    for (const Case c : {Case{CardAnimationType::Scale, {0, 0}}, Case{CardAnimationType::FlipScale, {0, 1}}})
    {
        SCOPED_TRACE(static_cast<int>(c.Type));
        TestCard* card = CardInZone();
        auto done = Start(card->PlayAnimationOut(c.Type));
        RunFor(0.55);
        ASSERT_TRUE(*done);
        EXPECT_EQ(RootScale(card), c.Vanished);
        EXPECT_FALSE(card->GetWidgets().CardButton->Interactable());
        Pool->ReturnCard(card);
        // No frame runs between the return and these checks, so the reset has to work at once and
        // not through another animation.
        EXPECT_EQ(RootScale(card), (Engine::Vec2{1, 1}));
        EXPECT_TRUE(card->CardForeground()->ActiveSelf());
        EXPECT_TRUE(card->GetWidgets().CardButton->Interactable());
    }
}

TEST_F(CardAnimationTest, CardPooledMidAnimationStaysAsItsResetLeftIt)
{
    for (CardAnimationType type : {CardAnimationType::Scale, CardAnimationType::FlipScale})
    {
        SCOPED_TRACE(static_cast<int>(type));
        TestCard* card = CardInZone();
        auto done = Start(card->PlayAnimationIn(type));
        RunFor(0.6);
        ASSERT_FALSE(*done);
        Pool->ReturnCard(card);
        // Goes on to 2.6 seconds, past the point where the animation would have ended. A tween
        // still running would overwrite the reset scale in that time.
        RunFor(2.0);
        // A stopped animation still completes its task, so code waiting for it is not left
        // hanging.
        EXPECT_TRUE(*done);
        EXPECT_EQ(RootScale(card), (Engine::Vec2{1, 1}));
        EXPECT_TRUE(card->CardForeground()->ActiveSelf());
        EXPECT_FLOAT_EQ(card->CardForeground()->Transform().LocalScale().X, 1.0f);
    }
}

TEST_F(CardAnimationTest, MissingControllerOrAnimationCompletesAtOnceAndChangesNothing)
{
    TestCard* card = CardInZone();
    // Removes the entry for this type, so the controller is there but has nothing to play.
    card->AnimationController()->SetAnimation(CardAnimationType::Scale, nullptr);
    auto withoutEntry = Start(card->PlayAnimationIn(CardAnimationType::Scale));
    auto noneType = Start(card->PlayAnimationOut(CardAnimationType::None));
    Frame();
    EXPECT_TRUE(*withoutEntry);
    EXPECT_TRUE(*noneType);
    EXPECT_EQ(RootScale(card), (Engine::Vec2{1, 1}));

    TestCard* bareCard = CardInZone();
    // This is a copy, so clearing the controller has no effect on the card until SetWidgets hands
    // it back.
    Cards::CardBase::Widgets widgets = bareCard->GetWidgets();
    widgets.AnimationController = nullptr;
    bareCard->SetWidgets(widgets);
    auto bare = Start(bareCard->PlayAnimationIn(CardAnimationType::FlipScale));
    Frame();
    EXPECT_TRUE(*bare);
    // The button must not be locked when nothing plays, since no animation would come to unlock
    // it.
    EXPECT_TRUE(bareCard->GetWidgets().CardButton->Interactable());
    EXPECT_EQ(RootScale(bareCard), (Engine::Vec2{1, 1}));
}

} // namespace

} // namespace CardsTests
