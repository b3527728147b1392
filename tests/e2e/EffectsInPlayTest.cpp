/*
 * Plays the real game headless and checks where floating battle texts come up and what the hero's
 * health does meanwhile. Each test waits for the start-up, resolves live services from the game's
 * container, and triggers a text through a battle signal or the hit-text service. After a further
 * frame it reads the spawned MovingText effects back from EffectsManager. The log captures are
 * opened only once the scene is ready, so messages from loading do not count.
 */
#include "GameStart.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/Text.h"
#include "game/battle/IHitTextEffects.h"
#include "game/battle/effects/AnimationTarget.h"
#include "game/battle/effects/AnimationTargetsManager.h"
#include "game/battle/effects/EffectMovingText.h"
#include "game/battle/effects/EffectsManager.h"
#include "game/foundation/signals/BattleSignals.h"
#include "game/player/debuffs/PlayerDebuffManager.h"
#include "game/player/vitals/PlayerAttributeManager.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace TestSupport;
namespace CV = Cindervault;
using CV::GameLogic::Effects::AnimationTarget;
using CV::GameLogic::Effects::AnimationTargetType;
using CV::GameLogic::Effects::EffectMovingText;
using CV::GameLogic::Effects::EffectsManager;
using CV::GlobalEnums::DebuffType;
using CV::GlobalEnums::EffectType;
using CV::GlobalEnums::PlayerAttributeType;

namespace
{

// The hero bleeds at the end of a monster's turn: the number floats up from the hero's icon on the top
// panel and the health drops by it. Touches on the number go through to what lies beneath.
TEST(EffectsInPlayTest, ABleedingHeroShowsItsNumberAtThePlayerIcon)
{
    Harness game(Game());
    WaitForStart(game);
    Engine::Container& container = game.App().GetContainer();
    Engine::LogCapture log;

    // The spot is the portrait of the hero's strip, which the game builds at start-up.
    AnimationTarget* found = container.Resolve<CV::GameLogic::Effects::AnimationTargetsManager>().GetTarget(
        AnimationTargetType::TopPanelPlayerIcon);
    ASSERT_NE(found, nullptr);
    AnimationTarget& spot = *found;
    game.Step();

    auto& attributes = container.Resolve<CV::GameLogic::Player::PlayerAttributeManager>();
    // The reading is kept as a copy, because the bleeding changes the attribute before the two are
    // compared.
    const std::string before = attributes.GetAttributeCurMax(PlayerAttributeType::Health).first;
    container.Resolve<CV::GameLogic::Player::PlayerDebuffManager>().AddDebuff(
        CV::Storages::Datas::CardDebuffData(DebuffType::Bleeding, "4", 2, 1, 100));
    // The signal alone ends the monster's turn here; no battle has to be played to reach the
    // bleeding.
    container.Resolve<Engine::SignalBus>().Fire(CV::GameEvents::MonsterTurnEndedSignal());
    game.Step();

    auto& effects = container.Resolve<EffectsManager>();
    const auto shown = effects.SpawnedEffects(EffectType::MovingText);
    // This has to stop the test on failure, since front() on an empty list is undefined.
    ASSERT_EQ(shown.size(), 1u);
    auto* number = dynamic_cast<EffectMovingText*>(shown.front());
    ASSERT_NE(number, nullptr);
    EXPECT_TRUE(number->Object().ActiveSelf());
    EXPECT_EQ(number->GetParts().Text->GetText(), "4");
    EXPECT_NEAR(number->Transform().WorldPosition().X, spot.Position().X, 0.5f);
    EXPECT_NEAR(number->Transform().WorldPosition().Y, spot.Position().Y, 0.5f);
    // Only the difference counts, so the hero's starting health may change freely: a reading of 50
    // before must be 46 now.
    EXPECT_EQ(std::stoi(attributes.GetAttributeCurMax(PlayerAttributeType::Health).first),
              std::stoi(before) - 4);

    game.AdvanceSeconds(0.25);
    // A picture is written only when the variable is set, and its outcome is not checked, so it
    // cannot decide the test.
    if (const char* dir = std::getenv("CV_WINDOW_PNG_DIR"))
        game.Screenshot(std::filesystem::path(dir) / "bleeding.png");
    game.Tap(number->Transform().WorldPosition());
    game.AdvanceSeconds(1.5);
    // The pointer is read again after the fade, so the test relies on a finished number being
    // switched off and not destroyed.
    EXPECT_FALSE(number->Object().ActiveSelf()) << "gone once it has faded";
    // The message part is evaluated only when the check fails, and then there is at least one
    // error for front() to return.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u) << log.Messages(Engine::LogLevel::Error).front();
}

// Without a spot for the hero's icon (its strip gone) the number is not shown, one warning says why, and
// the hero still bleeds.
TEST(EffectsInPlayTest, WithoutAPlayerIconTheNumberIsLeftOutAndTheHeroStillBleeds)
{
    Harness game(Game());
    WaitForStart(game);
    Engine::Container& container = game.App().GetContainer();
    Engine::GameObject* strip = game.Find("TopPlayerPanel");
    ASSERT_NE(strip, nullptr);
    // The strip goes before the capture opens and before the signals fire, so the warnings counted
    // below come from showing the number.
    game.App().GetScene().Destroy(*strip);
    game.Step();
    Engine::LogCapture log;
    auto& attributes = container.Resolve<CV::GameLogic::Player::PlayerAttributeManager>();
    const std::string before = attributes.GetAttributeCurMax(PlayerAttributeType::Health).first;
    container.Resolve<CV::GameLogic::Player::PlayerDebuffManager>().AddDebuff(
        CV::Storages::Datas::CardDebuffData(DebuffType::Bleeding, "3", 3, 1, 100));
    auto& bus = container.Resolve<Engine::SignalBus>();
    // Two turns end before the next frame: 3 is taken twice, which makes the 6 below, yet the
    // missing spot may be reported only once.
    bus.Fire(CV::GameEvents::MonsterTurnEndedSignal());
    bus.Fire(CV::GameEvents::MonsterTurnEndedSignal());
    game.Step();
    EXPECT_TRUE(container.Resolve<EffectsManager>().SpawnedEffects(EffectType::MovingText).empty());
    EXPECT_EQ(std::stoi(attributes.GetAttributeCurMax(PlayerAttributeType::Health).first),
              std::stoi(before) - 6);
    size_t warnings = 0;
    // Each warning naming the spot adds 1; unrelated warnings add 0 and do not disturb the count.
    for (const auto& warning : log.Messages(Engine::LogLevel::Warning))
        warnings += warning.find("TopPanelPlayerIcon") != std::string::npos;
    EXPECT_EQ(warnings, 1u);
}

} // namespace

// A critical hit's text rises where the player's finger last touched the screen.
TEST(EffectsInPlayTest, AHitTextRisesWhereTheFingerLastTouched)
{
    Harness game(Game());
    WaitForStart(game);
    Engine::Container& container = game.App().GetContainer();
    Engine::LogCapture log;
    const Engine::Vec2 finger{430, 910};
    // The tap is over before the text is asked for, so the position has to be remembered after the
    // finger lifts.
    game.Tap(finger);
    game.Step();

    container.Resolve<CV::GameLogic::IHitTextEffects>().ShowMovingText(
        "CRIT!", CV::GameLogic::HitTextStyle::Crit, 0, CV::GameLogic::HitTextAnchor::Pointer);
    game.Step();
    const auto shown = container.Resolve<EffectsManager>().SpawnedEffects(EffectType::MovingText);
    ASSERT_EQ(shown.size(), 1u);
    // Touch points and world positions are compared directly, with half a unit allowed for
    // rounding: X may lie from 429.5 to 430.5.
    EXPECT_NEAR(shown.front()->Transform().WorldPosition().X, finger.X, 0.5f);
    EXPECT_NEAR(shown.front()->Transform().WorldPosition().Y, finger.Y, 0.5f);
    EXPECT_FALSE(log.Contains(Engine::LogLevel::Error, "no camera"));
}
