/*
 * Opens the top panel, the bottom panel and the card collection from three buttons, and holds the
 * room's arrows back while either panel is up. The click handlers set a flag per panel,
 * RefreshInteractable derives the locks from the two flags, and a hide signal clears the matching
 * flag and derives them again. That signal is heard from Show until Hide, and the group takes
 * input only once its opening animation has ended.
 */
#include "game/dungeon/PanelOpenButtonsController.h"

#include "engine/async/Scheduler.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/dungeon/IMiniMap.h"
#include "game/dungeon/ITopPanelHideButton.h"
#include "game/dungeon/RoomArrowController.h"
#include "game/foundation/signals/UISignals.h"
#include "game/player/cards/PlayerCards.h"
#include "game/ui/ClickBinding.h"
#include "game/ui/UIAnimation.h"
#include "game/ui/UIManager.h"
#include "game/ui/args/BottomCardsPanelArgs.h"
#include "game/ui/args/PileCardsWindowArgs.h"

#include <memory>

namespace Cindervault::Dungeon
{

using GlobalEnums::PanelType;
using GlobalEnums::WindowType;

namespace
{
// The pile window reads the list it is given for as long as it shows; a hero without cards yet shows this.
const std::vector<int> NoCards;
} // namespace

void PanelOpenButtonsController::Inject(Engine::Container& container)
{
    _uiManager = container.TryResolve<UI::UIManager>();
    _signalBus = container.TryResolve<Engine::SignalBus>();
    _playerCards = container.TryResolve<GameLogic::Player::PlayerCards>();
    _topPanelHideButton = container.TryResolve<ITopPanelHideButton>();
}

void PanelOpenButtonsController::Awake()
{
    UI::BindClick(_parts.TopPanelButton, *this, &PanelOpenButtonsController::OnTopPanelClick);
    UI::BindClick(_parts.BottomPanelButton, *this, &PanelOpenButtonsController::OnBottomPanelClick);
    UI::BindClick(_parts.CollectionButton, *this, &PanelOpenButtonsController::OnCollectionClick);
}

// Raycasts go off together with interaction, so a group that is switched off also lets touches
// through to what lies under it.
void PanelOpenButtonsController::SetGroupInput(bool isOn)
{
    if (!_parts.CanvasGroup)
        return;
    _parts.CanvasGroup->SetInteractable(isOn);
    _parts.CanvasGroup->SetBlocksRaycasts(isOn);
}

Engine::Task<void> PanelOpenButtonsController::Show()
{
    // The component may be destroyed while the animation runs, so the Ref is tested after the
    // await before any member is touched.
    Engine::Ref<PanelOpenButtonsController> self(this);
    if (_signalBus)
        _hidePanelButtonPressed = _signalBus->SubscribeScoped<GameEvents::HidePanelButtonPressedSignal>(
            [this](const GameEvents::HidePanelButtonPressedSignal& signal)
            { OnHidePanelButtonPressedSignal(signal); });
    SetGroupInput(false);
    if (_parts.Animation)
        co_await _parts.Animation->AnimationIn();
    if (self)
        self->SetGroupInput(true);
}

Engine::Task<void> PanelOpenButtonsController::Hide()
{
    Engine::Ref<PanelOpenButtonsController> self(this);
    // Assigning an empty subscription drops the one Show made.
    _hidePanelButtonPressed = {};
    SetGroupInput(false);
    if (_parts.Animation)
        co_await _parts.Animation->AnimationOut();
    if (!self)
        co_return;
    // The arrows are released after the closing animation, not at its start.
    if (self->_parts.ArrowsCanvasGroup)
        self->_parts.ArrowsCanvasGroup->SetInteractable(true);
    for (RoomArrowController* arrow : self->_parts.Arrows)
        arrow->Pause(false);
}

void PanelOpenButtonsController::OnTopPanelClick()
{
    // The flag goes first because RefreshInteractable reads it; the arrows are then locked before
    // the panel begins to show.
    _isTopPanelShown = true;
    RefreshInteractable();
    if (_uiManager)
        Engine::Forget(_uiManager->ShowPanel(PanelType::TopPlayerPanel));
    if (_topPanelHideButton)
        _topPanelHideButton->SetPanelHideButtonVisible(true);
}

void PanelOpenButtonsController::OnBottomPanelClick()
{
    _isBottomPanelShown = true;
    RefreshInteractable();
    if (_uiManager)
        Engine::Forget(_uiManager->ShowPanel(PanelType::BottomCardsPanel,
                                             std::make_shared<UI::BottomCardsPanelArgs>(std::nullopt, true)));
}

void PanelOpenButtonsController::OnCollectionClick()
{
    if (!_uiManager)
        return;
    // Without the cards service or its save data the window still opens, on the empty list.
    const std::vector<int>& deck =
        _playerCards && _playerCards->GetPlayerCardsSaveData() ? _playerCards->DeckCardsId() : NoCards;
    Engine::Forget(_uiManager->ShowWindow(
        WindowType::PileCardsWindow,
        std::make_shared<UI::PileCardsWindowArgs>("label_collection_title", "label_collection_tip", deck)));
}

void PanelOpenButtonsController::OnHidePanelButtonPressedSignal(
    const GameEvents::HidePanelButtonPressedSignal& signal)
{
    // A signal about another panel type leaves both flags as they are.
    if (signal.PanelType == PanelType::BottomCardsPanel)
        _isBottomPanelShown = false;
    else if (signal.PanelType == PanelType::TopPlayerPanel)
        _isTopPanelShown = false;
    RefreshInteractable();
}

void PanelOpenButtonsController::RefreshInteractable()
{
    // The map button depends on the top panel alone, while the arrows need both panels down. With
    // just the bottom panel up, the map can still be opened but the arrows are locked and paused.
    if (_miniMap)
        _miniMap->SetMapButtonInteractable(!_isTopPanelShown);
    const bool isArrowsInteractable = !_isTopPanelShown && !_isBottomPanelShown;
    if (_parts.ArrowsCanvasGroup)
        _parts.ArrowsCanvasGroup->SetInteractable(isArrowsInteractable);
    for (RoomArrowController* arrow : _parts.Arrows)
        arrow->Pause(!isArrowsInteractable);
}

} // namespace Cindervault::Dungeon
