/*
 * Scripts the pouch lesson as a list of steps around one shared finger step. Inject and Configure
 * must run before GetSteps, because some targets and overlay objects are read while the list is
 * being built and the rest only when a step runs. The script first shuts off the backpack and
 * pouch controls, then guides the potion and the spell, and from step 19 on waits for the player
 * to win and collect. What it switches off on the tabs and the pouch cards is switched on again
 * only in the closing callback of step 29.
 */
#include "game/tutorial/scripts/SecondBattleTutorial.h"

#include "engine/scene/GameObject.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/battle/cards/CardBase.h"
#include "game/battle/monsters/CardMonster.h"
#include "game/battle/zones/DraggableCardController.h"
#include "game/battle/zones/DropZoneController.h"
#include "game/battle/zones/DropZoneTableController.h"
#include "game/foundation/signals/BattleSignals.h"
#include "game/foundation/signals/LevelSignals.h"
#include "game/foundation/signals/TutorialSignals.h"
#include "game/player/vitals/PlayerAttributeManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/objects/TutorialObjectArrowPointer.h"
#include "game/tutorial/objects/TutorialObjectBlocker.h"
#include "game/tutorial/objects/TutorialObjectFingerPointer.h"
#include "game/tutorial/objects/TutorialObjectMask.h"
#include "game/tutorial/steps/TutorialStepArrowPointer.h"
#include "game/tutorial/steps/TutorialStepBlocker.h"
#include "game/tutorial/steps/TutorialStepMask.h"
#include "game/ui/LockedButton.h"
#include "game/ui/tutorial/TutorialFlowPoint.h"
#include "game/ui/tutorial/TutorialTargetsManager.h"

namespace Cindervault::Tutorial
{

using GlobalEnums::CardType;
using GlobalEnums::DropZoneType;
using GlobalEnums::PanelType;
using GlobalEnums::PlayerAttributeType;
using GlobalEnums::WindowType;
using Tag = TutorialTargetType;

namespace
{

// Changes whether the button's image catches touches and leaves the button's own interactable
// state alone. Without a button, or an image on it, nothing happens.
void SetButtonImageCatching(TutorialTarget* target, bool isOn)
{
    if (Engine::Button* button = TutorialScriptKit::FirstButtonIn(target))
        if (auto* image = button->Object().GetComponent<Engine::Image>())
            image->SetRaycastTarget(isOn);
}

UI::LockedButton* LockedButtonOf(TutorialTarget* target)
{
    return target ? target->Object().GetComponent<UI::LockedButton>() : nullptr;
}

// Without a signal bus the point is silently not announced.
void FireFlowPoint(const TutorialScriptKit& kit, TutorialFlowPoint point)
{
    if (kit.Bus())
        kit.Bus()->Fire(GameEvents::TutorialFlowPointReachedSignal(point));
}

} // namespace

void SecondBattleTutorial::Inject(Engine::Container& container)
{
    _kit.Inject(container, Name);
}

void SecondBattleTutorial::Configure()
{
    if (auto* manager = _kit.Manager())
    {
        _fingerPointer = manager->GetTutorialObject<TutorialObjectFingerPointer>();
        _blocker = manager->GetTutorialObject<TutorialObjectBlocker>();
        _mask = manager->GetTutorialObject<TutorialObjectMask>();
        _arrowPointer = manager->GetTutorialObject<TutorialObjectArrowPointer>();
    }
    // Kept as Refs and read with Get() at each use, so a step that runs much later asks for the
    // target again and does not rely on a raw pointer saved here.
    _backpackTarget = _kit.Target(Tag::Backpack);
    _pouchTarget = _kit.Target(Tag::Pouch);
    _tableTarget = _kit.Target(Tag::Table);
    // Made once with no target and reused: steps 10 and 15 aim it, and steps 11 and 16 wait on it.
    // A wait placed before its aiming step would still show the previous target, or none.
    _fingerPointerStep = std::make_shared<TutorialStepFingerPointer>(nullptr, _fingerPointer);
}

void SecondBattleTutorial::ChangeBottomTabsInteractable(bool isOn) const
{
    SetButtonImageCatching(_backpackTarget.Get(), isOn);
    SetButtonImageCatching(_pouchTarget.Get(), isOn);
}

// Reaches only the cards in the zone at the moment of the call; a card that arrives later keeps
// its own setting. Cards without a drag controller are passed over.
void SecondBattleTutorial::SetZoneCardsBlocking(DropZoneType zone, bool isBlocking) const
{
    if (const auto* controller = _kit.Zone(zone))
        for (auto* card : controller->GetZoneCards())
            if (auto* drag = card->Object().GetComponent<GameLogic::DraggableCardController>())
                drag->SetBlocksRaycasts(isBlocking);
}

void SecondBattleTutorial::AimAtPouchCard(CardType type, TutorialTarget* swipeEnd, int step)
{
    // Unlike a card played onto the table, the finger here goes along with the dragged card.
    _kit.AimCardSwipe(_fingerPointerStep, _kit.FindCard(DropZoneType::Pouch, type, -1, step), swipeEnd)
        ->SetFollowingTarget(true);
}

TutorialSteps SecondBattleTutorial::GetSteps()
{
    // A reference to the member, so the lambdas that capture it by reference stay valid after this
    // method returns, for as long as the tutorial itself lives.
    const TutorialScriptKit& kit = _kit;
    TutorialObjectBlocker* blocker = _blocker;
    auto pointer = _fingerPointerStep;
    const std::string tap = kit.Text("tutorial_message_tap");
    // Searches for the button on every call, so steps 10, 17 and 18 each get the one present when
    // they run. The result can be null.
    auto hideButton = [&kit]
    { return TutorialScriptKit::FirstButtonIn(kit.Target(Tag::BottomCardsHideButton)); };

    TutorialScriptKit::StepList steps;
    // 1
    steps << kit.Start(
        [this, &kit, blocker]
        {
            // Brought up here, so it catches touches until the dialogue is up.
            if (blocker)
            {
                blocker->Object().SetActive(true);
                blocker->ChangeBlockerState(true);
            }
            // Pins the pouch button for the opening dialogue; step 7 releases it.
            if (auto* pouch = LockedButtonOf(_pouchTarget.Get()))
                pouch->SetFixedState(true);
            SetZoneCardsBlocking(DropZoneType::Pouch, false);
            kit.TopUpManaAndEnergy();
        });
    // 2
    steps << kit.Action(
        [this, &kit]
        {
            kit.ShowDialogue(3);
            SetButtonImageCatching(_backpackTarget.Get(), false);
        });
    // 3
    steps << kit.WaitForWindow(WindowType::DialogueWindow);
    // 4
    steps << kit.Action(
        [&kit]
        {
            // Hurts only a hero who is nearly whole, so that the potion has something to heal:
            // progress 0.96 takes the loss, while 0.80 is left alone. It runs once the dialogue
            // window is up.
            if (auto* attributes = kit.Attributes();
                attributes && attributes->GetAttributeProgress(PlayerAttributeType::Health) > 0.95f)
                attributes->ChangeAttribute(PlayerAttributeType::Health, std::string("-1.65M"));
        });
    // 5
    steps << kit.Action(
        [&kit, blocker]
        {
            // The three cards to choose from are fixed only if the table's current card is a
            // monster; for another card, or none, the step does nothing.
            if (auto* table = kit.Table())
                if (auto* monster = dynamic_cast<GameLogic::CardMonster*>(table->CurrentCard()))
                    monster->SetCardsIdToChoose({200007, 200008, 200009});
            // Lowers the blocker raised in step 1, now that the dialogue is up and the player has
            // to be able to close it.
            if (blocker)
                blocker->ChangeBlockerState(false);
        });
    // 6
    steps << kit.DialogueClosed();
    // 7
    steps << kit.Action(
        [this, &kit]
        {
            FireFlowPoint(kit, TutorialFlowPoint::UnlockPouch);
            FireFlowPoint(kit, TutorialFlowPoint::UnlockPouchDropZone);
            ChangeBottomTabsInteractable(false);
            // The pin from step 1 is taken off before the new state is set.
            if (auto* pouch = LockedButtonOf(_pouchTarget.Get()))
            {
                pouch->RemoveFixedState();
                pouch->ChangeState(false);
            }
        });
    // 8
    steps << kit.FingerAndMask(_pouchTarget.Get(), _fingerPointer, _mask, Tag::Pouch);
    // 9
    steps << kit.WaitPanelShown(PanelType::BottomCardsPanel);
    // 10
    steps << kit.Action(
        [this, &kit, hideButton]
        {
            AimAtPouchCard(CardType::Potion, kit.Target(Tag::PlayerIcon), 10);
            // Keeps the player from hiding the strip while the potion and the spell still have to
            // be dragged out of it. Step 17 turns the button back on, just before step 18 asks for
            // it to be tapped.
            if (Engine::Button* hide = hideButton())
                hide->SetInteractable(false);
        });
    // 11
    steps << kit.WaitForMove(pointer, DropZoneType::Pouch, DropZoneType::Player);
    // 12
    steps << kit.Chain({std::make_shared<TutorialStepArrowPointer>(kit.Target(Tag::HpBar), _arrowPointer)
                            ->SetArrowAlign(GlobalEnums::DirectionType::Right)
                            ->SetScale(0.5f)
                            ->SetOffset({160, 0}),
                        std::make_shared<TutorialStepBlocker>(blocker, false), kit.WaitForTime(2)});
    // 13
    steps << kit.Action([&kit] { kit.ShowDialogue(4); });
    // 14
    steps << kit.DialogueClosed();
    // 15
    steps << kit.Action([this] { AimAtPouchCard(CardType::Spell, _tableTarget.Get(), 15); });
    // 16
    steps << kit.WaitForMove(pointer, DropZoneType::Pouch, DropZoneType::Monster);
    // 17
    steps << kit.Action(
        [hideButton]
        {
            if (Engine::Button* hide = hideButton())
                hide->SetInteractable(true);
        });
    // 18
    {
        TutorialTarget* hideTarget = kit.Target(Tag::BottomCardsHideButton);
        auto mask = std::make_shared<TutorialStepMask>(hideTarget, _mask);
        mask->SetTargetTag(Tag::BottomCardsHideButton);
        // The mask passes its click on to the real button, looked up at the moment of the click.
        mask->SetClickAction([hideButton] { TutorialScriptKit::Click(hideButton()); });
        steps << kit.Chain(
            {kit.Finger(hideTarget, _fingerPointer, Tag::BottomCardsHideButton)->AddText(tap), mask});
    }
    // 19
    steps << kit.WaitForSignal<GameEvents::MonsterDeathSignal>();
    // 20
    steps << kit.WaitWindowHidden(WindowType::CardChooseWindow);
    // 21
    steps << kit.WaitForTimeWithBlocker(1.5f, blocker);
    // 22
    steps << kit.WaitForLoot(_tableTarget.Get(), _fingerPointer);
    // 23
    steps << kit.WaitForTimeWithBlocker(1, blocker);
    // 24
    steps << kit.WaitForLoot(_tableTarget.Get(), _fingerPointer);
    // 25
    steps << kit.WaitPanelHidden(PanelType::BottomCardsPanel);
    // 26
    steps << kit.Action(
        [&kit]
        {
            kit.ShowDialogue(6);
            FireFlowPoint(kit, TutorialFlowPoint::UnlockPouchDropZone);
        });
    // 27
    steps << kit.DialogueClosed();
    // 28
    steps << kit.WaitForSignal<GameEvents::RoomStartedLoadingSignal>();
    // 29
    steps << kit.End(TutorialType::SecondBattleTutorial,
                     [this]
                     {
                         // Undoes steps 1, 2 and 7: the tab images catch touches again, and so do
                         // the cards now in the pouch.
                         SetButtonImageCatching(_backpackTarget.Get(), true);
                         ChangeBottomTabsInteractable(true);
                         SetZoneCardsBlocking(DropZoneType::Pouch, true);
                     });
    return steps.Take();
}

} // namespace Cindervault::Tutorial
