#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/signals/ScopedSubscription.h"
#include "game/foundation/injection/ISceneInjectable.h"

#include <vector>

namespace Engine
{
class Button;
class CanvasGroup;
class SignalBus;
} // namespace Engine

namespace Cindervault::GameEvents
{
class HidePanelButtonPressedSignal;
}

namespace Cindervault::GameLogic::Player
{
class PlayerCards;
}

namespace Cindervault::UI
{
class UIAnimation;
class UIManager;
} // namespace Cindervault::UI

namespace Cindervault::Dungeon
{

class IMiniMap;
class ITopPanelHideButton;
class RoomArrowController;

// The three buttons beside the room's arrows: the top player panel, the bottom cards panel (backpack and
// pouch) and the collection of the deck's battle cards. While a panel they opened is up the arrows are locked
// and still; the top panel also locks the mini-map's map button.
class PanelOpenButtonsController : public Engine::Component, public Installers::ISceneInjectable
{
public:
    struct Parts
    {
        Engine::Button* TopPanelButton = nullptr;
        Engine::Button* BottomPanelButton = nullptr;
        Engine::Button* CollectionButton = nullptr;
        Engine::CanvasGroup* CanvasGroup = nullptr;
        Engine::CanvasGroup* ArrowsCanvasGroup = nullptr;
        std::vector<RoomArrowController*> Arrows;
        UI::UIAnimation* Animation = nullptr;
    };

    explicit PanelOpenButtonsController(Parts parts) : _parts(std::move(parts)) {}

    void Inject(Engine::Container& container) override;
    // The mini-map is the room screen's own; it joins once built.
    void SetMiniMap(IMiniMap* miniMap) { _miniMap = miniMap; }

    Engine::Task<void> Show();
    Engine::Task<void> Hide();
    void OnTopPanelClick();
    void OnBottomPanelClick();
    void OnCollectionClick();
    void OnHidePanelButtonPressedSignal(const GameEvents::HidePanelButtonPressedSignal& signal);
    void RefreshInteractable();

    bool IsTopPanelShown() const { return _isTopPanelShown; }
    bool IsBottomPanelShown() const { return _isBottomPanelShown; }
    const Parts& GetParts() const { return _parts; }

protected:
    void Awake() override;

private:
    void SetGroupInput(bool isOn);

    Parts _parts;
    bool _isTopPanelShown = false;
    bool _isBottomPanelShown = false;
    IMiniMap* _miniMap = nullptr;
    UI::UIManager* _uiManager = nullptr;
    Engine::SignalBus* _signalBus = nullptr;
    GameLogic::Player::PlayerCards* _playerCards = nullptr;
    ITopPanelHideButton* _topPanelHideButton = nullptr;
    Engine::ScopedSubscription _hidePanelButtonPressed;
};

} // namespace Cindervault::Dungeon
