/*
 * Builds the first battle lesson as one list of fifty steps, the equipment first and the fight
 * after it. One shared finger step is aimed again by an action, then used by the next step that
 * waits for a tap or a card move. Early steps lock buttons, card raycasts, table spawning and a
 * panel, and later steps release them, so moving or dropping a step means checking its partner.
 * Inject, Configure and GetSteps must be called in that order, and the object must outlive the
 * steps, whose lambdas point back into it.
 */
#include "game/tutorial/scripts/FirstBattleTutorial.h"

#include "engine/async/Scheduler.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/Button.h"
#include "game/battle/cards/CardBase.h"
#include "game/battle/monsters/CardMonster.h"
#include "game/battle/zones/DraggableCardController.h"
#include "game/battle/zones/DropZoneController.h"
#include "game/battle/zones/DropZoneTableController.h"
#include "game/foundation/signals/CardSignals.h"
#include "game/foundation/signals/LevelSignals.h"
#include "game/foundation/signals/TutorialSignals.h"
#include "game/hud/BattleCardsPanel.h"
#include "game/hud/BottomCardsPanel.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/objects/TutorialObjectBlocker.h"
#include "game/tutorial/objects/TutorialObjectFingerPointer.h"
#include "game/tutorial/steps/TutorialStepBlocker.h"
#include "game/ui/LockedButton.h"
#include "game/ui/UIManager.h"
#include "game/ui/tutorial/TutorialFlowPoint.h"
#include "game/ui/tutorial/TutorialTargetsManager.h"
#include "game/windows/PlayerWindowTabItemArmor.h"
#include "game/windows/PlayerWindowTabItemWeapon.h"

namespace Cindervault::Tutorial
{

using GlobalEnums::CardType;
using GlobalEnums::DropZoneType;
using GlobalEnums::PanelType;
using GlobalEnums::WindowType;
using Tag = TutorialTargetType;

namespace
{

// Null when the pouch has no target or no locked button. Steps 1 and 50 both look it up through
// here, so they set and remove the fixed state on the pouch found at that moment.
UI::LockedButton* PouchLockedButton(const TutorialScriptKit& kit)
{
    TutorialTarget* pouch = kit.Target(Tag::Pouch);
    return pouch ? pouch->Object().GetComponent<UI::LockedButton>() : nullptr;
}

// The armour slots share one tag, so the body type on the slot tells them apart. The first match
// wins, and null means no such slot is registered at the time of the call.
TutorialTarget* SlotTarget(const TutorialScriptKit& kit, GlobalEnums::CardBodyType bodyType)
{
    if (auto* targets = kit.Targets())
        for (TutorialTarget* target : targets->GetTutorialTargetsByTag(Tag::PlayerEquipmentArmor))
            if (auto* slot = target->Object().GetComponent<UI::PlayerWindowTabItemArmor>();
                slot && slot->ItemBodyType() == bodyType)
                return target;
    return nullptr;
}

// Same search as SlotTarget, with the hand side telling the weapon slots apart.
TutorialTarget* HandTarget(const TutorialScriptKit& kit, GlobalEnums::DirectionType hand)
{
    if (auto* targets = kit.Targets())
        for (TutorialTarget* target : targets->GetTutorialTargetsByTag(Tag::PlayerEquipmentWeapon))
            if (auto* slot = target->Object().GetComponent<UI::PlayerWindowTabItemWeapon>();
                slot && slot->HandSide() == hand)
                return target;
    return nullptr;
}

// Takes null, so callers can pass the result of a lookup straight in.
void SetButtonInteractable(Engine::Button* button, bool isOn)
{
    if (button)
        button->SetInteractable(isOn);
}

// Null for a null card, which lets it be chained with a search that may come back empty.
Engine::Button* CardButton(GameLogic::Cards::CardBase* card)
{
    return card ? card->GetWidgets().CardButton : nullptr;
}

} // namespace

void FirstBattleTutorial::Inject(Engine::Container& container)
{
    _kit.Inject(container, Name);
}

// Needs the kit injected first. GetSteps copies the pointers found here, so a later change to
// these fields would not reach steps already built. With no manager the finger and the blocker
// stay null, and the finger step is still created around the null finger.
void FirstBattleTutorial::Configure()
{
    if (auto* manager = _kit.Manager())
    {
        _fingerPointer = manager->GetTutorialObject<TutorialObjectFingerPointer>();
        _blocker = manager->GetTutorialObject<TutorialObjectBlocker>();
    }
    _tableTarget = _kit.Target(Tag::Table);
    _fingerPointerStep = std::make_shared<TutorialStepFingerPointer>(nullptr, _fingerPointer);
}

void FirstBattleTutorial::SetPlayerWindowCloseInteractable(bool isOn) const
{
    SetButtonInteractable(TutorialScriptKit::FirstButtonIn(_kit.Target(Tag::PlayerWindowClose)), isOn);
}

// Slider and scroll area are two ways to move the same row, and each is skipped alone if missing.
// Step 19 needs one without the other and corrects the scroll area after this call.
void FirstBattleTutorial::SetBottomScrollInteractable(bool isOn) const
{
    auto* strip = _kit.Ui() ? _kit.Ui()->GetPanel<UI::BottomCardsPanel>() : nullptr;
    if (!strip)
        return;
    if (auto* slider = strip->GetParts().Slider.Get())
        slider->SetInteractable(isOn);
    if (auto* scroll = strip->GetParts().ScrollRect.Get())
        scroll->SetHorizontal(isOn);
}

// Covers both tabs and the armour slots; the weapon slots are left as they are.
void FirstBattleTutorial::SetEquipmentButtonsInteractable(bool isOn) const
{
    for (Tag tab : {Tag::PlayerEquipmentArmorTab, Tag::PlayerEquipmentWeaponTab})
        SetButtonInteractable(TutorialScriptKit::FirstButtonIn(_kit.Target(tab)), isOn);
    if (auto* targets = _kit.Targets())
        for (TutorialTarget* slot : targets->GetTutorialTargetsByTag(Tag::PlayerEquipmentArmor))
            SetButtonInteractable(TutorialScriptKit::FirstButtonIn(slot), isOn);
}

// Reaches only the cards in the zone at the time of the call. A card that arrives later keeps its
// own setting, which is why step 18 treats the removed helmet by itself and step 45 repeats the
// call for the backpack.
void FirstBattleTutorial::SetZoneCardsBlocking(DropZoneType zone, bool isBlocking) const
{
    if (const auto* controller = _kit.Zone(zone))
        for (auto* card : controller->GetZoneCards())
            if (auto* drag = card->Object().GetComponent<GameLogic::DraggableCardController>())
                drag->SetBlocksRaycasts(isBlocking);
}

// Backpack to Player is the move being taught and is left alone. After another move the card goes
// back to its remembered place in the row: a card aimed at with index 4 and dropped back into the
// backpack returns to index 4, not to the end.
void FirstBattleTutorial::OnCardDroppedToWrongPlace(const GameEvents::CardChangedZoneSignal& signal) const
{
    if (signal.InitialZoneType == DropZoneType::Backpack && signal.DropZoneType == DropZoneType::Player)
        return;
    if (signal.CardController)
        signal.CardController->Object().SetSiblingIndex(_draggedCardSiblingIndex);
}

// Dropping the old subscription first means that two calls with true still leave one handler. With
// false, or without a bus, nothing is subscribed afterwards.
void FirstBattleTutorial::WatchWrongDrops(bool isOn)
{
    _wrongDrops.Reset();
    if (isOn && _kit.Bus())
        _wrongDrops = _kit.Bus()->SubscribeScoped<GameEvents::CardChangedZoneSignal>(
            [this](const GameEvents::CardChangedZoneSignal& signal) { OnCardDroppedToWrongPlace(signal); });
}

// The index is read before the player can drag the card, since a drag may change it. There is one
// field for it, so each call replaces the place of the card taught before. If the card is not
// found, the former index stays.
void FirstBattleTutorial::AimAtBackpackCard(CardType type, int cardId, TutorialTarget* swipeEnd, int step)
{
    GameLogic::Cards::CardBase* card = _kit.FindCard(DropZoneType::Backpack, type, cardId, step);
    if (card)
        _draggedCardSiblingIndex = card->Object().GetSiblingIndex();
    // Beside the finger, over the slots' pictures: above it, the bubble lay over the sheet's tab labels.
    _kit.AimCardSwipe(_fingerPointerStep, card, swipeEnd)->SetTextPositionOffset({370, 230});
}

// Runs once to build the list, not during play. Whatever is read outside a lambda is fixed now,
// while lookups inside the lambdas happen when their step runs. That matters for slots, popups and
// cards that appear only after earlier steps.
TutorialSteps FirstBattleTutorial::GetSteps()
{
    const TutorialScriptKit& kit = _kit;
    TutorialObjectBlocker* blocker = _blocker;
    TutorialObjectFingerPointer* finger = _fingerPointer;
    auto pointer = _fingerPointerStep;
    const std::string tap = kit.Text("tutorial_message_tap");
    // Passes on a way to find the button instead of the button itself, because the window that
    // owns it may not be open while the list is built.
    auto tapThrough = [&kit, pointer, blocker](Tag tag)
    {
        return kit.TapThrough(pointer, blocker,
                              [&kit, tag] { return TutorialScriptKit::FirstButtonIn(kit.Target(tag)); });
    };
    // Reset comes first because the shared pointer still carries the flip, swipe end or text of
    // its last use.
    auto aim = [pointer, tap](TutorialTarget* target)
    { pointer->Reset()->RefreshMainTarget(target)->SetTapType(FingerPointerAnimType::Tap)->AddText(tap); };
    // Looks at the zone afresh each time, so steps 33, 34 and 38 take whichever card is in front
    // at that moment. A missing zone is treated like an empty one and gives null.
    auto firstBattleCard = [&kit]() -> GameLogic::Cards::CardBase*
    {
        const auto* zone = kit.Zone(DropZoneType::BattleCards);
        const auto cards = zone ? zone->GetZoneCards() : std::vector<GameLogic::Cards::CardBase*>{};
        return cards.empty() ? nullptr : cards.front();
    };
    auto tableFinger = [&kit, finger, this]() { return kit.Finger(_tableTarget.Get(), finger, Tag::Table); };

    TutorialScriptKit::StepList steps;
    // Part one, the equipment.
    // 1
    steps << kit.Start(
        [&kit, blocker]
        {
            // Brought up here, so it catches touches until the dialogue is up.
            if (blocker)
            {
                blocker->Object().SetActive(true);
                blocker->ChangeBlockerState(true);
            }
            // The spawn lock and the panel filter hold the fight back during part one. Step 30
            // takes both away again, and the pouch's fixed state lasts until step 50.
            if (auto* zone = kit.Table())
                zone->AddForceSpawnLock(true);
            if (kit.Ui())
                kit.Ui()->GetUIFilter().AddPanelFilter(PanelType::BattleCardsPanel);
            if (auto* pouch = PouchLockedButton(kit))
                pouch->SetFixedState(true);
        });
    // 2
    steps << kit.Action([&kit] { kit.ShowDialogue(2); });
    // 3
    steps << kit.WaitForWindow(WindowType::DialogueWindow);
    // 4
    steps << kit.Action(
        [this, blocker]
        {
            // The dialogue is up by now and must receive the touches itself, so the blocker lets
            // go. The backpack cards stop catching raycasts until the lesson needs them.
            if (blocker)
                blocker->ChangeBlockerState(false);
            SetZoneCardsBlocking(DropZoneType::Backpack, false);
        });
    // 5
    steps << kit.DialogueClosed();
    // 6
    steps << kit.WaitUntil([&kit] { return kit.Ui() && kit.Ui()->IsPanelActive(PanelType::TopPlayerPanel); });
    // 7
    steps << kit.TapThrough(
        kit.Finger(Tag::PlayerIcon, finger)->FlipX()->SetAngle(-65)->AddText(tap), blocker,
        [&kit]() -> Engine::Button*
        {
            // The search starts at the icon's parent, so a button beside the icon or above it is
            // found as well as one below.
            TutorialTarget* icon = kit.Target(Tag::PlayerIcon);
            Engine::GameObject* parent = icon ? icon->Object().Parent() : nullptr;
            return parent ? parent->GetComponentInChildren<Engine::Button>(true) : nullptr;
        });
    // 8
    steps << kit.WaitWindowShown(WindowType::PlayerWindow);
    // 9
    steps << kit.Action(
        [this, &kit, aim]
        {
            // From here until step 27 the player cannot close the sheet or wander to other slots
            // on their own, which would leave the following steps waiting for things that are no
            // longer on screen.
            SetPlayerWindowCloseInteractable(false);
            SetEquipmentButtonsInteractable(false);
            aim(kit.Target(Tag::PlayerEquipmentArmorTab));
        });
    // 10
    steps << tapThrough(Tag::PlayerEquipmentArmorTab);
    // 11
    steps << kit.WaitForTimeWithBlocker(0.5f, blocker);
    // 12
    steps << kit.Action([&kit, aim] { aim(SlotTarget(kit, GlobalEnums::CardBodyType::Head)); });
    // 13
    steps << kit.TapThrough(
        pointer, blocker,
        [&kit]
        { return TutorialScriptKit::FirstButtonIn(SlotTarget(kit, GlobalEnums::CardBodyType::Head)); });
    // 14
    steps << kit.WaitForTimeWithBlocker(0.5f, blocker);
    // 15
    steps << kit.Action([&kit, aim] { aim(kit.Target(Tag::PlayerEquipmentPopupUnequip)); });
    // 16
    steps << tapThrough(Tag::PlayerEquipmentPopupUnequip);
    // 17
    steps << kit.WaitForTimeWithBlocker(0.5f, blocker);
    // 18
    steps << kit.Action(
        [&kit]
        {
            // The helmet came off in step 16, after step 4 had gone through the backpack, so its
            // raycasts are switched off here. Moving it to the end of the row keeps it from
            // standing in front of the cards to be taught.
            if (auto* helmet = kit.FindCard(DropZoneType::Backpack, CardType::Armor, PreviousHelmetId, 18))
            {
                helmet->Object().SetAsLastSibling();
                if (auto* drag = helmet->Object().GetComponent<GameLogic::DraggableCardController>())
                    drag->SetBlocksRaycasts(false);
            }
        });
    // 19
    steps << kit.Action(
        [this, &kit, pointer]
        {
            // The finger does not follow its target here, because the handle moves while the
            // player drags it. The swipe runs from the handle to its start position, the same end
            // that step 20 tests for.
            pointer->Reset()
                ->RefreshMainTarget(kit.Target(Tag::BottomCardsHandle))
                ->SetTapType(FingerPointerAnimType::Swipe)
                ->FlipX()
                ->SetSwipeEndTarget(kit.Target(Tag::BottomCardsHandleStartPos))
                ->SetFollowingTarget(false)
                ->AddText(kit.Text("tutorial_message_drag"))
                ->AddText(kit.Text("tutorial_message_drop"))
                ->SetTextPositionOffset({100, 0});
            // The call turns on slider and scroll area together, so the scroll area has to be
            // turned off after it; the other order would switch it on again.
            SetBottomScrollInteractable(true);
            // Only the slider moves the row meanwhile.
            if (auto* strip = kit.Ui() ? kit.Ui()->GetPanel<UI::BottomCardsPanel>() : nullptr)
                if (auto* scroll = strip->GetParts().ScrollRect.Get())
                    scroll->SetHorizontal(false);
        });
    // 20
    steps << kit.Chain({pointer, kit.WaitUntil(
                                     [&kit]
                                     {
                                         // A missing panel or slider counts as not there yet and
                                         // the wait goes on.
                                         auto* strip =
                                             kit.Ui() ? kit.Ui()->GetPanel<UI::BottomCardsPanel>() : nullptr;
                                         auto* slider = strip ? strip->GetParts().Slider.Get() : nullptr;
                                         // The last tenth is forgiven, so the player need not hit
                                         // the very end: 0.08 passes, 0.3 keeps the finger up.
                                         return slider && slider->Value() <= 0.1f;
                                     })});
    // 21
    steps << kit.Action(
        [this, &kit]
        {
            // Aiming comes before watching, so the helmet's index is stored before the first wrong
            // drop can use it. The row is frozen meanwhile to keep the card under the finger.
            AimAtBackpackCard(CardType::Armor, TargetHelmetId,
                              SlotTarget(kit, GlobalEnums::CardBodyType::Head), 21);
            SetBottomScrollInteractable(false);
            WatchWrongDrops(true);
        });
    // 22
    steps << kit.WaitForMove(pointer, DropZoneType::Backpack, DropZoneType::Player);
    // 23
    steps << kit.Action(
        [this, &kit, aim]
        {
            // Watching stops before the next card is taught, otherwise later moves would be put at
            // the helmet's old index.
            WatchWrongDrops(false);
            aim(kit.Target(Tag::PlayerEquipmentWeaponTab));
        });
    // 24
    steps << tapThrough(Tag::PlayerEquipmentWeaponTab);
    // 25
    steps << kit.Action(
        [this, &kit]
        {
            // The same lesson as step 21 for the sword, aimed at the left hand. The call also
            // replaces the stored helmet index with the sword's.
            AimAtBackpackCard(CardType::Weapon, TargetSwordId,
                              HandTarget(kit, GlobalEnums::DirectionType::Left), 25);
            SetBottomScrollInteractable(false);
            WatchWrongDrops(true);
        });
    // 26
    steps << kit.WaitForMove(pointer, DropZoneType::Backpack, DropZoneType::Player);
    // 27
    steps << kit.Action(
        [this, &kit, aim]
        {
            // Releases what step 9 locked and what the two drags froze. The close button must be
            // usable again before the finger asks for it.
            WatchWrongDrops(false);
            SetBottomScrollInteractable(true);
            SetPlayerWindowCloseInteractable(true);
            SetEquipmentButtonsInteractable(true);
            aim(kit.Target(Tag::PlayerWindowClose));
        });
    // 28
    steps << tapThrough(Tag::PlayerWindowClose);
    // 29
    steps << kit.WaitWindowHidden(WindowType::PlayerWindow);

    // Part two, the fight.
    // 30
    steps << kit.Action(
        [&kit]
        {
            // Partner of step 1: the lock goes before the spawn is asked for, and the filter
            // before the panel is shown, so neither request meets its own barrier. Spawn, setup
            // and showing are started without waiting; steps 31 and 32 give them time.
            if (auto* zone = kit.Table())
            {
                zone->AddForceSpawnLock(false);
                Engine::Forget(zone->SpawnCard());
            }
            if (auto* ui = kit.Ui())
            {
                ui->GetUIFilter().RemovePanelFilter(PanelType::BattleCardsPanel);
                if (auto* panel = ui->GetOrCreatePanel<UI::BattleCardsPanel>(PanelType::BattleCardsPanel))
                    Engine::Forget(panel->Initialize());
                Engine::Forget(ui->ShowPanel(PanelType::BattleCardsPanel));
            }
        });
    // 31
    steps << kit.WaitPanelShown(PanelType::BattleCardsPanel);
    // 32
    steps << kit.WaitForTimeWithBlocker(3, blocker);
    // 33
    steps << kit.Action(
        [this, &kit, pointer, tap, firstBattleCard]
        {
            // With the buttons and raycasts of the battle cards off, a touch cannot open or drag
            // another card than the one shown. Step 34 reaches the front card's button through the
            // blocker.
            if (const auto* zone = kit.Zone(DropZoneType::BattleCards))
                for (auto* card : zone->GetZoneCards())
                    SetButtonInteractable(CardButton(card), false);
            SetZoneCardsBlocking(DropZoneType::BattleCards, false);
            // Battle cards are created during play and have no tag to be found by, so the card's
            // object is marked as a target on the spot. Without a card the finger gets a null
            // target.
            auto* card = firstBattleCard();
            pointer->Reset()
                ->RefreshMainTarget(card ? TutorialScriptKit::MarkAsTarget(card->Object()) : nullptr)
                ->SetTapType(FingerPointerAnimType::Tap)
                ->FlipX()
                ->AddText(tap);
        });
    // 34
    steps << kit.TapThrough(pointer, blocker, [firstBattleCard] { return CardButton(firstBattleCard()); });
    // 35
    steps << kit.WaitForTimeWithBlocker(0.5f, blocker);
    // 36
    steps << kit.Action([&kit, aim] { aim(kit.Target(Tag::MemoryInfoWindowCloseButton)); });
    // 37
    steps << tapThrough(Tag::MemoryInfoWindowCloseButton);
    // 38
    steps << kit.Action(
        [this, &kit, pointer, firstBattleCard]
        {
            // The choice is fixed before the card is played in step 39, so the window that step 40
            // waits on offers these three cards. Another card on the table, or none, skips this.
            if (auto* zone = kit.Table())
                if (auto* monster = dynamic_cast<GameLogic::CardMonster*>(zone->CurrentCard()))
                    monster->SetCardsIdToChoose({200007, 200008, 200009});
            // Switched off once more before the drag, so that touching a card does not also count
            // as pressing its button.
            if (const auto* zone = kit.Zone(DropZoneType::BattleCards))
                for (auto* card : zone->GetZoneCards())
                    SetButtonInteractable(CardButton(card), false);
            // Aimed without storing an index, since wrong drops are not watched in the fight.
            kit.AimCardSwipe(pointer, firstBattleCard(), _tableTarget.Get());
        });
    // 39
    steps << kit.WaitForMove(pointer, DropZoneType::BattleCards, DropZoneType::Monster);
    // 40
    steps << kit.WaitWindowHidden(WindowType::CardChooseWindow);
    // 41
    steps << kit.WaitForTimeWithBlocker(1.5f, blocker);
    // 42
    steps << kit.WaitForLoot(_tableTarget.Get(), finger);
    // 43
    steps << kit.WaitForTimeWithBlocker(1, blocker);
    // 44
    steps << kit.Chain({tableFinger()
                            ->SetTapType(FingerPointerAnimType::Swipe)
                            ->SetSwipeEndTarget(kit.Target(Tag::SwipeToBotPanelPos))
                            ->SetTextPositionOffset({0, 40})
                            ->AddText(kit.Text("tutorial_message_drag"))
                            ->AddText(kit.Text("tutorial_message_drop")),
                        kit.WaitLootTaken()});
    // 45
    steps << kit.Action(
        [this, &kit]
        {
            // Fired between the two loot drags: the first goes to the bottom panel, the second in
            // step 47 ends on the hero's icon and needs the player zone by then.
            if (kit.Bus())
                kit.Bus()->Fire(
                    GameEvents::TutorialFlowPointReachedSignal(TutorialFlowPoint::UnlockPlayerZone));
            SetZoneCardsBlocking(DropZoneType::Backpack, false);
        });
    // 46
    steps << kit.WaitForTimeWithBlocker(1, blocker);
    // 47
    steps << kit.Chain({tableFinger()
                            ->SetTapType(FingerPointerAnimType::Swipe)
                            ->FlipX()
                            ->SetAngle(TutorialScriptKit::CardSwipeAngle)
                            ->SetSwipeEndTarget(kit.Target(Tag::PlayerIcon))
                            ->AddText(kit.Text("tutorial_message_drag"))
                            ->AddText(kit.Text("tutorial_message_drop")),
                        kit.WaitLootTaken()});
    // 48
    steps << kit.WaitForTimeWithBlocker(1, blocker);
    // 49
    steps << kit.Chain({kit.Finger(Tag::RoomArrowForwardLeft, finger)->FlipX()->AddText(tap),
                        kit.WaitForSignal<GameEvents::RoomChangedSignal>()});
    // 50
    steps << kit.End(TutorialType::FirstBattleTutorial,
                     [this, &kit]
                     {
                         // Gives the backpack cards their raycasts back after steps 4 and 45, and
                         // takes the pouch out of the fixed state set in step 1. Without this both
                         // would outlast the lesson.
                         SetZoneCardsBlocking(DropZoneType::Backpack, true);
                         if (auto* pouch = PouchLockedButton(kit))
                             pouch->RemoveFixedState();
                     });
    return steps.Take();
}

} // namespace Cindervault::Tutorial
