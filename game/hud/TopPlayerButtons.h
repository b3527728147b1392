/*
 * Declares the button group of the top panel, together with the enum that keys its buttons and
 * dots. The owner hands over the parts, injection supplies the services, and the first enable
 * wires the clicks. After that the panel calls OnPanelShow at each show, and other code can lock
 * buttons or toggle the hide button.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/signals/SubscriptionSet.h"
#include "engine/ui/Button.h"
#include "game/foundation/EnumReflection.h"
#include "game/foundation/injection/ISceneInjectable.h"

#include <map>
#include <vector>

namespace Engine
{
class Prefs;
class SignalBus;
} // namespace Engine

namespace Cindervault::GameLogic::Player
{
class PlayerProfile;
class QuestManager;
} // namespace Cindervault::GameLogic::Player

namespace Cindervault::UI
{

class UIManager;

// The list is written once as a macro that applies X to each name and value, so CV_DEFINE_ENUM can
// work from the same entries. A new button type is added here, with a value of its own.
#define CV_ENUM_TOP_PLAYER_PANEL_BUTTON_TYPE(X)                                                              \
    X(None, 0)                                                                                               \
    X(Player, 1)                                                                                             \
    X(GoldPlus, 2)                                                                                           \
    X(CrystalsPlus, 3)                                                                                       \
    X(Diary, 4)                                                                                              \
    X(Shop, 5)                                                                                               \
    X(Settings, 6)
CV_DEFINE_ENUM(TopPlayerPanelButtonType, CV_ENUM_TOP_PLAYER_PANEL_BUTTON_TYPE)

// The diary, shop and settings buttons with their notification dots, and the panel's hide button. The hero,
// gold and crystal entries are only listed so the shop can lock them while a chest opens.
class TopPlayerButtons : public Engine::Component, public Installers::ISceneInjectable
{
public:
    struct Parts
    {
        std::map<TopPlayerPanelButtonType, Engine::Ref<Engine::Button>> Buttons;
        // Separate from Buttons, so a type may have a button without a dot.
        std::map<TopPlayerPanelButtonType, Engine::Ref<Engine::GameObject>> Notifications;
        Engine::Ref<Engine::Button> HidePanelButton;
    };

    // Has to come before the first enable: clicks are bound once, to the buttons present then, and
    // parts set later would stay unbound.
    void SetParts(Parts parts) { _parts = std::move(parts); }
    void Inject(Engine::Container& container) override;

    // Affects only the listed types, and those without a button are passed over. The dots are left
    // alone.
    void ChangeInteractable(const std::vector<TopPlayerPanelButtonType>& buttons, bool isInteractable);
    void SetPanelHideButtonVisible(bool isVisible);
    void OnPanelShow();

    Engine::Button* GetButton(TopPlayerPanelButtonType type) const;
    Engine::GameObject* Notification(TopPlayerPanelButtonType type) const;
    Engine::Button* HidePanelButton() const { return _parts.HidePanelButton.Get(); }

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void RefreshDiaryDot();
    void SetDot(TopPlayerPanelButtonType type, bool isShown);
    void OnHideClicked();

    Parts _parts;
    // Set by the first enable that finds the services injected, and not reset by OnDestroy.
    bool _isActivated = false;

    // The services are borrowed from the container and stay null until Inject.
    UIManager* _uiManager = nullptr;
    Engine::SignalBus* _signalBus = nullptr;
    GameLogic::Player::QuestManager* _questManager = nullptr;
    GameLogic::Player::PlayerProfile* _playerProfile = nullptr;
    const Engine::Prefs* _prefs = nullptr;
    Engine::SubscriptionSet _subscriptions;
};

} // namespace Cindervault::UI
