#pragma once

#include "engine/scene/Ref.h"
#include "engine/signals/ScopedSubscription.h"
#include "game/tutorial/ITutorial.h"
#include "game/tutorial/scripts/TutorialScriptKit.h"

#include <memory>
#include <string_view>

namespace Cindervault::GameEvents
{
class CardChangedZoneSignal;
}

namespace Cindervault::Tutorial
{

class TutorialObjectBlocker;
class TutorialObjectFingerPointer;

// Room 1 of the tutorial dungeon, strictly step by step: the hero's sheet, the old helmet off, the new
// helmet and sword dragged onto the hero, then the revealed monster, a look at a battle card, the card
// played, a card chosen and the loot picked up. Most taps land on the blocker and are forwarded to the button
// the finger shows.
class FirstBattleTutorial final : public ITutorial
{
public:
    static constexpr std::string_view Name = "FirstBattleTutorial";
    static constexpr int PreviousHelmetId = 200480;
    static constexpr int TargetHelmetId = 200487;
    static constexpr int TargetSwordId = 200156;

    void Inject(Engine::Container& container);
    void Configure() override;
    TutorialSteps GetSteps() override;

private:
    void SetPlayerWindowCloseInteractable(bool isOn) const;
    void SetBottomScrollInteractable(bool isOn) const;
    void SetEquipmentButtonsInteractable(bool isOn) const;
    void SetZoneCardsBlocking(GlobalEnums::DropZoneType zone, bool isBlocking) const;
    void OnCardDroppedToWrongPlace(const GameEvents::CardChangedZoneSignal& signal) const;
    void WatchWrongDrops(bool isOn);
    // Aims the pointer at a card of the backpack being taught and remembers its place.
    void AimAtBackpackCard(GlobalEnums::CardType type, int cardId, TutorialTarget* swipeEnd, int step);

    TutorialScriptKit _kit;
    TutorialObjectFingerPointer* _fingerPointer = nullptr;
    TutorialObjectBlocker* _blocker = nullptr;
    Engine::Ref<TutorialTarget> _tableTarget;
    std::shared_ptr<TutorialStepFingerPointer> _fingerPointerStep;
    int _draggedCardSiblingIndex = 0;
    Engine::ScopedSubscription _wrongDrops;
};

} // namespace Cindervault::Tutorial
