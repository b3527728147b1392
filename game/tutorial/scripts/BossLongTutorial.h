#pragma once

#include "engine/scene/Ref.h"
#include "engine/signals/SignalBus.h"
#include "game/tutorial/ITutorial.h"
#include "game/tutorial/scripts/BossStrikeDown.h"
#include "game/tutorial/scripts/TutorialScriptKit.h"

#include <memory>
#include <string_view>

namespace Cindervault::GameLogic
{
class CardBoss;
namespace Player
{
class PlayerUltimateManager;
}
} // namespace Cindervault::GameLogic

namespace Cindervault::Tutorial
{

class TutorialObjectArrowPointer;
class TutorialObjectBlocker;
class TutorialObjectFingerPointer;
class TutorialObjectMask;
class TutorialStepArrowPointer;
class TutorialStepMask;

// The boss meeting's long answer: a guided fight. The boss's next move is looked at, a battle card played,
// the turn ended; the boss attacks until the hero is at half health, a debuff it left is explained, the
// ultimate is charged and played as the Base class's mini-game; then the strike-down ends the tutorial
// dungeon as in the short branch.
class BossLongTutorial final : public ITutorial
{
public:
    static constexpr std::string_view Name = "BossLongTutorial";

    void Inject(Engine::Container& container);
    void Configure() override;
    TutorialSteps GetSteps() override;

private:
    GameLogic::CardBoss* Boss() const;
    void ForceBossAttack() const;
    // The battle cards panel's own buttons (End Turn and its neighbours) take touches exactly when on.
    void ChangeBattleCardsPanelButtonsInteractable(bool isOn) const;
    void SetBattleCardsTouchable(bool isOn) const;
    void WatchBattleCardsPanel();
    void AimAtFirstBattleCard();

    TutorialScriptKit _kit;
    BossStrikeDown _strikeDown;
    GameLogic::Player::PlayerUltimateManager* _ultimateManager = nullptr;
    TutorialObjectFingerPointer* _fingerPointer = nullptr;
    TutorialObjectMask* _mask = nullptr;
    TutorialObjectArrowPointer* _arrowPointer = nullptr;
    TutorialObjectBlocker* _blocker = nullptr;
    Engine::Ref<TutorialTarget> _tableTarget;
    Engine::Ref<TutorialTarget> _backpackTarget;
    Engine::Ref<TutorialTarget> _pouchTarget;
    Engine::Ref<TutorialTarget> _debuffItemTarget;
    std::shared_ptr<TutorialStepFingerPointer> _fingerPointerStep;
    std::shared_ptr<TutorialStepMask> _maskStep;
    std::shared_ptr<TutorialStepArrowPointer> _arrowPointerStep;
    // Shared with the flows that set them, which may outlive a run cut short.
    std::shared_ptr<bool> _isBattleCardsPanelOpened = std::make_shared<bool>(true);
    bool _isEndTurnClicked = false;
    Engine::ScopedSubscription _panelShown;
    Engine::ScopedSubscription _turnEnded;
};

} // namespace Cindervault::Tutorial
