/*
 * Builds the five closing steps that both boss branches share: strike the hero, wait for the
 * dialogue to close, hide two panels, change the room's background, then run the exit. Steps only
 * makes the list. The work happens later, when each step runs, so this object and the kit, which
 * the lambdas hold by pointer and reference, must outlive the run. A manager that was not found
 * skips its own part and the rest goes on.
 */
#include "game/tutorial/scripts/BossStrikeDown.h"

#include "engine/async/Task.h"
#include "engine/di/Container.h"
#include "engine/signals/SignalBus.h"
#include "game/battle/monsters/CardMonster.h"
#include "game/battle/monsters/CardMonsterAnimationController.h"
#include "game/battle/zones/DropZoneTableController.h"
#include "game/data/LevelRoomDatas.h"
#include "game/dungeon/RoomsManager.h"
#include "game/foundation/modules/AudioModule.h"
#include "game/foundation/signals/BattleSignals.h"
#include "game/player/profile/PlayerProfile.h"
#include "game/player/vitals/PlayerAttributeManager.h"
#include "game/tutorial/scripts/TutorialScriptKit.h"
#include "game/tutorial/steps/TutorialStepAction.h"
#include "game/tutorial/steps/TutorialStepConditionWaiter.h"
#include "game/ui/UIManager.h"

namespace Cindervault::Tutorial
{

using GlobalEnums::DropZoneType;
using GlobalEnums::PanelType;

// Both pointers may stay null, so each use of them is tested. This has to run before the steps do.
void BossStrikeDown::Inject(Engine::Container& container)
{
    _heroReset.Inject(container);
    _roomsManager = container.TryResolve<Dungeon::RoomsManager>();
    _audio = container.TryResolve<Utils::Modules::AudioModule>();
}

void BossStrikeDown::Strike(const TutorialScriptKit& kit, bool withAttackAnimation) const
{
    // The attack is started and not awaited, so damage, sound and dialogue come at once. A table
    // card that is no monster makes the cast null and only the animation is skipped.
    if (withAttackAnimation)
        if (auto* table = kit.Table())
            if (auto* boss = dynamic_cast<GameLogic::CardMonster*>(table->CurrentCard()))
                if (auto* animation = boss->MonsterAnimation())
                    Engine::Forget(animation->PlayAttackAnimation(StrikeDamage, StrikeDefence));
    // Whatever the hero's health, it ends at 1: the health's own rule, with no death dialogue before a boss.
    if (auto* attributes = kit.Attributes())
        attributes->ChangeAttribute(GlobalEnums::PlayerAttributeType::Health,
                                    "-" + std::string(StrikeDamage));
    if (_audio)
        _audio->Play(Utils::Modules::AudioTypeSound::Explosion, false);
    kit.ShowDialogue(StrikeDialogue);
}

void BossStrikeDown::Exit(const TutorialScriptKit& kit, TutorialType played) const
{
    auto* table = kit.Table();
    // Fired while the card still lies on the table: after RemoveCard the signal could no longer
    // name the monster. With no table, or another kind of card, it carries null.
    if (kit.Bus())
        kit.Bus()->Fire(GameEvents::MonsterDeathSignal(
            table ? dynamic_cast<GameLogic::CardMonster*>(table->CurrentCard()) : nullptr));
    _heroReset.Apply({});
    if (table)
        table->RemoveCard();
    // Started before the saves are asked for; the level's loading screen covers the rest.
    if (_roomsManager)
        Engine::Forget(_roomsManager->ChangeRoom(Storages::Datas::RoomArrowData::NextLevelRoomIndex));
    // Both branches count as played, whichever it was; the reply keys go before saving comes back.
    TutorialScriptKit::EndOptions options;
    // Played BossShortTutorial gives {BossLongTutorial}; BossLongTutorial gives
    // {BossShortTutorial}.
    options.AlsoComplete = {played == TutorialType::BossShortTutorial ? TutorialType::BossLongTutorial
                                                                      : TutorialType::BossShortTutorial};
    if (kit.Profile())
        kit.Profile()->ClearSavedBossReplyData();
    kit.FinishRun(played, options);
}

TutorialSteps BossStrikeDown::Steps(const TutorialScriptKit& kit, TutorialType played,
                                    bool withAttackAnimation) const
{
    TutorialSteps steps;
    // S1
    steps.push_back(kit.Action([this, &kit, withAttackAnimation] { Strike(kit, withAttackAnimation); }));
    // S2
    steps.push_back(kit.DialogueClosed());
    // S3
    steps.push_back(kit.Action(
        [&kit]
        {
            if (auto* ui = kit.Ui())
            {
                Engine::Forget(ui->HidePanel(PanelType::TopPlayerPanel));
                Engine::Forget(ui->HidePanel(PanelType::BattleCardsPanel));
            }
        }));
    // S4
    steps.push_back(kit.AsyncAction(
        [this]() -> Engine::Task<void>
        {
            // Awaited, unlike the two hides above, which are still running when this begins.
            if (_roomsManager)
                co_await _roomsManager->ChangeBackVisibility(false, true, false);
        }));
    // S5
    steps.push_back(std::make_shared<TutorialStepConditionWaiter>(
        [&kit]
        {
            // The hides were not awaited, so the exit waits here for both panels. With the top
            // panel gone but the battle cards still up, the test is true && false and the wait
            // goes on. With no UI manager it passes at once, so the run can still finish.
            auto* ui = kit.Ui();
            return !ui || (!ui->IsPanelActive(PanelType::TopPlayerPanel) &&
                           !ui->IsPanelActive(PanelType::BattleCardsPanel));
        },
        kit.Action([this, &kit, played] { Exit(kit, played); })));
    return steps;
}

} // namespace Cindervault::Tutorial
