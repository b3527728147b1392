#include "game/tutorial/scripts/TutorialScriptKit.h"

#include "engine/async/Scheduler.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/foundation/signals/UISignals.h"
#include "game/tutorial/steps/TutorialStepAction.h"
#include "game/tutorial/steps/TutorialStepChain.h"
#include "game/tutorial/steps/TutorialStepWaitForTime.h"
#include "game/tutorial/steps/TutorialStepWaitForWindow.h"
#include "game/ui/IDialogueWindow.h"
#include "game/ui/UIManager.h"
#include "game/ui/args/DialogueWindowArgs.h"
#include "game/ui/tutorial/TutorialTargetsManager.h"

namespace Cindervault::Tutorial
{

using GlobalEnums::WindowType;

TutorialScriptKit::StepList& TutorialScriptKit::StepList::operator<<(TutorialStepPtr step)
{
    _steps.push_back(std::move(step));
    return *this;
}

TutorialScriptKit::StepList& TutorialScriptKit::StepList::operator<<(const TutorialSteps& steps)
{
    _steps.insert(_steps.end(), steps.begin(), steps.end());
    return *this;
}

TutorialTarget* TutorialScriptKit::Target(TutorialTargetType tag) const
{
    return _targets ? _targets->GetTutorialTargetByTag(tag) : nullptr;
}

TutorialStepPtr TutorialScriptKit::Action(std::function<void()> action) const
{
    return std::make_shared<TutorialStepAction>(std::move(action));
}

TutorialStepPtr TutorialScriptKit::Chain(std::initializer_list<TutorialStepPtr> members) const
{
    return std::make_shared<TutorialStepChain>(TutorialSteps(members));
}

TutorialStepPtr TutorialScriptKit::WaitForTime(float seconds) const
{
    return std::make_shared<TutorialStepWaitForTime>(seconds);
}

TutorialStepPtr TutorialScriptKit::WaitForWindow(WindowType window) const
{
    return std::make_shared<TutorialStepWaitForWindow>(window, _uiManager);
}

namespace
{
// A group that ends in replies (the boss meeting's branch) would otherwise hold the player forever: the
// reply picked leads on to its group, or closes the dialogue at the last one.
void FollowReply(UI::UIManager* uiManager, const Storages::Datas::DialogueReplyData& reply)
{
    if (reply.next_dialogue_group == Storages::Datas::DialogueReplyData::LastDialogue)
    {
        Engine::Forget(uiManager->HideWindow(WindowType::DialogueWindow));
        return;
    }
    if (auto* window = uiManager->GetWindow<UI::IDialogueWindow>())
    {
        window->SetupDialogues(reply.next_dialogue_group);
        Engine::Forget(window->ProcessNextDialogue());
    }
}

void ShowDialogueOn(UI::UIManager* uiManager, int group)
{
    if (uiManager)
        Engine::Forget(
            uiManager->ShowWindow(WindowType::DialogueWindow,
                                  std::make_shared<UI::DialogueWindowArgs>(
                                      group, [uiManager](const Storages::Datas::DialogueReplyData& reply)
                                      { FollowReply(uiManager, reply); })));
}
} // namespace

void TutorialScriptKit::ShowDialogue(int group) const
{
    ShowDialogueOn(_uiManager, group);
}

TutorialSteps TutorialScriptKit::Dialogue(int group, std::function<void()> before) const
{
    return {Action(
                [uiManager = _uiManager, group, before = std::move(before)]
                {
                    if (before)
                        before();
                    ShowDialogueOn(uiManager, group);
                }),
            WaitForWindow(WindowType::DialogueWindow)};
}

TutorialStepPtr TutorialScriptKit::DialogueClosed() const
{
    return WaitForSignal<GameEvents::WindowHideSignal>(
        [](const GameEvents::WindowHideSignal& signal)
        { return signal.WindowType == WindowType::DialogueWindow; });
}

TutorialSteps TutorialScriptKit::DialogueThenClosed(int group) const
{
    TutorialSteps steps = Dialogue(group);
    steps.push_back(DialogueClosed());
    return steps;
}

void TutorialScriptKit::ClickFirstButtonIn(TutorialTarget* target)
{
    if (!target || target->Object().IsDestroying())
        return;
    if (auto* button = target->Object().GetComponentInChildren<Engine::Button>(true))
        button->OnClick.Invoke();
}

} // namespace Cindervault::Tutorial
