#pragma once

#include "engine/scene/Ref.h"
#include "game/tutorial/ITutorial.h"

#include <memory>
#include <vector>

namespace Engine
{
class Container;
class SignalBus;
} // namespace Engine

namespace Cindervault::GameLogic
{
class DragAndDropManager;
namespace Player
{
class PlayerProfile;
}
} // namespace Cindervault::GameLogic

namespace Cindervault::UI
{
class UIManager;
}

namespace Cindervault::Tutorial
{

class TutorialManager;
class TutorialObjectArrowPointer;
class TutorialObjectBlocker;
class TutorialObjectFingerPointer;
class TutorialObjectMask;
class TutorialTarget;
class TutorialTargetsManager;

// A developer's run through the engine: dialogues, arrows on the bars, masked taps on the three inventory
// tabs, a blocker that strikes the monster and a drag demonstration. Nothing starts it but a developer; it
// records nothing and leaves the save switch alone, so it can run again at once.
class TestTutorial final : public ITutorial
{
public:
    static constexpr std::string_view Name = "TestTutorial";

    void Inject(Engine::Container& container);
    void Configure() override;
    TutorialSteps GetSteps() override;

private:
    void StrikeTableMonster() const;

    Engine::Ref<TutorialTarget> _backPackTarget;
    Engine::Ref<TutorialTarget> _pouchTarget;
    Engine::Ref<TutorialTarget> _memoryTarget;
    TutorialObjectFingerPointer* _fingerPointer = nullptr;
    TutorialObjectMask* _mask = nullptr;
    TutorialObjectBlocker* _blocker = nullptr;
    std::shared_ptr<std::vector<TutorialObjectArrowPointer*>> _arrowPointers =
        std::make_shared<std::vector<TutorialObjectArrowPointer*>>();

    Engine::SignalBus* _signalBus = nullptr;
    UI::UIManager* _uiManager = nullptr;
    GameLogic::Player::PlayerProfile* _playerProfile = nullptr;
    TutorialTargetsManager* _targetsManager = nullptr;
    TutorialManager* _tutorialManager = nullptr;
    GameLogic::DragAndDropManager* _dragAndDropManager = nullptr;
};

} // namespace Cindervault::Tutorial
