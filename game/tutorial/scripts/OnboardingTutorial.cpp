/*
 * Leads a new player from an empty start to the first room: starting items, dialogues around the
 * room's fade-in, a name popup, then experience and the level-up it brings. Actions mostly start
 * interface work without waiting, and the step after them waits for the window or panel to appear
 * or go. Background tasks and step lambdas use this object, so it has to live past the last step.
 * Configure needs the kit from Inject, and GetSteps needs the blocker from Configure.
 */
#include "game/tutorial/scripts/OnboardingTutorial.h"

#include "engine/async/Awaiters.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRebuilder.h"
#include "game/dungeon/RoomsManager.h"
#include "game/hud/BattleCardsPanel.h"
#include "game/hud/BottomCardsPanel.h"
#include "game/hud/QuestPanel.h"
#include "game/player/cards/EquipmentSaveDataExtensions.h"
#include "game/player/cards/PlayerCards.h"
#include "game/player/profile/PlayerProfile.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/objects/TutorialObjectBlocker.h"
#include "game/tutorial/steps/TutorialStepBlocker.h"
#include "game/ui/OverlayManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/tutorial/TutorialTarget.h"

namespace Cindervault::Tutorial
{

using GlobalEnums::CardType;
using GlobalEnums::DropZoneType;
using GlobalEnums::PanelType;
using GlobalEnums::WindowType;
using SaveLoadLogic::EquipmentSaveDataExtensions;

void OnboardingTutorial::Inject(Engine::Container& container)
{
    _kit.Inject(container, Name);
    _roomsManager = container.TryResolve<Dungeon::RoomsManager>();
    _overlayManager = container.TryResolve<UI::OverlayManager>();
}

void OnboardingTutorial::Configure()
{
    if (auto* manager = _kit.Manager())
        _blocker = manager->GetTutorialObject<TutorialObjectBlocker>();
}

// Equipment and deck are written before the first co_await, so they are in place as soon as the
// call returns to step 1. Only the three card spawns stretch over time, one after another in this
// order.
Engine::Task<void> OnboardingTutorial::ChangeProfileAndInventory() const
{
    if (auto* cards = _kit.Cards())
    {
        // A reference, so the additions below change the saved equipment itself and not a copy.
        auto& equipment = cards->GetEquipmentSaveData();
        // The helpers report here what stood in the way of the new weapon; the result is not used,
        // and the same goes for the displaced armour below.
        EquipmentSaveDataExtensions::Weapons blockingWeapons;
        EquipmentSaveDataExtensions::TryAddWeapon(equipment, GlobalEnums::CardHandType::OneHanded,
                                                  StartingWeaponId, blockingWeapons,
                                                  GlobalEnums::DirectionType::Left);
        std::shared_ptr<SaveLoadLogic::ArmorCardSaveData> displaced;
        EquipmentSaveDataExtensions::TryAddArmor(equipment, GlobalEnums::CardBodyType::Chest,
                                                 StartingArmourId, displaced);
        // Replaces the whole deck, so running this twice does not add the cards a second time.
        cards->DeckCardsId().assign(InitialCardsId.begin(), InitialCardsId.end());
    }
    co_await _kit.SpawnInventoryCard(CardType::Armor, DropZoneType::Backpack, 86);
    co_await _kit.SpawnInventoryCard(CardType::Potion, DropZoneType::Pouch, 0);
    co_await _kit.SpawnInventoryCard(CardType::Spell, DropZoneType::Pouch, 1);
}

void OnboardingTutorial::InitializeBattleCardsPanel() const
{
    if (auto* ui = _kit.Ui())
        if (auto* panel = ui->GetPanel<UI::BattleCardsPanel>())
            Engine::Forget(panel->Initialize());
}

// Selects the backpack tab by pressing its button, then hides the panel again. The panel must be
// active for the press and the layout to work on live objects.
Engine::Task<void> OnboardingTutorial::SelectBackpackTab() const
{
    auto* ui = _kit.Ui();
    auto* panel = ui ? ui->GetPanel<UI::BottomCardsPanel>() : nullptr;
    if (!panel)
        co_return;
    // Kept as a Ref because the panel may be destroyed during the two frames below; the test after
    // them would mean nothing with a raw pointer.
    Engine::Ref<Engine::GameObject> object(&panel->Object());
    object->SetActive(true);
    TutorialTarget* backpack = _kit.Target(TutorialTargetType::Backpack);
    TutorialScriptKit::ClickFirstButtonIn(backpack);
    // The rebuild follows the press, so the layout is measured with the tab already selected. It
    // works on the parent, where the tab shares its space with its neighbours.
    if (backpack && backpack->Object().Parent())
        Engine::LayoutRebuilder::ForceRebuildImmediate(backpack->Object().Parent()->Transform());
    // Two frames pass with the panel active, so work that the press put off to a later frame can
    // finish before it is hidden.
    co_await Engine::NextFrame();
    co_await Engine::NextFrame();
    if (object)
        object->SetActive(false);
}

// The run is recorded first; the quest banner, the battle cards and the tab are prepared after
// that. The last two are not awaited, so they may still be running when step 20 is over.
void OnboardingTutorial::Finish() const
{
    _kit.FinishRun(TutorialType::OnboardingTutorial, {});
    if (Engine::GameObject* banner = _overlayManager ? _overlayManager->GetQuestPanel() : nullptr)
        if (auto* questPanel = banner->GetComponent<UI::QuestPanel>())
            questPanel->ShowPanel();
    InitializeBattleCardsPanel();
    Engine::Forget(SelectBackpackTab());
}

TutorialSteps OnboardingTutorial::GetSteps()
{
    const TutorialScriptKit& kit = _kit;
    TutorialScriptKit::StepList steps;
    // 1: the starting items arrive while the steps go on.
    steps << kit.Start([this] { Engine::Forget(ChangeProfileAndInventory()); });
    // 2, 3
    steps << kit.Dialogue(14,
                          [this]
                          {
                              // Background and arrows are put away together with the first
                              // dialogue. Steps 4 and 19 bring them back.
                              if (!_roomsManager)
                                  return;
                              Engine::Forget(_roomsManager->ChangeBackVisibility(false, false, true));
                              Engine::Forget(_roomsManager->HideArrows(false));
                          })
          << kit.DialogueClosed();
    // 4: the room fades in.
    steps << kit.Action(
        [this]
        {
            if (_roomsManager)
                Engine::Forget(_roomsManager->ChangeBackVisibility(true, false, false));
        });
    // 5
    steps << kit.WaitForTimeWithBlocker(1, _blocker);
    // 6, 7: each reply of group 15 goes on with its own next group in the same window.
    steps << kit.Dialogue(15) << kit.DialogueClosed();
    // 8
    steps << kit.Action(
        [&kit]
        {
            // Opened without waiting; step 9 holds the script until the popup is gone, so dialogue
            // 20 comes after the name.
            if (auto* ui = kit.Ui())
                Engine::Forget(ui->ShowWindow(WindowType::PlayerNamePopup, nullptr, true, false));
        });
    // 9
    steps << kit.WaitWindowHidden(WindowType::PlayerNamePopup);
    // 10, 11
    steps << kit.Dialogue(20) << kit.DialogueClosed();
    // 12
    steps << kit.Action(
        [&kit]
        {
            if (auto* ui = kit.Ui())
                Engine::Forget(ui->ShowPanel(PanelType::TopPlayerPanel));
        });
    // 13
    steps << kit.WaitPanelShown(PanelType::TopPlayerPanel);
    // 14: the level-up the experience brings is asked for by the top panel's bars.
    steps << kit.Action(
        [&kit]
        {
            // Given only after step 13 has seen the panel, because its bars must exist to ask for
            // the level-up that step 15 waits for.
            if (auto* profile = kit.Profile())
                profile->ChangeResource(GlobalEnums::ResourceType::Exp, FirstExperience, true);
        });
    // 15
    steps << kit.Chain({std::make_shared<TutorialStepBlocker>(_blocker, true),
                        kit.WaitWindowShown(WindowType::LevelUpWindow)});
    // 16
    steps << kit.WaitWindowHidden(WindowType::LevelUpWindow);
    // 17, 18
    steps << kit.Dialogue(21) << kit.DialogueClosed();
    // 19
    steps << kit.AsyncAction(
        [this]() -> Engine::Task<void>
        {
            // Awaited, so Finish does not begin while the arrows are still appearing.
            if (_roomsManager)
                co_await _roomsManager->ShowArrows(true, false);
        });
    // 20
    steps << kit.Action([this] { Finish(); });
    return steps.Take();
}

} // namespace Cindervault::Tutorial
