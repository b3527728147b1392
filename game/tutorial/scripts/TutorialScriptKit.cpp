/*
 * Supplies the building blocks that tutorial scripts put together into a step list, and the
 * bookkeeping around a run. Most builders wrap a lambda or a signal filter in a step, so their
 * arguments are fixed when the script is built while their effects come when the step runs. Start
 * and End bracket a run: the first switches saving off and the second switches it back on after
 * marking the tutorial complete. The rest finds cards, zones and buttons for the steps to point at
 * or click. Services are held as plain pointers that may be null, and the helpers that call them
 * check first.
 */
#include "game/tutorial/scripts/TutorialScriptKit.h"

#include "engine/async/Scheduler.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/Button.h"
#include "game/battle/cards/CardBase.h"
#include "game/battle/cards/CardsPoolManager.h"
#include "game/battle/zones/DragAndDropManager.h"
#include "game/battle/zones/DraggableCardController.h"
#include "game/battle/zones/DropZoneController.h"
#include "game/battle/zones/DropZoneTableController.h"
#include "game/data/LocalizationConfigStorage.h"
#include "game/foundation/modules/AnalyticsModule.h"
#include "game/foundation/signals/CardSignals.h"
#include "game/foundation/signals/UISignals.h"
#include "game/player/cards/PlayerCards.h"
#include "game/player/profile/PlayerProfile.h"
#include "game/player/saveload/SaveLoadManager.h"
#include "game/player/vitals/PlayerAttributeManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/steps/TutorialAsyncStepAction.h"
#include "game/tutorial/steps/TutorialStepAction.h"
#include "game/tutorial/steps/TutorialStepBlocker.h"
#include "game/tutorial/steps/TutorialStepChain.h"
#include "game/tutorial/steps/TutorialStepConditionWaiter.h"
#include "game/tutorial/steps/TutorialStepMask.h"
#include "game/tutorial/steps/TutorialStepWaitForTime.h"
#include "game/tutorial/steps/TutorialStepWaitForWindow.h"
#include "game/ui/IDialogueWindow.h"
#include "game/ui/UIManager.h"
#include "game/ui/args/DialogueWindowArgs.h"
#include "game/ui/tutorial/TutorialTargetRectTransform.h"
#include "game/ui/tutorial/TutorialTargetsManager.h"

namespace Cindervault::Tutorial
{

using GlobalEnums::DropZoneType;
using GlobalEnums::PanelType;
using GlobalEnums::WindowType;
using Utils::Modules::AnalyticsEvent;

// The name goes into the analytics events and the error logs, which is how a message is traced
// back to its script.
void TutorialScriptKit::Inject(Engine::Container& container, std::string_view tutorialName)
{
    _name = tutorialName;
    _signalBus = container.TryResolve<Engine::SignalBus>();
    _uiManager = container.TryResolve<UI::UIManager>();
    _targets = container.TryResolve<TutorialTargetsManager>();
    _tutorialManager = container.TryResolve<TutorialManager>();
    _saves = container.TryResolve<SaveLoadLogic::SaveLoadManager>();
    _analytics = container.TryResolve<Utils::Modules::AnalyticsModule>();
    _profile = container.TryResolve<GameLogic::Player::PlayerProfile>();
    _cards = container.TryResolve<GameLogic::Player::PlayerCards>();
    _attributes = container.TryResolve<GameLogic::Player::PlayerAttributeManager>();
    _dragAndDrop = container.TryResolve<GameLogic::DragAndDropManager>();
    _pool = container.TryResolve<GameLogic::Cards::CardsPoolManager>();
    _texts = container.TryResolve<Storages::LocalizationConfigStorage>();
}

TutorialScriptKit::StepList& TutorialScriptKit::StepList::operator<<(TutorialStepPtr step)
{
    _steps.push_back(std::move(step));
    return *this;
}

// Appends the steps one by one instead of nesting them, so a builder that returns several, such as
// Dialogue, adds that many entries to the script.
TutorialScriptKit::StepList& TutorialScriptKit::StepList::operator<<(const TutorialSteps& steps)
{
    _steps.insert(_steps.end(), steps.begin(), steps.end());
    return *this;
}

TutorialTarget* TutorialScriptKit::Target(TutorialTargetType tag) const
{
    return _targets ? _targets->GetTutorialTargetByTag(tag) : nullptr;
}

// Falls back to the key itself when there is no localization storage, so a pointer would be
// labelled "tutorial_message_tap" and not left blank.
std::string TutorialScriptKit::Text(std::string_view key) const
{
    return _texts ? _texts->GetText(key) : std::string(key);
}

TutorialStepPtr TutorialScriptKit::Action(std::function<void()> action) const
{
    return std::make_shared<TutorialStepAction>(std::move(action));
}

TutorialStepPtr TutorialScriptKit::AsyncAction(std::function<Engine::Task<void>()> action) const
{
    return std::make_shared<TutorialAsyncStepAction>(std::move(action));
}

// Copies the shared pointers, not the steps, so a caller that keeps a pointer to a member still
// works on the same step that sits in the chain.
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

// The waiter needs a step as well as a condition; an action that does nothing fills that place, so
// this serves purely as a wait.
TutorialStepPtr TutorialScriptKit::WaitUntil(std::function<bool()> condition) const
{
    return std::make_shared<TutorialStepConditionWaiter>(std::move(condition), Action([] {}));
}

// Order matters here: the cards are written while saving is still on, and the switch goes off
// last. FinishRun has to follow, or saving stays disabled.
void TutorialScriptKit::BeginRun(bool saveCardsFirst) const
{
    if (saveCardsFirst && _saves)
        _saves->SavePlayerCards(false);
    if (_analytics)
        _analytics->LogEvent(AnalyticsEvent::TutorialStarted, _name);
    if (_saves)
        _saves->ChangeSaveEnabled(false);
}

// Counterpart of BeginRun. Completion is logged and marked even when there is no save manager; in
// that case just the saving part is skipped.
void TutorialScriptKit::FinishRun(TutorialType type, const EndOptions& options) const
{
    if (_analytics)
        _analytics->LogEvent(AnalyticsEvent::TutorialComplete, _name);
    if (_profile)
    {
        // Marked before the save below, so that the written profile already holds this tutorial
        // and the ones completed along with it.
        _profile->CompleteTutorial(type);
        for (TutorialType also : options.AlsoComplete)
            _profile->CompleteTutorial(also);
    }
    if (!_saves)
        return;
    // Saving was off for the whole run, so it has to be switched on before the two writes that
    // follow.
    _saves->ChangeSaveEnabled(true);
    _saves->SavePlayer(false);
    if (options.SaveCards)
        _saves->SavePlayerCards(false);
}

// The action captures this, so the kit must outlive the step and stay at the same address. The
// callback runs after BeginRun, that is, with saving already off.
TutorialStepPtr TutorialScriptKit::Start(std::function<void()> after, bool saveCardsFirst) const
{
    return Action(
        [this, after = std::move(after), saveCardsFirst]
        {
            BeginRun(saveCardsFirst);
            if (after)
                after();
        });
}

TutorialStepPtr TutorialScriptKit::End(TutorialType type, std::function<void()> before) const
{
    return End(type, std::move(before), EndOptions{});
}

// The callback runs before FinishRun, so what it changes is in place when the profile is saved.
// Like Start, the action captures this and needs the kit alive.
TutorialStepPtr TutorialScriptKit::End(TutorialType type, std::function<void()> before,
                                       EndOptions options) const
{
    return Action(
        [this, type, before = std::move(before), options = std::move(options)]
        {
            if (before)
                before();
            FinishRun(type, options);
        });
}

namespace
{
// A group that ends in replies (the boss meeting's branch) would otherwise hold the player forever: the
// reply picked leads on to its group, or closes the dialogue at the last one.
void FollowReply(UI::UIManager* uiManager, const Storages::Datas::DialogueReplyData& reply)
{
    // Hiding is started and not awaited, since a reply callback is a plain function that can't
    // suspend. The return keeps the last-group marker from being set up as if it were a real
    // group.
    if (reply.next_dialogue_group == Storages::Datas::DialogueReplyData::LastDialogue)
    {
        Engine::Forget(uiManager->HideWindow(WindowType::DialogueWindow));
        return;
    }
    if (auto* window = uiManager->GetWindow<UI::IDialogueWindow>())
    {
        // The new group has to be set up before the window is advanced, as ProcessNextDialogue is
        // what moves on to its first line. If the window is already gone, the reply does nothing.
        window->SetupDialogues(reply.next_dialogue_group);
        Engine::Forget(window->ProcessNextDialogue());
    }
}

// Takes the manager as an argument instead of being a member, so actions and reply callbacks can
// hold that pointer without holding the kit. With no manager nothing is shown.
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

// Gives two steps: one that runs the callback and asks for the window, and one that waits for it.
// The request isn't awaited, so without the second step the script would move on before the window
// is there.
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
    return WaitWindowHidden(WindowType::DialogueWindow);
}

// Three steps in all: show, wait for the window, wait for it to hide. Used where the script must
// not go on until the player has finished reading.
TutorialSteps TutorialScriptKit::DialogueThenClosed(int group) const
{
    TutorialSteps steps = Dialogue(group);
    steps.push_back(DialogueClosed());
    return steps;
}

// Listens for the signal and doesn't ask whether the window is open already, so the step must be
// active before the window shows.
TutorialStepPtr TutorialScriptKit::WaitWindowShown(WindowType window) const
{
    return WaitForSignal<GameEvents::WindowShowSignal>([window](const GameEvents::WindowShowSignal& signal)
                                                       { return signal.WindowType == window; });
}

// The filter compares the window type, so another window closing on top doesn't end the wait.
TutorialStepPtr TutorialScriptKit::WaitWindowHidden(WindowType window) const
{
    return WaitForSignal<GameEvents::WindowHideSignal>([window](const GameEvents::WindowHideSignal& signal)
                                                       { return signal.WindowType == window; });
}

TutorialStepPtr TutorialScriptKit::WaitPanelShown(PanelType panel) const
{
    return WaitForSignal<GameEvents::PanelShowSignal>([panel](const GameEvents::PanelShowSignal& signal)
                                                      { return signal.PanelType == panel; });
}

TutorialStepPtr TutorialScriptKit::WaitPanelHidden(PanelType panel) const
{
    return WaitForSignal<GameEvents::PanelHideSignal>([panel](const GameEvents::PanelHideSignal& signal)
                                                      { return signal.PanelType == panel; });
}

// Target and tag are given separately, which lets a caller point at an object it has marked itself
// while still naming the kind of target.
TutorialStepFingerPointer::Ptr TutorialScriptKit::Finger(TutorialTarget* target,
                                                         TutorialObjectFingerPointer* finger,
                                                         TutorialTargetType tag) const
{
    auto step = std::make_shared<TutorialStepFingerPointer>(target, finger);
    step->SetTargetTag(tag);
    return step;
}

// The target is looked up now, when the step is built; if nothing carries the tag yet, the step
// starts with a null target.
TutorialStepFingerPointer::Ptr TutorialScriptKit::Finger(TutorialTargetType tag,
                                                         TutorialObjectFingerPointer* finger) const
{
    return Finger(Target(tag), finger, tag);
}

// The blocker gets no click action here, unlike in TapThrough, so taps during the pause trigger
// nothing from the script.
TutorialStepPtr TutorialScriptKit::WaitForTimeWithBlocker(float seconds, TutorialObjectBlocker* blocker) const
{
    return Chain({WaitForTime(seconds), std::make_shared<TutorialStepBlocker>(blocker, false)});
}

// The button is passed as a function and looked up at the moment of the tap, so it may be created
// after the script is built. An empty function or a null result clicks nothing.
TutorialStepPtr TutorialScriptKit::TapThrough(TutorialStepPtr pointer, TutorialObjectBlocker* blocker,
                                              std::function<Engine::Button*()> button) const
{
    return Chain({std::move(pointer), std::make_shared<TutorialStepBlocker>(blocker, false)
                                          ->SetClickAction([button = std::move(button)]
                                                           { Click(button ? button() : nullptr); })});
}

TutorialStepPtr TutorialScriptKit::FingerAndMask(TutorialTarget* target, TutorialObjectFingerPointer* finger,
                                                 TutorialObjectMask* mask, TutorialTargetType tag,
                                                 bool flip) const
{
    auto pointer = Finger(target, finger, tag)->AddText(Text("tutorial_message_tap"));
    if (flip)
        pointer->FlipX();
    // The handler keeps a Ref and not the raw pointer, because the tap may come long after this
    // call; the button inside the target is searched for at that time too.
    Engine::Ref<TutorialTarget> held(target);
    auto masked = std::make_shared<TutorialStepMask>(target, mask);
    masked->SetTargetTag(tag);
    masked->SetClickAction([held] { ClickFirstButtonIn(held.Get()); });
    return Chain({pointer, masked});
}

// Both ends must match: waiting for Table to Pouch, a card that goes from Drop to Pouch doesn't
// count.
TutorialStepPtr TutorialScriptKit::WaitForMove(TutorialStepPtr pointer, DropZoneType from,
                                               DropZoneType to) const
{
    return Chain({std::move(pointer), WaitForSignal<GameEvents::CardChangedZoneSignal>(
                                          [from, to](const GameEvents::CardChangedZoneSignal& signal) {
                                              return signal.InitialZoneType == from &&
                                                     signal.DropZoneType == to;
                                          })});
}

// Takes a move from Drop to whichever other zone the player picks. A card that is put back, Drop
// to Drop, is not counted as taken.
TutorialStepPtr TutorialScriptKit::WaitLootTaken() const
{
    return WaitForSignal<GameEvents::CardChangedZoneSignal>(
        [](const GameEvents::CardChangedZoneSignal& signal) {
            return signal.InitialZoneType == DropZoneType::Drop && signal.DropZoneType != DropZoneType::Drop;
        });
}

TutorialStepPtr TutorialScriptKit::WaitForLoot(TutorialTarget* table,
                                               TutorialObjectFingerPointer* finger) const
{
    return Chain(
        {Finger(table, finger, TutorialTargetType::Table)->FlipX()->AddText(Text("tutorial_message_tap")),
         WaitLootTaken()});
}

// Re-aims an existing step, for a card that may not have existed when the script was built. With a
// null card the step is still set up, but with no main target.
TutorialStepFingerPointer::Ptr TutorialScriptKit::AimCardSwipe(const TutorialStepFingerPointer::Ptr& step,
                                                               GameLogic::Cards::CardBase* card,
                                                               TutorialTarget* end) const
{
    TutorialTarget* target = nullptr;
    if (card)
    {
        // The card must receive raycasts, or the player couldn't grab it for the swipe being
        // shown.
        if (auto* drag = card->Object().GetComponent<GameLogic::DraggableCardController>())
            drag->SetBlocksRaycasts(true);
        target = MarkAsTarget(card->Object());
    }
    // Reset has to come first, because the settings after it describe the new swipe and would
    // otherwise be exposed to it.
    return step->Reset()
        ->RefreshMainTarget(target)
        ->SetTapType(FingerPointerAnimType::Swipe)
        ->FlipX()
        ->SetAngle(CardSwipeAngle)
        ->SetSwipeEndTarget(end)
        ->SetFollowingTarget(false)
        ->AddText(Text("tutorial_message_drag"))
        ->AddText(Text("tutorial_message_drop"));
}

// An existing target is reused, so marking the same object twice gives the same component and not
// a second one.
TutorialTarget* TutorialScriptKit::MarkAsTarget(Engine::GameObject& object)
{
    if (auto* target = object.GetComponent<TutorialTarget>())
        return target;
    return &object.AddComponent<TutorialTargetRectTransform>();
}

// Invokes OnClick directly, which lets a mask or blocker take the real tap and pass it on. Null
// buttons and those being destroyed are ignored.
void TutorialScriptKit::Click(Engine::Button* button)
{
    if (button && !button->Object().IsDestroying())
        button->OnClick.Invoke();
}

// Null covers three cases, no target, a target being destroyed and no button beneath it, and Click
// accepts it for each.
Engine::Button* TutorialScriptKit::FirstButtonIn(TutorialTarget* target)
{
    if (!target || target->Object().IsDestroying())
        return nullptr;
    return target->Object().GetComponentInChildren<Engine::Button>(true);
}

void TutorialScriptKit::ClickFirstButtonIn(TutorialTarget* target)
{
    Click(FirstButtonIn(target));
}

GameLogic::DropZoneController* TutorialScriptKit::Zone(DropZoneType zone) const
{
    return _dragAndDrop ? _dragAndDrop->GetDropZoneController(zone) : nullptr;
}

// Null means either that there is no table zone or that its controller is of another class;
// callers can't tell the two apart.
GameLogic::DropZoneTableController* TutorialScriptKit::Table() const
{
    return dynamic_cast<GameLogic::DropZoneTableController*>(Zone(DropZoneType::Table));
}

// Returns the first match in the zone's order. A negative id accepts any card of the type, while 0
// is a real id: -1 takes the first weapon, 0 just the weapon numbered 0. A miss logs the script
// name and step and returns null, so callers must check.
GameLogic::Cards::CardBase* TutorialScriptKit::FindCard(DropZoneType zone, GlobalEnums::CardType type,
                                                        int cardId, int step) const
{
    if (const auto* controller = Zone(zone))
        for (auto* card : controller->GetZoneCards())
            if (card->GetCardType() == type && (cardId < 0 || card->GetCardId() == cardId))
                return card;
    Engine::Log::Error("[Tutorial] {} step {}: no {} card {} in the {} zone", _name, step,
                       GlobalEnums::ToString(type), cardId, GlobalEnums::ToString(zone));
    return nullptr;
}

// A missing zone is logged and gives null at once; otherwise the caller waits for the zone's own
// spawn and receives its result unchanged.
Engine::Task<GameLogic::Cards::CardBase*>
TutorialScriptKit::SpawnInventoryCard(GlobalEnums::CardType cardType, DropZoneType zone, int cardId,
                                      int siblingIndex) const
{
    GameLogic::DropZoneController* controller = Zone(zone);
    if (!controller)
    {
        Engine::Log::Error("[Tutorial] {}: no {} zone for card {}", _name, GlobalEnums::ToString(zone),
                           cardId);
        co_return nullptr;
    }
    co_return co_await controller->SpawnCardAt(cardType, cardId, siblingIndex);
}

// Keeps a script from stalling on a player too drained to act. The two attributes are judged
// separately: with mana at 0.5 and energy at 0.8, mana is changed and energy is left alone.
// Exactly 0.6 counts as enough.
void TutorialScriptKit::TopUpManaAndEnergy() const
{
    if (!_attributes)
        return;
    for (auto type : {GlobalEnums::PlayerAttributeType::Mana, GlobalEnums::PlayerAttributeType::Energy})
        if (_attributes->GetAttributeProgress(type) < 0.6f)
            _attributes->ChangeAttribute(type, 60.0f);
}

} // namespace Cindervault::Tutorial
