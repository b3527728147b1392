/*
 * Shows the comfort dialogue, waits for it to close, then raises three attributes, removes the
 * debuffs and ends the run as FirstDeathTutorial. The steps refer to the kit inside this object,
 * so it must outlive them.
 */
#include "game/tutorial/scripts/FirstDeathTutorial.h"

#include "engine/async/Scheduler.h"
#include "engine/di/Container.h"
#include "game/player/debuffs/PlayerDebuffManager.h"
#include "game/player/vitals/PlayerAttributeManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/args/DialogueWindowArgs.h"

namespace Cindervault::Tutorial
{

using GlobalEnums::PlayerAttributeType;
using GlobalEnums::WindowType;

void FirstDeathTutorial::Inject(Engine::Container& container)
{
    _kit.Inject(container, Name);
    _debuffs = container.TryResolve<GameLogic::Player::PlayerDebuffManager>();
}

TutorialSteps FirstDeathTutorial::GetSteps()
{
    const TutorialScriptKit& kit = _kit;
    GameLogic::Player::PlayerDebuffManager* debuffs = _debuffs;
    TutorialScriptKit::StepList steps;
    // 1
    steps << kit.Start();
    // 2
    steps << kit.Action(
        [&kit]
        {
            // Only started here; step 3 does the waiting. Without a UI manager no window is asked
            // for.
            if (auto* ui = kit.Ui())
                Engine::Forget(ui->ShowWindow(WindowType::DialogueWindow,
                                              std::make_shared<UI::DialogueWindowArgs>(ComfortDialogue)));
        });
    // 3
    steps << kit.DialogueClosed();
    // 4
    steps << kit.Action(
        [&kit, debuffs]
        {
            // Comes after the dialogue has closed, so the player sees the recovery. A missing
            // attribute manager does not stop the debuffs from being removed.
            if (auto* attributes = kit.Attributes())
                for (auto type :
                     {PlayerAttributeType::Health, PlayerAttributeType::Mana, PlayerAttributeType::Energy})
                    attributes->ChangeAttribute(type, 100.0f);
            if (debuffs)
                debuffs->RemoveAllDebuffs();
        });
    // 5
    steps << kit.End(TutorialType::FirstDeathTutorial);
    return steps.Take();
}

} // namespace Cindervault::Tutorial
