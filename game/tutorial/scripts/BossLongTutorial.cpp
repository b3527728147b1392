/*
 * Scripts the guided boss fight as one ordered list of steps. Configure fetches the overlays and
 * makes a finger, a mask and an arrow step without targets; GetSteps queues these same objects,
 * and an action step aims them shortly before they run. The lambdas run later than GetSteps
 * itself, so they find the boss and the cards as they are at that moment. Signal handlers set two
 * flags that the waiting steps poll. Inject must come before Configure, and Configure before
 * GetSteps, because each uses what the one before stored.
 */
#include "game/tutorial/scripts/BossLongTutorial.h"

#include "engine/async/Awaiters.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/battle/PlayerUltimateManager.h"
#include "game/battle/cards/CardBase.h"
#include "game/battle/monsters/CardBoss.h"
#include "game/battle/monsters/MonsterNextTurnController.h"
#include "game/battle/zones/DraggableCardController.h"
#include "game/battle/zones/DropZoneController.h"
#include "game/battle/zones/DropZoneTableController.h"
#include "game/foundation/signals/BattleSignals.h"
#include "game/foundation/signals/CardSignals.h"
#include "game/foundation/signals/TutorialSignals.h"
#include "game/foundation/signals/UISignals.h"
#include "game/player/profile/PlayerProfile.h"
#include "game/player/vitals/PlayerAttributeManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/objects/TutorialObjectArrowPointer.h"
#include "game/tutorial/objects/TutorialObjectBlocker.h"
#include "game/tutorial/objects/TutorialObjectFingerPointer.h"
#include "game/tutorial/objects/TutorialObjectMask.h"
#include "game/tutorial/steps/TutorialStepArrowPointer.h"
#include "game/tutorial/steps/TutorialStepBlocker.h"
#include "game/tutorial/steps/TutorialStepConditionWaiter.h"
#include "game/tutorial/steps/TutorialStepConditional.h"
#include "game/tutorial/steps/TutorialStepMask.h"
#include "game/ui/UIManager.h"
#include "game/ui/tutorial/TutorialFlowPoint.h"
#include "game/ui/tutorial/TutorialTargetsManager.h"

namespace Cindervault::Tutorial
{

using GlobalEnums::DropZoneType;
using GlobalEnums::PanelType;
using GlobalEnums::PlayerAttributeType;
using GlobalEnums::WindowType;
using Tag = TutorialTargetType;

namespace
{

// Searches from the target's parent, so the buttons beside the target are found as well as its
// own. A missing target, or one without a parent, gives an empty list and the caller's loop does
// nothing.
std::vector<Engine::Button*> ButtonsUnderParentOf(TutorialTarget* target)
{
    if (!target || !target->Object().Parent())
        return {};
    return target->Object().Parent()->GetComponentsInChildren<Engine::Button>(true);
}

// The first button under the target that is shown; the script's tap goes there even when it looks locked.
void ClickFirstActiveButtonIn(TutorialTarget* target)
{
    if (!target)
        return;
    for (auto* button : target->Object().GetComponentsInChildren<Engine::Button>(false))
        if (button->Object().ActiveInHierarchy())
        {
            TutorialScriptKit::Click(button);
            return;
        }
}

void SetFirstButtonInteractable(TutorialTarget* target, bool isOn)
{
    if (Engine::Button* button = TutorialScriptKit::FirstButtonIn(target))
        button->SetInteractable(isOn);
}

} // namespace

void BossLongTutorial::Inject(Engine::Container& container)
{
    _kit.Inject(container, Name);
    _strikeDown.Inject(container);
    // The ultimate manager is optional; step 15 checks it for null before adding progress.
    _ultimateManager = container.TryResolve<GameLogic::Player::PlayerUltimateManager>();
}

void BossLongTutorial::Configure()
{
    // Without a manager the four overlay pointers stay null, but the three steps below are made
    // all the same, so GetSteps can call through the step pointers.
    if (auto* manager = _kit.Manager())
    {
        _fingerPointer = manager->GetTutorialObject<TutorialObjectFingerPointer>();
        _mask = manager->GetTutorialObject<TutorialObjectMask>();
        _arrowPointer = manager->GetTutorialObject<TutorialObjectArrowPointer>();
        _blocker = manager->GetTutorialObject<TutorialObjectBlocker>();
    }
    _tableTarget = _kit.Target(Tag::Table);
    _backpackTarget = _kit.Target(Tag::Backpack);
    _pouchTarget = _kit.Target(Tag::Pouch);
    _fingerPointerStep = std::make_shared<TutorialStepFingerPointer>(nullptr, _fingerPointer);
    _maskStep = std::make_shared<TutorialStepMask>(nullptr, _mask);
    _arrowPointerStep = std::make_shared<TutorialStepArrowPointer>(nullptr, _arrowPointer);
}

// Gives null when there is no table, no current card, or a current card that is not a boss, since
// a dynamic_cast of a null pointer is null too. Callers must check.
GameLogic::CardBoss* BossLongTutorial::Boss() const
{
    auto* table = _kit.Table();
    return table ? dynamic_cast<GameLogic::CardBoss*>(table->CurrentCard()) : nullptr;
}

// Called when the battle cards panel shows, in step 6 and in step 15. Without a boss or its
// next-turn controller it does nothing.
void BossLongTutorial::ForceBossAttack() const
{
    if (auto* boss = Boss())
        if (auto* nextTurn = boss->NextTurnController())
            nextTurn->SetNextTurnTypeOverride(GameLogic::MonsterNextTurnType::Attack);
}

void BossLongTutorial::ChangeBattleCardsPanelButtonsInteractable(bool isOn) const
{
    for (auto* button : ButtonsUnderParentOf(_kit.Target(Tag::EndTurnButton)))
        button->SetInteractable(isOn);
}

// Switches both ways of touching a card: its button and the raycasts of its drag controller. Only
// cards in the zone at the time of the call are changed; step 9 turns them off and step 11 on.
void BossLongTutorial::SetBattleCardsTouchable(bool isOn) const
{
    if (const auto* zone = _kit.Zone(DropZoneType::BattleCards))
        for (auto* card : zone->GetZoneCards())
        {
            if (auto* button = card->Object().GetComponent<Engine::Button>())
                button->SetInteractable(isOn);
            if (auto* drag = card->Object().GetComponent<GameLogic::DraggableCardController>())
                drag->SetBlocksRaycasts(isOn);
        }
}

// The flag starts out true and is cleared here, so step 5 has to wait only if this method has run.
void BossLongTutorial::WatchBattleCardsPanel()
{
    *_isBattleCardsPanelOpened = false;
    auto* bus = _kit.Bus();
    if (!bus)
        return;
    _panelShown = bus->SubscribeScoped<GameEvents::PanelShowSignal>(
        [this](const GameEvents::PanelShowSignal& signal)
        {
            // Other panels leave the subscription in place, so it keeps listening until the battle
            // cards panel itself shows.
            if (signal.PanelType != PanelType::BattleCardsPanel)
                return;
            ForceBossAttack();
            // The coroutine takes the flag as a parameter because parameters are copied into its
            // frame. A capture would live in this local lambda, which is gone before the delay
            // ends. The shared pointer also keeps the flag alive if the tutorial goes first.
            auto opened = [](std::shared_ptr<bool> flag) -> Engine::Task<void>
            {
                // The flag rises after the delay, not on the signal, so step 5 goes on a little
                // later than the panel's show signal.
                co_await Engine::Delay(1);
                *flag = true;
            };
            Engine::Forget(opened(_isBattleCardsPanelOpened));
            // Makes the handler run once: a later showing of the panel starts no second flow. It
            // stays the last statement because the handler is dropping its own subscription.
            _panelShown.Reset();
        });
}

void BossLongTutorial::AimAtFirstBattleCard()
{
    SetBattleCardsTouchable(false);
    // The zone's front card is the one pointed at. With no zone or an empty one, card stays null
    // and is passed on as null.
    GameLogic::Cards::CardBase* card = nullptr;
    if (const auto* zone = _kit.Zone(DropZoneType::BattleCards); zone && !zone->GetZoneCards().empty())
        card = zone->GetZoneCards().front();
    ChangeBattleCardsPanelButtonsInteractable(false);
    _kit.AimCardSwipe(_fingerPointerStep, card, _tableTarget.Get());
}

TutorialSteps BossLongTutorial::GetSteps()
{
    // The lambdas capture kit by reference, which refers to the member _kit and not to a local, so
    // they stay valid after GetSteps returns. They, and those capturing this, need the tutorial
    // object to outlive its steps.
    const TutorialScriptKit& kit = _kit;
    // These copies point to the same step objects as the members. What an action sets through them
    // is what the chain later in the list runs with.
    auto pointer = _fingerPointerStep;
    auto mask = _maskStep;
    auto arrow = _arrowPointerStep;
    TutorialObjectBlocker* blocker = _blocker;
    const std::string tap = kit.Text("tutorial_message_tap");
    auto attributes = [&kit] { return kit.Attributes(); };
    auto flowPoint = [&kit](TutorialFlowPoint point)
    {
        if (kit.Bus())
            kit.Bus()->Fire(GameEvents::TutorialFlowPointReachedSignal(point));
    };

    TutorialScriptKit::StepList steps;
    // 1
    steps << kit.Start([&kit] { kit.TopUpManaAndEnergy(); });
    // 2
    steps << std::make_shared<TutorialStepConditional>(
        [&kit] { return kit.Ui() && kit.Ui()->IsPanelActive(PanelType::BattleCardsPanel); }, nullptr,
        [this] { WatchBattleCardsPanel(); });
    // 3, 4
    steps << kit.Dialogue(9,
                          [this]
                          {
                              // The backpack and pouch stay locked until step 11, after the first
                              // card has been played on the monster.
                              SetFirstButtonInteractable(_backpackTarget.Get(), false);
                              SetFirstButtonInteractable(_pouchTarget.Get(), false);
                          })
          << kit.DialogueClosed();
    // 5
    {
        // The waiter copies the shared pointer, not the value, so it sees the change made by the
        // panel's delayed flow.
        auto opened = _isBattleCardsPanelOpened;
        steps << kit.Chain(
            {std::make_shared<TutorialStepConditionWaiter>([opened] { return *opened; }, kit.Action([] {})),
             std::make_shared<TutorialStepBlocker>(blocker, false)});
    }
    // 6
    steps << kit.Action(
        [this, pointer, tap]
        {
            ForceBossAttack();
            TutorialTarget* nextTurn = nullptr;
            // Without a boss or its controller nextTurn stays null, and the pointer is given no
            // target.
            if (auto* boss = Boss(); boss && boss->NextTurnController())
                nextTurn = TutorialScriptKit::MarkAsTarget(boss->NextTurnController()->Object());
            // The pointer is one object aimed in one step and run in the next: 6 then 7, 9 then
            // 10, 20 then 21, 25 then 26, 28 then 29. Reset leads the chain so that each aim
            // starts afresh.
            pointer->Reset()
                ->RefreshMainTarget(nextTurn)
                ->SetTapType(FingerPointerAnimType::Tap)
                ->FlipX()
                ->AddText(tap);
        });
    // 7: the next move's information opens (the display's own info button).
    steps << kit.TapThrough(pointer, blocker,
                            [this]() -> Engine::Button*
                            {
                                auto* boss = Boss();
                                return boss && boss->NextTurnController()
                                           ? boss->NextTurnController()->GetView().InfoButton
                                           : nullptr;
                            });
    // 8
    steps << kit.WaitWindowHidden(WindowType::InfoPopup);
    // 9
    steps << kit.Action([this] { AimAtFirstBattleCard(); });
    // 10
    steps << kit.WaitForMove(pointer, DropZoneType::BattleCards, DropZoneType::Monster);
    // 11
    steps << kit.Action(
        [this, &kit]
        {
            // Gives back what steps 3 and 9 locked: the battle cards, the backpack, the pouch and
            // the panel's buttons. The button beside the player icon is switched on as well.
            SetBattleCardsTouchable(true);
            SetFirstButtonInteractable(_backpackTarget.Get(), true);
            SetFirstButtonInteractable(_pouchTarget.Get(), true);
            if (auto* icon = kit.Target(Tag::PlayerIcon); icon && icon->Object().Parent())
                if (auto* button = icon->Object().Parent()->GetComponentInChildren<Engine::Button>(true))
                    button->SetInteractable(true);
            ChangeBattleCardsPanelButtonsInteractable(true);
            // Listening starts only here, so a turn that ended before this step does not set the
            // flag.
            if (kit.Bus())
                _turnEnded = kit.Bus()->SubscribeScoped<GameEvents::PlayerTurnEndedSignal>(
                    [this] { _isEndTurnClicked = true; });
        });
    // 12: played freely; the end-turn button is shown only once the turn is spent.
    {
        // Looked up while the list is built, before any step runs, unlike the ultimate's target in
        // step 25. The tag is handed to the mask and the finger along with the pointer.
        TutorialTarget* endTurn = kit.Target(Tag::EndTurnButton);
        auto endTurnMask = std::make_shared<TutorialStepMask>(endTurn, _mask);
        endTurnMask->SetTargetTag(Tag::EndTurnButton);
        // The click action keeps a Ref and asks it for the target at the moment of the click,
        // instead of holding a plain pointer from build time.
        Engine::Ref<TutorialTarget> held(endTurn);
        endTurnMask->SetClickAction([held] { TutorialScriptKit::ClickFirstButtonIn(held.Get()); });
        steps << std::make_shared<TutorialStepConditionWaiter>(
            [this, attributes]
            {
                auto* vitals = attributes();
                // Both resources must be low: mana at 0.3 and energy at 0.4 bring up the prompt,
                // while mana at 0.3 and energy at 0.5 do not. A turn already ended passes whatever
                // is left, and without vitals only that flag counts.
                return _isEndTurnClicked ||
                       (vitals && vitals->GetAttributeProgress(PlayerAttributeType::Mana) <= 0.4f &&
                        vitals->GetAttributeProgress(PlayerAttributeType::Energy) <= 0.45f);
            },
            kit.Chain({std::make_shared<TutorialStepConditionWaiter>([this] { return _isEndTurnClicked; },
                                                                     kit.Action([] {})),
                       kit.Finger(endTurn, _fingerPointer, Tag::EndTurnButton)->AddText(tap), endTurnMask}));
    }
    // 13: the waiter above leaves its chain up, so the finger and the mask come down here.
    steps << kit.Action(
        [this]
        {
            if (_mask)
                _mask->Hide();
            if (_fingerPointer)
                _fingerPointer->StopAnimation();
            // Turns go on ending during step 15, and the handler has no more use for them.
            _turnEnded.Reset();
        });
    // 14
    steps << kit.WaitForTimeWithBlocker(1, blocker);
    // 15: the boss attacks turn after turn until the hero is at half health.
    steps << std::make_shared<TutorialStepConditionWaiter>(
        [attributes]
        {
            auto* vitals = attributes();
            // Missing vitals count as reached, so the script moves on instead of waiting for a
            // value that cannot come. With vitals, 50 health of 100 gives 0.5 and passes, while 51
            // does not.
            return !vitals || vitals->GetAttributeProgress(PlayerAttributeType::Health) <= 0.5f;
        },
        kit.Action(
            [this, &kit]
            {
                ForceBossAttack();
                kit.ShowDialogue(10);
                if (_ultimateManager)
                    _ultimateManager->UpdateUltimateProgress(1);
            }));
    // 16
    steps << kit.DialogueClosed();
    // 17
    steps << kit.Action(
        [this, &kit, arrow, mask]
        {
            // Looked up only now, after the boss's attacks, and kept in a member because steps 20
            // and 21 use the same target. Without a targets manager it is null.
            _debuffItemTarget =
                kit.Targets() ? kit.Targets()->GetActiveTutorialTargetByTag(Tag::DebuffItem) : nullptr;
            arrow->Reset()
                ->SetArrowAlign(GlobalEnums::DirectionType::Right)
                ->SetScale(0.7f)
                ->SetOffset({60, 0})
                ->RefreshMainTarget(_debuffItemTarget.Get());
            mask->Reset()->RefreshMainTarget(_debuffItemTarget.Get());
        });
    // 18
    steps << kit.Chain(
        {arrow, mask, std::make_shared<TutorialStepBlocker>(blocker, false), kit.WaitForTime(3)});
    // 19
    steps << kit.WaitForTimeWithBlocker(0.5f, blocker);
    // 20
    steps << kit.Action(
        [this, pointer, mask, tap]
        {
            pointer->Reset()
                ->RefreshMainTarget(_debuffItemTarget.Get())
                ->SetTapType(FingerPointerAnimType::Tap)
                ->FlipX()
                ->AddText(tap);
            mask->Reset()->RefreshMainTarget(_debuffItemTarget.Get());
        });
    // 21: the debuff's information opens.
    steps << kit.Chain({pointer, mask,
                        std::make_shared<TutorialStepBlocker>(blocker, false)
                            ->SetClickAction(
                                [this, flowPoint]
                                {
                                    // The blocker takes the tap, so the item's own button is
                                    // clicked from here; the flow point is fired after that click.
                                    ClickFirstActiveButtonIn(_debuffItemTarget.Get());
                                    flowPoint(TutorialFlowPoint::UnlockDebuffItem);
                                })});
    // 22
    steps << kit.WaitWindowHidden(WindowType::InfoPopup);
    // 23: the Base class's mini-game while the ultimate starts.
    steps << kit.Action(
        [&kit, flowPoint]
        {
            // This changes the class in the profile's save data itself. It reads Base until step
            // 30 sets Knight, so the steps that start the Base mini-game must stay between the
            // two.
            if (auto* profile = kit.Profile())
                profile->GetProfileSaveData()->PlayerClass = GlobalEnums::PlayerClassType::Base;
            flowPoint(TutorialFlowPoint::UnlockUltimate);
            kit.ShowDialogue(11);
        });
    // 24
    steps << kit.DialogueClosed();
    // 25
    steps << kit.Action(
        [&kit, pointer, mask, tap]
        {
            TutorialTarget* ultimate = kit.Target(Tag::UltimatePanel);
            pointer->Reset()
                ->RefreshMainTarget(ultimate)
                ->SetTapType(FingerPointerAnimType::Tap)
                ->AddText(tap);
            // The click action runs after this lambda has returned, so it carries its own copy of
            // the Ref.
            Engine::Ref<TutorialTarget> held(ultimate);
            mask->Reset()->RefreshMainTarget(ultimate)->SetClickAction(
                [held] { ClickFirstActiveButtonIn(held.Get()); });
        });
    // 26
    steps << kit.Chain({pointer, mask, std::make_shared<TutorialStepBlocker>(blocker, true)});
    // 27
    steps << kit.Chain({kit.WaitForTime(1), std::make_shared<TutorialStepBlocker>(blocker, true)});
    // 28
    steps << kit.Action(
        [this, pointer, &kit]
        {
            // The finger points at the table, but the tap in step 29 is passed to the button under
            // the UltimateBaseButton target, so the place shown and the button pressed differ.
            pointer->Reset()
                ->RefreshMainTarget(_tableTarget.Get())
                ->SetTapType(FingerPointerAnimType::Tap)
                ->FlipX()
                ->SetCircleEnabled(false)
                ->AddText(kit.Text("tutorial_message_tap_anywhere"));
        });
    // 29: the mini-game begins.
    steps << kit.TapThrough(
        pointer, blocker,
        [&kit] { return TutorialScriptKit::FirstButtonIn(kit.Target(Tag::UltimateBaseButton)); });
    // 30
    steps << kit.Action(
        [&kit]
        {
            // Comes after step 29 has pressed the mini-game's button and before the wait for the
            // ultimate window to hide.
            if (auto* profile = kit.Profile())
                profile->GetProfileSaveData()->PlayerClass = GlobalEnums::PlayerClassType::Knight;
        });
    // 31
    steps << kit.WaitWindowHidden(WindowType::UltimateWindow);
    // 32, 33
    steps << kit.Dialogue(12) << kit.DialogueClosed();
    // 34 to 38
    steps << _strikeDown.Steps(kit, TutorialType::BossLongTutorial, true);
    // The last five steps come from the strike-down helper, called with true here where the short
    // branch passes false.
    return steps.Take();
}

} // namespace Cindervault::Tutorial
