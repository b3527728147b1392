#pragma once

#include "engine/scene/Ref.h"
#include "game/tutorial/ITutorial.h"
#include "game/tutorial/scripts/TutorialScriptKit.h"

#include <memory>
#include <string_view>

namespace Cindervault::Tutorial
{

class TutorialObjectArrowPointer;
class TutorialObjectBlocker;
class TutorialObjectFingerPointer;
class TutorialObjectMask;

// Room 2 of the tutorial dungeon teaches the pouch: it is unlocked and opened, the potion drunk on the hero
// (the hero made to look hurt first), the health bar shown, the spell cast on the monster; then the player
// hides the strip and finishes the fight alone and picks up the loot.
class SecondBattleTutorial final : public ITutorial
{
public:
    static constexpr std::string_view Name = "SecondBattleTutorial";

    void Inject(Engine::Container& container);
    void Configure() override;
    TutorialSteps GetSteps() override;

private:
    // The backpack and pouch buttons catch touches exactly when on.
    void ChangeBottomTabsInteractable(bool isOn) const;
    void SetZoneCardsBlocking(GlobalEnums::DropZoneType zone, bool isBlocking) const;
    // Points the pointer at the first pouch card of the kind, swiping it onto the end.
    void AimAtPouchCard(GlobalEnums::CardType type, TutorialTarget* swipeEnd, int step);

    TutorialScriptKit _kit;
    TutorialObjectFingerPointer* _fingerPointer = nullptr;
    TutorialObjectBlocker* _blocker = nullptr;
    TutorialObjectMask* _mask = nullptr;
    TutorialObjectArrowPointer* _arrowPointer = nullptr;
    Engine::Ref<TutorialTarget> _backpackTarget;
    Engine::Ref<TutorialTarget> _pouchTarget;
    Engine::Ref<TutorialTarget> _tableTarget;
    std::shared_ptr<TutorialStepFingerPointer> _fingerPointerStep;
};

} // namespace Cindervault::Tutorial
