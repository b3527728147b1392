/*
 * Plays a monster fight on a table zone built for the test and checks what the player would see
 * and pay. The zone and the loot stage come first, then the monster grown into the zone; from
 * there the test drives the fight through taps, bus signals and direct blows, and lets game time
 * run so that animations and windows can finish. Deaths and turn ends are counted by bus
 * subscriptions, and those counts are what most waits look at. A second test draws the monster and
 * a boss for pictures.
 */
#include "GameStart.h"
#include "LootStage.h"
#include "TableCards.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/render/PngFile.h"
#include "engine/scene/GameObject.h"
#include "engine/signals/SignalBus.h"
#include "game/battle/effects/EffectsManager.h"
#include "game/battle/monsters/CardBoss.h"
#include "game/battle/monsters/CardMonster.h"
#include "game/battle/monsters/CardMonsterEscapeContainer.h"
#include "game/battle/monsters/MonsterDebuff.h"
#include "game/battle/monsters/MonsterDebuffController.h"
#include "game/battle/monsters/MonsterNextTurnController.h"
#include "game/battle/roomcards/CardResource.h"
#include "game/battle/zones/DropZoneTemplate.h"
#include "game/data/CardsConfigStorage.h"
#include "game/data/LocalizationConfigStorage.h"
#include "game/foundation/BalanceConverterExtensions.h"
#include "game/foundation/injection/SceneInjector.h"
#include "game/foundation/signals/BattleSignals.h"
#include "game/player/profile/PlayerProfile.h"
#include "game/player/saveload/SaveLoadManager.h"
#include "game/player/vitals/PlayerAttributeManager.h"
#include "game/ui/UIManager.h"
#include "game/windows/CardChooseWindow.h"
#include "game/windows/InfoPopup.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using namespace TestSupport;
using namespace Cindervault;
using namespace Cindervault::GameLogic;
using Engine::LogCapture;
using Engine::LogLevel;
using GlobalEnums::CardType;
using GlobalEnums::EffectType;

namespace
{

using Utils::BalanceConverterExtensions;

// Here the variable holds the whole target path, file name included. Unset or empty, nothing is
// copied and the picture stays in the harness's data folder only.
void CopyPng(const std::filesystem::path& file, const char* variable)
{
    if (const char* copy = std::getenv(variable); copy && *copy)
        std::filesystem::copy_file(file, copy, std::filesystem::copy_options::overwrite_existing);
}

// Every error is the window manager's (and its catalog's), for a window or panel whose template is still
// to come.
void ExpectOnlyMissingWindowErrors(const LogCapture& log)
{
    // EXPECT does not stop the loop, so one run reports each unexpected message with its text; an
    // empty log passes.
    for (const std::string& message : log.Messages(LogLevel::Error))
        EXPECT_TRUE(message.starts_with("[UIManager]") || message.starts_with("Template 'template_window_") ||
                    message.starts_with("Template 'template_panel_"))
            << message;
}

TEST(MonsterBattleTest, AShippedMonsterAnnouncesAttacksDiesAndLetsTheNextOneBeFledFrom)
{
    // Created before the harness, so that errors logged while the game starts fall under the check
    // at the end too.
    LogCapture log;
    // The seed matters: the escape roll near the end must fail, so a change that draws more or
    // fewer random numbers before it can turn that step over.
    Harness game(Game(), Harness::Settings{.Seed = 3, .Renderer = Engine::RendererKind::Null});
    WaitForStart(game);
    Engine::Container& container = game.App().GetContainer();
    auto& bus = container.Resolve<Engine::SignalBus>();
    auto& ui = container.Resolve<UI::UIManager>();
    auto& texts = container.Resolve<Storages::LocalizationConfigStorage>();
    auto& attributes = container.Resolve<Player::PlayerAttributeManager>();
    auto& profile = container.Resolve<Player::PlayerProfile>();
    auto& saves = container.Resolve<SaveLoadLogic::SaveLoadManager>();
    int deaths = 0;
    int turnEnds = 0;
    // The counters are declared before the tokens, so the subscriptions that hold references to
    // them are gone first when the test ends.
    auto deathToken = bus.SubscribeScoped<GameEvents::MonsterDeathSignal>([&] { ++deaths; });
    auto turnToken = bus.SubscribeScoped<GameEvents::MonsterTurnEndedSignal>([&] { ++turnEnds; });

    DropZoneController& zone = BuildTableZone(game);
    const LootStage loot = BuildLootStage(game);
    auto* monster = GrowMonster(game, zone);
    ASSERT_NE(monster, nullptr);
    // Chooses the loot table; the later checks rely on table 1 dealing a single gold card.
    monster->SetDropId(1);
    const auto& row = *monster->MonsterConfig();
    EXPECT_TRUE(monster->EscapeContainer()->IsShowed()) << "the escape is offered once the monster is there";
    EXPECT_EQ(monster->GetMonsterWidgets().HpText->GetText(),
              BalanceConverterExtensions::RoundNumberWithPrefix(row.hp, "0.##") + "/" +
                  BalanceConverterExtensions::RoundNumberWithPrefix(row.hp, "0.##"));

    // The info button explains the announced move.
    const MonsterNextTurnType announced = monster->NextTurnController()->NextTurnType();
    game.Tap(monster->NextTurnController()->GetView().InfoButton->Object());
    game.AdvanceSeconds(0.6);
    auto* popup = ui.GetWindow<UI::InfoPopup>();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->IsShown());
    // The key comes from the move read before the tap, and the popup's two texts are that key with
    // "_title" and "_desc" added.
    const std::string key = GlobalEnums::ToLocalizationKey(announced);
    EXPECT_EQ(popup->GetParts().TitleText->GetText(), texts.GetText(key + "_title"));
    EXPECT_EQ(popup->GetParts().DescriptionText->GetText(), texts.GetText(key + "_desc"));
    Engine::Forget(ui.HideWindow(GlobalEnums::WindowType::InfoPopup));
    game.AdvanceSeconds(0.6);

    // The end of the player's turn: an attack costs the hero the monster's attack less the hero's defence.
    monster->NextTurnController()->SetNextTurnTypeOverride(MonsterNextTurnType::Attack);
    // The pair holds current and maximum as text; only the current value is wanted, and it must be
    // read before the turn ends.
    const std::string healthBefore =
        attributes.GetAttributeCurMax(GlobalEnums::PlayerAttributeType::Health).first;
    // Worked out before the signal, from the attack as the debuffs leave it. An attack of 12
    // against a defence of 3 gives "9", which is then taken from the health, say 100 to 91. The
    // minus is put in front as text, so the loss has to be a positive number.
    std::string expectedLoss = BalanceConverterExtensions::ChangeNumberWithPrefix(
        monster->DebuffController()->HandleMonsterAtk(monster->Atk()), "-" + profile.GetPlayerGeneralDef());
    // The monster acts over several frames after this signal, hence the wait for its own turn end
    // before the health is read again.
    bus.Fire(GameEvents::PlayerTurnEndedSignal{});
    ASSERT_TRUE(game.WaitUntil([&] { return turnEnds == 1; }, 5));
    const std::string healthAfter =
        attributes.GetAttributeCurMax(GlobalEnums::PlayerAttributeType::Health).first;
    // Both sides become numbers first, so a difference in how the texts are formatted does not
    // matter.
    EXPECT_EQ(BalanceConverterExtensions::GetNumberIncludingPrefix(healthAfter),
              BalanceConverterExtensions::GetNumberIncludingPrefix(
                  BalanceConverterExtensions::ChangeNumberWithPrefix(healthBefore, "-" + expectedLoss)));
    // The forced move is expected to outlast the release: the controller still announces an
    // attack.
    monster->NextTurnController()->Release();
    EXPECT_EQ(monster->NextTurnController()->NextTurnType(), MonsterNextTurnType::Attack);

    // Blows as battle cards deal them, until it dies: one death, its effect, the card choice and the drop.
    const Engine::Vec2 hitPosition = monster->Transform().WorldPosition();
    // The limit of 40 blows of 20, 800 in all, keeps a monster that will not die from looping
    // forever; the check after the loop then fails instead.
    for (int blow = 0; blow < 40 && monster->IsAlive(); ++blow)
    {
        monster->ApplyHpChange("20", EffectType::HitSword, hitPosition, 0.1f);
        game.AdvanceSeconds(0.3);
    }
    EXPECT_FALSE(monster->IsAlive());
    game.AdvanceSeconds(2);
    EXPECT_EQ(deaths, 1);
    auto& effects = container.Resolve<Effects::EffectsManager>();
    EXPECT_FALSE(effects.SpawnedEffects(EffectType::MonsterDeath).empty());
    // The card choice holds the loot back until the player skips it.
    auto* choice = ui.GetWindow<UI::CardChooseWindow>();
    ASSERT_NE(choice, nullptr);
    ASSERT_TRUE(game.WaitUntil([&] { return choice->IsShown(); }, 5));
    EXPECT_FALSE(loot.Drops->IsDropProcessing());
    game.Tap(choice->GetParts().SkipButton->Object());
    game.AdvanceSeconds(1);
    EXPECT_FALSE(choice->IsShown());
    // Table 1 holds one gold row: its card is dealt, and a tap collects it and ends the drop.
    ASSERT_TRUE(
        game.WaitUntil([&] { return loot.Drops->CurrentDropCard() && !loot.Blocker->ActiveSelf(); }, 5));
    EXPECT_NE(dynamic_cast<Cards::CardResource*>(loot.Drops->CurrentDropCard()), nullptr);
    EXPECT_FALSE(monster->Object().ActiveSelf()) << "the beaten monster left the table";
    game.Tap(loot.Drops->CurrentDropCard()->Object());
    game.AdvanceSeconds(1.5);
    EXPECT_FALSE(loot.Drops->IsDropProcessing());

    // The next monster, with saving off as a player turn leaves it: a failed roll, then the ad.
    auto* second = GrowMonster(game, zone);
    ASSERT_NE(second, nullptr);
    // Switched off by hand, so that finding saving on again after the escape can only come from
    // what happened in between.
    saves.ChangeSaveEnabled(false);
    CardMonsterEscapeContainer& escape = *second->EscapeContainer();
    ASSERT_TRUE(second->IsInBattle());
    ASSERT_TRUE(escape.IsShowed());
    game.Tap(escape.Object());
    game.AdvanceSeconds(0.5);
    // An assertion, since the next tap means something else without the ad: it would be another
    // roll.
    ASSERT_TRUE(escape.IsAd()) << "the seeded roll fails";
    EXPECT_TRUE(second->IsInBattle());
    EXPECT_FALSE(saves.IsSaveEnabled());
    game.Tap(escape.Object());
    // Running away also raises the death signal, so the count reaches 2 although this monster is
    // still alive.
    ASSERT_TRUE(game.WaitUntil([&] { return deaths == 2; }, 15)) << "the watched ad lets the hero run away";
    EXPECT_TRUE(saves.IsSaveEnabled());
    EXPECT_TRUE(second->IsAlive());
    ExpectOnlyMissingWindowErrors(log);
}

TEST(MonsterBattleTest, Screenshots)
{
    Harness game(Game(), Harness::Settings{.Seed = 5});
    WaitForStart(game);
    DropZoneController& zone = BuildTableZone(game);
    auto* monster = GrowMonster(game, zone);
    ASSERT_NE(monster, nullptr);
    PoisonAndWeaken(*monster);
    game.AdvanceSeconds(0.6);
    monster->ApplyHpChange("12", EffectType::HitSword, monster->Transform().WorldPosition(), 0);
    game.AdvanceSeconds(0.35);
    const auto battle = game.DataDir() / "monster_battle.png";
    ASSERT_TRUE(game.Screenshot(battle));
    CopyPng(battle, "CV_E2E_MONSTER_PNG");

    // The monster leaves the zone, and a moment passes, before the boss is put in its place.
    zone.DestroyCard(monster);
    game.AdvanceSeconds(0.2);
    auto* boss = Spawn<CardBoss>(game, zone, CardType::Boss, 1);
    ASSERT_NE(boss, nullptr);
    // Started without waiting for it, because the picture is wanted from the middle of the
    // animation: 4.3 s is 0.3 s into the turn that follows growing and holding.
    Engine::Forget(boss->PlayAnimationIn(Cards::CardAnimationType::Scale));
    // Grown (2 s), held (2 s) and halfway through turning its back.
    game.AdvanceSeconds(4.3);
    const auto entrance = game.DataDir() / "boss_entrance.png";
    ASSERT_TRUE(game.Screenshot(entrance));
    CopyPng(entrance, "CV_E2E_BOSS_PNG");
}

} // namespace
