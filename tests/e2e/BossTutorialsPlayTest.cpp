// The end of the tutorial dungeon played in the assembled game by injected touches only, from the veteran
// the second battle leaves standing before the boss: the boss meeting and its reply; the long branch's guided
// fight (the next move, a card, the turn, the boss's blows to half health, a debuff explained, the ultimate)
// or the short branch's last word; the strike-down, the reset to a fresh level-1 hero and the move to level
// 1; then the onboarding in level 1's first room.
#include "GameStart.h"
#include "TutorialDriver.h"
#include "TutorialDungeon.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "game/player/debuffs/PlayerDebuffManager.h"
#include "game/player/profile/PlayerProfile.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/objects/TutorialObjectArrowPointer.h"
#include "game/tutorial/objects/TutorialObjectMask.h"
#include "game/ui/UIManager.h"
#include "game/ui/tutorial/TutorialTargetsManager.h"
#include "game/windows/LevelUpWindow.h"
#include "game/windows/LevelUpWindowReward.h"

#include <gtest/gtest.h>

using namespace TestSupport;
using namespace Cindervault;
using namespace Cindervault::GameLogic;
namespace Tut = Cindervault::Tutorial;
using Tut::TutorialType;

namespace
{

class BossTutorialsPlayTest : public TutorialDungeonTest
{
protected:
    // Over the veteran the second battle leaves, on the test copy of the tutorial data naming the scripts.
    void SetUp() override { AssetsDir = AssetsWithTutorialScripts(Assets.Path()); }

    TempDir Assets;
};

// The long reply: the guided fight with the boss to the strike-down, then the onboarding; the game proper
// begins on level 1.
TEST_F(BossTutorialsPlayTest, TheLongReplyLeadsAGuidedFightToTheStrikeDownAndTheOnboarding)
{
    StoreVeteranBeforeTheBoss(Folder.Path());
    Engine::LogCapture log;
    Start();
    if (HasFatalFailure())
        return;
    TutorialDriver driver(*Game, Answering("dlg_8_reply_1"));
    const std::vector<int> deck = Cards().DeckCardsId();
    const std::string userId = Profile().GetProfileSaveData()->UserID;
    PlayBossMeeting(driver, "tutorial_long");
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(driver.PlayUntil([&] { return Seen(driver, 9); }, 60)) << Where(driver);
    EXPECT_TRUE(Manager().IsAnyTutorialInProgress()) << "the long branch runs";
    EXPECT_FALSE(Complete(TutorialType::BossShortTutorial));

    // The next move looked at, a card played, the turn ended, the boss's attacks to half health, a debuff
    // explained: the ultimate's dialogue follows, while the hero is of the Base class.
    ASSERT_TRUE(driver.PlayUntil([&] { return Seen(driver, 11); }, 300))
        << Where(driver) << "; taps through a blocker " << driver.Count(TutorialDriver::Move::BlockerTap)
        << ", on a finger " << driver.Count(TutorialDriver::Move::FingerTap) << "; debuffs on the hero "
        << Container().Resolve<Player::PlayerDebuffManager>().ActiveDebuffs().size() << ", a debuff row "
        << (Container().Resolve<Tut::TutorialTargetsManager>().GetActiveTutorialTargetByTag(
                Tut::TutorialTargetType::DebuffItem)
                ? "shown"
                : "not shown")
        << "; active window " << (Ui().ActiveWindow() ? Ui().ActiveWindow()->Object().Name() : "none");
    EXPECT_EQ(Profile().GetProfileSaveData()->PlayerClass, GlobalEnums::PlayerClassType::Base)
        << "the Base class's mini-game while the ultimate starts";
    PlayBranchToLevelOne(driver, TutorialType::BossLongTutorial, 300);
    if (HasFatalFailure())
        return;
    EXPECT_TRUE(Seen(driver, 12) && Seen(driver, 52)) << "the boss's last words and the strike";
    ExpectFreshHeroOnLevelOne(userId, deck);
    ExpectStartedAndCompletedOnce({"BossMeetTutorial", "BossLongTutorial"});
    EXPECT_EQ(EventCount("tutorial_BossShortTutorial_started"), 0);

    PlayOnboarding(driver);
    ExpectStartedAndCompletedOnce({"OnboardingTutorial"});
    ExpectNoErrors(log);
}

// The short reply: the boss's last word, the strike-down and the same fresh hero on level 1.
TEST_F(BossTutorialsPlayTest, TheShortReplyEndsTheTutorialDungeonWithAFreshHeroOnLevelOne)
{
    StoreVeteranBeforeTheBoss(Folder.Path());
    Engine::LogCapture log;
    Start();
    if (HasFatalFailure())
        return;
    TutorialDriver driver(*Game, Answering("dlg_8_reply_0"));
    const std::vector<int> deck = Cards().DeckCardsId();
    const std::string userId = Profile().GetProfileSaveData()->UserID;
    PlayBossMeeting(driver, "tutorial_short");
    if (HasFatalFailure())
        return;
    PlayBranchToLevelOne(driver, TutorialType::BossShortTutorial, 120);
    if (HasFatalFailure())
        return;
    EXPECT_TRUE(Seen(driver, 13) && Seen(driver, 52)) << "the boss's last word and the strike";
    ExpectFreshHeroOnLevelOne(userId, deck);
    ExpectStartedAndCompletedOnce({"BossMeetTutorial", "BossShortTutorial"});
    EXPECT_EQ(EventCount("tutorial_BossLongTutorial_started"), 0);
    PlayOnboarding(driver);
    ExpectNoErrors(log);
}

// Pictures, drawn: the long branch's arrow and mask on the debuff row it explains, and the onboarding's first
// level-up.
TEST_F(BossTutorialsPlayTest, TheDebuffLessonAndTheFirstLevelUpArePictured)
{
    Renderer = Engine::RendererKind::Automatic;
    StoreVeteranBeforeTheBoss(Folder.Path());
    Start();
    if (HasFatalFailure())
        return;
    TutorialDriver driver(*Game, Answering("dlg_8_reply_1"));
    auto* arrow = Manager().GetTutorialObject<Tut::TutorialObjectArrowPointer>();
    auto* mask = Manager().GetTutorialObject<Tut::TutorialObjectMask>();
    ASSERT_TRUE(arrow && mask);
    auto* targets = &Container().Resolve<Tut::TutorialTargetsManager>();
    ASSERT_TRUE(driver.PlayUntil(
        [&]
        {
            return Seen(driver, 10) && arrow->IsAnimating() && mask->IsMasking() &&
                   targets->GetActiveTutorialTargetByTag(Tut::TutorialTargetType::DebuffItem);
        },
        300))
        << Where(driver);
    Game->AdvanceSeconds(0.8);
    Picture("tutorial_boss_long_debuff_lesson.png");

    auto* levelUp = static_cast<UI::LevelUpWindow*>(nullptr);
    ASSERT_TRUE(driver.PlayUntil(
        [&]
        {
            levelUp = Ui().GetWindow<UI::LevelUpWindow>();
            return levelUp && levelUp->IsShown();
        },
        400))
        << Where(driver);
    Game->AdvanceSeconds(1.5);
    Picture("tutorial_onboarding_level_up.png");
    ASSERT_TRUE(driver.PlayUntil([&] { return Complete(TutorialType::OnboardingTutorial); }, 120))
        << Where(driver);
}

} // namespace
