#pragma once

#include "game/foundation/GlobalEnums.h"
#include "game/player/save/TutorialType.h"
#include "game/tutorial/steps/TutorialStep.h"
#include "game/tutorial/steps/TutorialStepFingerPointer.h"
#include "game/tutorial/steps/TutorialStepWaitForSignal.h"
#include "game/ui/tutorial/TutorialTargetType.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{
class Button;
class Container;
class GameObject;
class SignalBus;
} // namespace Engine

namespace Cindervault::GameLogic
{
class DragAndDropManager;
class DropZoneController;
class DropZoneTableController;
namespace Cards
{
class CardBase;
class CardsPoolManager;
} // namespace Cards
namespace Player
{
class PlayerAttributeManager;
class PlayerCards;
class PlayerProfile;
} // namespace Player
} // namespace Cindervault::GameLogic

namespace Cindervault::SaveLoadLogic
{
class SaveLoadManager;
}

namespace Cindervault::Storages
{
class LocalizationConfigStorage;
}

namespace Cindervault::Utils::Modules
{
class AnalyticsModule;
}

namespace Cindervault::UI
{
class UIManager;
}

namespace Cindervault::Tutorial
{

class TutorialManager;
class TutorialObjectBlocker;
class TutorialObjectFingerPointer;
class TutorialObjectMask;
class TutorialTarget;
class TutorialTargetsManager;

// The pieces the tutorial scripts repeat, each one row of a step table. A row may hold several steps; the
// list flattens them in order. A script keeps one kit, fills it from the container with its class name and
// builds every row from it.
class TutorialScriptKit
{
public:
    TutorialScriptKit() = default;
    TutorialScriptKit(Engine::SignalBus* signalBus, UI::UIManager* uiManager, TutorialTargetsManager* targets)
        : _signalBus(signalBus), _uiManager(uiManager), _targets(targets)
    {
    }

    // The services the pieces use; the name is the script's class name, for analytics and the log.
    void Inject(Engine::Container& container, std::string_view tutorialName);

    // Builds a step list from rows of one or more steps.
    class StepList
    {
    public:
        StepList& operator<<(TutorialStepPtr step);
        StepList& operator<<(const TutorialSteps& steps);
        TutorialSteps Take() { return std::move(_steps); }

    private:
        TutorialSteps _steps;
    };

    const std::string& Name() const { return _name; }
    Engine::SignalBus* Bus() const { return _signalBus; }
    UI::UIManager* Ui() const { return _uiManager; }
    TutorialTargetsManager* Targets() const { return _targets; }
    TutorialManager* Manager() const { return _tutorialManager; }
    SaveLoadLogic::SaveLoadManager* Saves() const { return _saves; }
    GameLogic::Player::PlayerProfile* Profile() const { return _profile; }
    GameLogic::Player::PlayerCards* Cards() const { return _cards; }
    GameLogic::Player::PlayerAttributeManager* Attributes() const { return _attributes; }
    GameLogic::DragAndDropManager* DragAndDrop() const { return _dragAndDrop; }

    TutorialTarget* Target(TutorialTargetType tag) const;
    // A localised text by key ("tutorial_message_tap").
    std::string Text(std::string_view key) const;

    TutorialStepPtr Action(std::function<void()> action) const;
    TutorialStepPtr AsyncAction(std::function<Engine::Task<void>()> action) const;
    TutorialStepPtr Chain(std::initializer_list<TutorialStepPtr> members) const;
    TutorialStepPtr WaitForTime(float seconds) const;
    TutorialStepPtr WaitForWindow(GlobalEnums::WindowType window) const;
    template <typename T>
    TutorialStepPtr WaitForSignal(typename TutorialStepWaitForSignal<T>::Predicate predicate = {}) const
    {
        return std::make_shared<TutorialStepWaitForSignal<T>>(_signalBus, std::move(predicate));
    }
    // Waits until the condition holds, polled once a frame.
    TutorialStepPtr WaitUntil(std::function<bool()> condition) const;

    // The completion protocol. Start: the started event, then saving off; `saveCardsFirst` asks for the card
    // file before that. End: the completed event, the types recorded complete (the first is the tutorial's,
    // the others recorded with it), saving on, then ordinary saves of the profile and, unless told not to,
    // the card file. `before` runs first, in the same step.
    struct EndOptions
    {
        std::vector<TutorialType> AlsoComplete;
        bool SaveCards = true;
    };
    TutorialStepPtr Start(std::function<void()> after = {}, bool saveCardsFirst = false) const;
    TutorialStepPtr End(TutorialType type, std::function<void()> before = {}) const;
    TutorialStepPtr End(TutorialType type, std::function<void()> before, EndOptions options) const;
    void BeginRun(bool saveCardsFirst = false) const;
    void FinishRun(TutorialType type, const EndOptions& options) const;

    // Shows the dialogue group (not awaited), then waits until the dialogue is the active window. `before`
    // runs first, in the same step.
    TutorialSteps Dialogue(int group, std::function<void()> before = {}) const;
    // Until the dialogue window hides.
    TutorialStepPtr DialogueClosed() const;
    // A dialogue, then the wait for it to close.
    TutorialSteps DialogueThenClosed(int group) const;
    void ShowDialogue(int group) const;

    // Waits for a window or a panel shown or hidden (its signal, counted from the wait's start).
    TutorialStepPtr WaitWindowShown(GlobalEnums::WindowType window) const;
    TutorialStepPtr WaitWindowHidden(GlobalEnums::WindowType window) const;
    TutorialStepPtr WaitPanelShown(GlobalEnums::PanelType panel) const;
    TutorialStepPtr WaitPanelHidden(GlobalEnums::PanelType panel) const;

    // Overlays. A new finger step on a target (the tag names a missing one in the log), tapping, with the
    // tap text unless told otherwise.
    TutorialStepFingerPointer::Ptr Finger(TutorialTarget* target, TutorialObjectFingerPointer* finger,
                                          TutorialTargetType tag = TutorialTargetType::None) const;
    TutorialStepFingerPointer::Ptr Finger(TutorialTargetType tag, TutorialObjectFingerPointer* finger) const;
    // The t-second wait that swallows every touch meanwhile.
    TutorialStepPtr WaitForTimeWithBlocker(float seconds, TutorialObjectBlocker* blocker) const;
    // The pointer with a blocker whose tap is forwarded to the button (looked up at the tap).
    TutorialStepPtr TapThrough(TutorialStepPtr pointer, TutorialObjectBlocker* blocker,
                               std::function<Engine::Button*()> button) const;
    // A flipped tapping finger on the target and a mask over it whose tap clicks the first button under it.
    TutorialStepPtr FingerAndMask(TutorialTarget* target, TutorialObjectFingerPointer* finger,
                                  TutorialObjectMask* mask, TutorialTargetType tag = TutorialTargetType::None,
                                  bool flip = true) const;
    // The pointer until a card goes from zone `from` to zone `to`.
    TutorialStepPtr WaitForMove(TutorialStepPtr pointer, GlobalEnums::DropZoneType from,
                                GlobalEnums::DropZoneType to) const;
    // Until any card leaves the loot's Drop zone.
    TutorialStepPtr WaitLootTaken() const;
    // A flipped tapping finger on the table until a loot card is taken.
    TutorialStepPtr WaitForLoot(TutorialTarget* table, TutorialObjectFingerPointer* finger) const;

    // The tilt of a flipped finger that shows a card dragged away.
    static constexpr float CardSwipeAngle = -85;
    // The finger step made over to show the card dragged to `end`: the card takes touches again and becomes
    // the step's target (none when the card is missing: the step's missing-target rule applies), and the
    // finger swipes from it, flipped and tilted, with the drag and drop texts. The finger stays where the
    // card was while the player drags it.
    TutorialStepFingerPointer::Ptr AimCardSwipe(const TutorialStepFingerPointer::Ptr& step,
                                                GameLogic::Cards::CardBase* card, TutorialTarget* end) const;

    // Puts an unregistered target on the object (or takes the one it has) so a step can point at it.
    static TutorialTarget* MarkAsTarget(Engine::GameObject& object);
    // Runs the button's listeners, interactable or not (a locked-looking button still answers the script).
    static void Click(Engine::Button* button);
    static Engine::Button* FirstButtonIn(TutorialTarget* target);
    // Runs the listeners of the first button under the target, interactable or not; nothing when the target
    // or its button is missing.
    static void ClickFirstButtonIn(TutorialTarget* target);

    // A zone by type; null when the scene has none.
    GameLogic::DropZoneController* Zone(GlobalEnums::DropZoneType zone) const;
    // The room's table, where its monster or boss lies; null when the scene has none.
    GameLogic::DropZoneTableController* Table() const;
    // The first card of the type (and the id, unless -1) in the zone. A card the step expects and the zone
    // lacks is an error naming the tutorial, the step and the card.
    GameLogic::Cards::CardBase* FindCard(GlobalEnums::DropZoneType zone, GlobalEnums::CardType type,
                                         int cardId, int step) const;
    // A new card of the kind put into an inventory zone at the position (-1: where the zone put it), then the
    // zone's change announced.
    Engine::Task<GameLogic::Cards::CardBase*> SpawnInventoryCard(GlobalEnums::CardType cardType,
                                                                 GlobalEnums::DropZoneType zone, int cardId,
                                                                 int siblingIndex = -1) const;
    // Mana and energy below 60 % of their maxima each gain 60 % of what they lack.
    void TopUpManaAndEnergy() const;

private:
    std::string _name;
    Engine::SignalBus* _signalBus = nullptr;
    UI::UIManager* _uiManager = nullptr;
    TutorialTargetsManager* _targets = nullptr;
    TutorialManager* _tutorialManager = nullptr;
    SaveLoadLogic::SaveLoadManager* _saves = nullptr;
    Utils::Modules::AnalyticsModule* _analytics = nullptr;
    GameLogic::Player::PlayerProfile* _profile = nullptr;
    GameLogic::Player::PlayerCards* _cards = nullptr;
    GameLogic::Player::PlayerAttributeManager* _attributes = nullptr;
    GameLogic::DragAndDropManager* _dragAndDrop = nullptr;
    GameLogic::Cards::CardsPoolManager* _pool = nullptr;
    const Storages::LocalizationConfigStorage* _texts = nullptr;
};

} // namespace Cindervault::Tutorial
