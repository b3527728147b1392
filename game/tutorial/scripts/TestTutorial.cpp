/*
 * Builds the step list of a scripted run through the battle screen. Inject resolves the services,
 * Configure looks up the targets and pointer objects through them, and GetSteps reads those fields
 * while it builds the steps, so the three have to run in that order. What GetSteps returns is a
 * plan: the dialogues, strikes and button clicks sit in lambdas that run later, when their step is
 * reached or its mask or blocker is tapped.
 */
#include "game/tutorial/scripts/TestTutorial.h"

#include "engine/async/Awaiters.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/signals/SignalBus.h"
#include "game/battle/monsters/CardMonster.h"
#include "game/battle/zones/DragAndDropManager.h"
#include "game/battle/zones/DropZoneController.h"
#include "game/foundation/signals/BattleSignals.h"
#include "game/foundation/signals/CardSignals.h"
#include "game/hud/BottomCardsPanel.h"
#include "game/hud/BottomCardsPanelTabButton.h"
#include "game/hud/BottomCardsPanelTabController.h"
#include "game/player/profile/PlayerProfile.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/objects/TutorialObjectArrowPointer.h"
#include "game/tutorial/objects/TutorialObjectBlocker.h"
#include "game/tutorial/objects/TutorialObjectFingerPointer.h"
#include "game/tutorial/objects/TutorialObjectMask.h"
#include "game/tutorial/scripts/TutorialScriptKit.h"
#include "game/tutorial/steps/TutorialStepArrowPointer.h"
#include "game/tutorial/steps/TutorialStepBlocker.h"
#include "game/tutorial/steps/TutorialStepFingerPointer.h"
#include "game/tutorial/steps/TutorialStepMask.h"
#include "game/ui/UIManager.h"
#include "game/ui/tutorial/TutorialTargetsManager.h"

namespace Cindervault::Tutorial
{

namespace
{

using GlobalEnums::DirectionType;
using Tag = TutorialTargetType;

// A coroutine that takes its references by value, so they live in its frame across the 0.3 second
// pause after the handler that started it has returned. The target is read after the pause, and
// ClickFirstButtonIn does nothing if it gets null by then.
Engine::Task<void> StopFingerThenClick(Engine::Ref<TutorialObjectFingerPointer> finger,
                                       Engine::Ref<TutorialTarget> target)
{
    if (finger)
        finger->StopAnimation();
    co_await Engine::Delay(0.3);
    TutorialScriptKit::ClickFirstButtonIn(target.Get());
}

} // namespace

// A service that can't be resolved leaves its pointer null, so Configure and StrikeTableMonster
// test the pointers before they use them.
void TestTutorial::Inject(Engine::Container& container)
{
    _signalBus = container.TryResolve<Engine::SignalBus>();
    _uiManager = container.TryResolve<UI::UIManager>();
    _playerProfile = container.TryResolve<GameLogic::Player::PlayerProfile>();
    _targetsManager = container.TryResolve<TutorialTargetsManager>();
    _tutorialManager = container.TryResolve<TutorialManager>();
    _dragAndDropManager = container.TryResolve<GameLogic::DragAndDropManager>();
}

// The tag lookups come first because the pouch found by tag is then replaced by the strip's own
// tab. If the strip or its tab controller is absent, the tagged pouch stays.
void TestTutorial::Configure()
{
    if (_targetsManager)
    {
        _backPackTarget = _targetsManager->GetTutorialTargetByTag(Tag::Backpack);
        _pouchTarget = _targetsManager->GetTutorialTargetByTag(Tag::Pouch);
        _memoryTarget = _targetsManager->GetTutorialTargetByTag(Tag::Memory);
    }
    // The Pouch tag names the battle panel's pouch button, which lays the strip out with the pouch alone and
    // so would take away the backpack tab this run masks next. The run goes through the strip's three tabs,
    // so its pouch is the strip's own pouch tab, marked here.
    if (auto* strip = _uiManager ? _uiManager->GetPanel<UI::BottomCardsPanel>() : nullptr)
        if (auto* tabs = strip->GetParts().TabController.Get())
            for (const auto& tab : tabs->Tabs())
                if (tab.TabZoneController && tab.Button &&
                    tab.TabZoneController->DropZoneType() == GlobalEnums::DropZoneType::Pouch)
                    _pouchTarget = TutorialScriptKit::MarkAsTarget(tab.Button->Object());
    // Without the manager the finger, mask and blocker stay null and the arrow list stays empty;
    // GetSteps still builds its steps from those nulls.
    if (!_tutorialManager)
        return;
    _fingerPointer = _tutorialManager->GetTutorialObject<TutorialObjectFingerPointer>();
    _mask = _tutorialManager->GetTutorialObject<TutorialObjectMask>();
    _blocker = _tutorialManager->GetTutorialObject<TutorialObjectBlocker>();
    // Runs on by itself; the pool answers at once, so the arrows are there when the steps are built.
    auto fill = [](TutorialManager* manager,
                   std::shared_ptr<std::vector<TutorialObjectArrowPointer*>> arrows) -> Engine::Task<void>
    { *arrows = co_await manager->GetTutorialObjects<TutorialObjectArrowPointer>(3); };
    // The lambda object is gone once Configure returns, so it captures nothing: the manager and
    // the list are passed as arguments, which the coroutine frame keeps. Sharing the list means
    // the write lands in valid memory even if the tutorial is destroyed first.
    Engine::Forget(fill(_tutorialManager, _arrowPointers));
}

void TestTutorial::StrikeTableMonster() const
{
    // The hero's general attack, without the monster's defence, on the monster lying on the table.
    if (!_dragAndDropManager || !_playerProfile)
        return;
    const auto* table = _dragAndDropManager->GetDropZoneController(GlobalEnums::DropZoneType::Table);
    if (!table)
        return;
    // Cards of other kinds are passed over by the cast, and the return after the first monster
    // means one tap strikes one monster even if several lie on the table.
    for (auto* card : table->GetZoneCards())
        if (auto* monster = dynamic_cast<GameLogic::CardMonster*>(card))
        {
            monster->ApplyFixedHpChange(_playerProfile->GetPlayerGeneralAtk());
            return;
        }
}

TutorialSteps TestTutorial::GetSteps()
{
    // This kit dies when GetSteps returns. Dialogue allows for that by copying the UI manager into
    // its action; Start and End capture the kit itself, so they can't be used with a local one.
    TutorialScriptKit kit(_signalBus, _uiManager, _targetsManager);
    auto finger = [&](TutorialTarget* target, Tag tag)
    {
        auto step = std::make_shared<TutorialStepFingerPointer>(target, _fingerPointer);
        step->SetTargetTag(tag);
        return step;
    };
    auto mask = [&](TutorialTarget* target, Tag tag)
    {
        auto step = std::make_shared<TutorialStepMask>(target, _mask);
        step->SetTargetTag(tag);
        return step;
    };
    // The bounds check covers a list that holds fewer arrows than the three asked for: with two,
    // index 2 gives a step with a null pointer object instead of a read past the end.
    auto arrow = [&](size_t index, Tag tag)
    {
        TutorialObjectArrowPointer* pointer =
            index < _arrowPointers->size() ? (*_arrowPointers)[index] : nullptr;
        return std::make_shared<TutorialStepArrowPointer>(kit.Target(tag), pointer)
            ->SetArrowAlign(DirectionType::Right)
            ->SetScale(0.5f)
            ->SetOffset({160, 0});
    };
    // Copies for the click handlers of 8, 10 and 12, which then don't touch the tutorial's fields.
    // The blocker's handler in 3 captures this instead, so the tutorial must still exist when it
    // is tapped.
    Engine::Ref<TutorialObjectFingerPointer> fingerRef(_fingerPointer);
    Engine::Ref<TutorialTarget> memory = _memoryTarget;
    Engine::Ref<TutorialTarget> pouch = _pouchTarget;
    Engine::Ref<TutorialTarget> backpack = _backPackTarget;

    // The numbers below count script entries, not positions in the list: Dialogue adds two steps
    // and DialogueThenClosed three. Entry 3 is therefore the fourth step, and the 18 entries make
    // 29 steps.
    TutorialScriptKit::StepList steps;
    // 1
    steps << kit.Dialogue(8, [] { Engine::Log::Error("TEST TUTORIAL STARTED"); });
    // 2
    steps << kit.DialogueClosed();
    // 3
    steps << kit.Chain(
        {finger(kit.Target(Tag::Table), Tag::Table)->SetTapType(FingerPointerAnimType::MultiTap),
         std::make_shared<TutorialStepBlocker>(_blocker, false)
             ->SetClickAction([this] { StrikeTableMonster(); })});
    // 4
    steps << kit.WaitForTime(2);
    // 5
    steps << kit.Dialogue(9);
    // 6
    steps << kit.Chain(
        {arrow(0, Tag::HpBar), arrow(1, Tag::MpBar), arrow(2, Tag::EpBar), kit.DialogueClosed()});
    // 7
    steps << kit.DialogueThenClosed(10);
    // 8
    steps << kit.Chain({finger(memory.Get(), Tag::Memory),
                        mask(memory.Get(), Tag::Memory)
                            ->SetClickAction([fingerRef, memory]
                                             { Engine::Forget(StopFingerThenClick(fingerRef, memory)); })});
    // 9
    steps << kit.DialogueThenClosed(11);
    // 10
    steps << kit.Chain(
        {finger(pouch.Get(), Tag::Pouch),
         mask(pouch.Get(), Tag::Pouch)
             ->SetClickAction([pouch] { TutorialScriptKit::ClickFirstButtonIn(pouch.Get()); })});
    // 11
    steps << kit.DialogueThenClosed(12);
    // 12
    steps << kit.Chain(
        {finger(backpack.Get(), Tag::Backpack)->FlipX(),
         mask(backpack.Get(), Tag::Backpack)
             ->SetClickAction([backpack] { TutorialScriptKit::ClickFirstButtonIn(backpack.Get()); })});
    // 13
    steps << kit.WaitForSignal<GameEvents::MonsterDeathSignal>();
    // 14
    steps << kit.DialogueThenClosed(13);
    // 15
    steps << kit.Chain({finger(kit.Target(Tag::Table), Tag::Table)
                            ->SetTapType(FingerPointerAnimType::Swipe)
                            ->SetSwipeEndTarget(kit.Target(Tag::SwipeToBotPanelPos)),
                        kit.WaitForSignal<GameEvents::CardBeginDragSignal>()});
    // 16
    steps << kit.WaitForSignal<GameEvents::CardEndDragSignal>();
    // 17
    steps << kit.Dialogue(14);
    // 18
    steps << kit.Action([] { Engine::Log::Error("TEST TUTORIAL COMPLETED"); });
    return steps.Take();
}

} // namespace Cindervault::Tutorial
