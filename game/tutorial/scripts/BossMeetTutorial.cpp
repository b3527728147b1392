/*
 * Introduces the boss, brings it to the table and stores the player's choice of how the fight
 * goes. Card spawning is locked during the intro dialogue, then released for one spawn; after a
 * pause the fight's panels and the branch dialogue are shown. The reply handler saves the key and
 * hides the dialogue window, which the next step waits for. Inject and Configure must run before
 * GetSteps, which copies the blocker pointer into a step.
 */
#include "game/tutorial/scripts/BossMeetTutorial.h"

#include "engine/async/Task.h"
#include "engine/di/Container.h"
#include "engine/storage/Prefs.h"
#include "game/battle/monsters/CardBoss.h"
#include "game/battle/monsters/MonsterNextTurnController.h"
#include "game/battle/zones/DropZoneTableController.h"
#include "game/data/DialogueDatas.h"
#include "game/foundation/PrefsNames.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/objects/TutorialObjectBlocker.h"
#include "game/tutorial/steps/TutorialStepBlocker.h"
#include "game/ui/UIFilter.h"
#include "game/ui/UIManager.h"
#include "game/ui/args/DialogueWindowArgs.h"

#include <array>

namespace Cindervault::Tutorial
{

using GlobalEnums::DropZoneType;
using GlobalEnums::PanelType;
using GlobalEnums::WindowType;

void BossMeetTutorial::Inject(Engine::Container& container)
{
    _kit.Inject(container, Name);
    _prefs = container.TryResolve<Engine::Prefs>();
}

void BossMeetTutorial::Configure()
{
    if (auto* manager = _kit.Manager())
        _blocker = manager->GetTutorialObject<TutorialObjectBlocker>();
}

void BossMeetTutorial::OnBossDialogueReply(const Storages::Datas::DialogueReplyData* reply) const
{
    // The pointer cast gives null for a null reply as well as for one of another type, so a single
    // test covers both.
    const auto* keyed = dynamic_cast<const Storages::Datas::DialogueReplyActionKey*>(reply);
    if (!keyed)
        return;
    // The key is stored before the window is hidden, so it is in place once the dialogue counts as
    // closed. Without prefs nothing is stored, but the dialogue still closes.
    if (_prefs)
        _prefs->SetString(Utils::PrefsNames::BossRootKeySave, keyed->action_key);
    if (auto* ui = _kit.Ui())
        Engine::Forget(ui->HideWindow(WindowType::DialogueWindow));
}

TutorialSteps BossMeetTutorial::GetSteps()
{
    const TutorialScriptKit& kit = _kit;
    static constexpr std::array FightPanels = {PanelType::BattleCardsPanel, PanelType::TopPlayerPanel};

    TutorialScriptKit::StepList steps;
    // 1: the card file is asked for while saving is still on.
    steps << kit.Start(
        [&kit]
        {
            // This lock is paired with the release in step 4; the two must stay matched.
            if (auto* table = kit.Table())
                table->AddForceSpawnLock(true);
            kit.TopUpManaAndEnergy();
            if (auto* ui = kit.Ui())
                ui->GetUIFilter().AddPanelFilter(FightPanels);
        },
        true);
    // 2, 3
    steps << kit.Dialogue(IntroDialogue) << kit.DialogueClosed();
    // 4
    steps << kit.Action(
        [&kit]
        {
            if (auto* table = kit.Table())
            {
                // The lock has to go before the spawn is asked for. The spawn is not awaited, so
                // step 5 leaves it time before step 6 reads the current card.
                table->AddForceSpawnLock(false);
                Engine::Forget(table->SpawnCard());
            }
        });
    // 5
    steps << kit.Chain({std::make_shared<TutorialStepBlocker>(_blocker, true), kit.WaitForTime(3)});
    // 6
    steps << kit.Action(
        [this, &kit]
        {
            // If the table, boss or controller is missing, only the forced attack is skipped; the
            // panels and the dialogue still come up.
            if (auto* table = kit.Table())
                if (auto* boss = dynamic_cast<GameLogic::CardBoss*>(table->CurrentCard()))
                    if (auto* nextTurn = boss->NextTurnController())
                        nextTurn->SetNextTurnTypeOverride(GameLogic::MonsterNextTurnType::Attack);
            auto* ui = kit.Ui();
            if (!ui)
                return;
            // The fight's panels first: what is shown later lies above, and the replies must stay on top.
            ui->GetUIFilter().RemoveAllPanelFilters();
            Engine::Forget(ui->ShowPanel(PanelType::TopPlayerPanel));
            Engine::Forget(ui->ShowPanel(PanelType::BattleCardsPanel));
            // The reply callback captures this, so the tutorial must live as long as the dialogue
            // can call it.
            Engine::Forget(
                ui->ShowWindow(WindowType::DialogueWindow,
                               std::make_shared<UI::DialogueWindowArgs>(
                                   BranchDialogue, [this](const Storages::Datas::DialogueReplyData& reply)
                                   { OnBossDialogueReply(&reply); })));
        });
    // 7
    steps << kit.DialogueClosed();
    // 8: the card file keeps what step 1 wrote.
    steps << kit.End(TutorialType::BossMeetTutorial, {}, {{}, false});
    return steps.Take();
}

} // namespace Cindervault::Tutorial
