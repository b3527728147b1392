/*
 * Plays the short branch: a log line, the farewell dialogue, then the strike-down steps it shares
 * with the long branch. Inject must run before GetSteps, since the kit and the strike-down helper
 * are set up there.
 */
#include "game/tutorial/scripts/BossShortTutorial.h"

#include "engine/core/Log.h"

namespace Cindervault::Tutorial
{

void BossShortTutorial::Inject(Engine::Container& container)
{
    _kit.Inject(container, Name);
    _strikeDown.Inject(container);
}

TutorialSteps BossShortTutorial::GetSteps()
{
    const TutorialScriptKit& kit = _kit;
    TutorialScriptKit::StepList steps;
    // 1
    steps << kit.Start([] { Engine::Log::Info("BossShortTutorial STARTED"); });
    // 2, 3
    steps << kit.Dialogue(FarewellDialogue) << kit.DialogueClosed();
    // 4 to 8
    steps << _strikeDown.Steps(kit, TutorialType::BossShortTutorial, false);
    return steps.Take();
}

} // namespace Cindervault::Tutorial
