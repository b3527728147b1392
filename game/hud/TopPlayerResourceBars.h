#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/signals/SubscriptionSet.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/foundation/injection/ISceneInjectable.h"
#include "game/ui/args/ShopWindowArgs.h"

#include <string>

namespace Engine
{
class SignalBus;
}

namespace Cindervault::GameLogic::Player
{
class PlayerProfile;
}

namespace Cindervault::UI
{

class UIManager;

// The gold and crystal counters. A change shown animated counts up or down to the new amount; gold counts in
// the new amount's unit (the old amount converted into it), so every number on the way is in one unit and
// the count ends exactly on the new amount's text.
class TopPlayerResourceBars : public Engine::Component, public Installers::ISceneInjectable
{
public:
    struct Parts
    {
        Engine::Ref<Engine::Text> GoldText;
        Engine::Ref<Engine::Text> CrystalsText;
        Engine::Ref<Engine::Button> GoldPlusButton;     // optional
        Engine::Ref<Engine::Button> CrystalsPlusButton; // optional
    };

    void SetParts(Parts parts) { _parts = std::move(parts); }
    void SetAnimDuration(float seconds) { _animDuration = seconds; }
    void Inject(Engine::Container& container) override;

    void UpdateGold(bool isAnimated);
    void UpdateCrystals(bool isAnimated);
    const Parts& GetParts() const { return _parts; }
    Engine::Text* GoldText() const { return _parts.GoldText.Get(); }
    Engine::Text* CrystalsText() const { return _parts.CrystalsText.Get(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OpenShop(ShopWindowScrollTarget scrollTarget);

    Parts _parts;
    float _animDuration = 0.5f;
    Engine::TweenHandle _goldAnimation;
    Engine::TweenHandle _crystalsAnimation;
    // The whole amount last shown (with its suffix), so a change of unit can convert it.
    std::string _previousGoldAmount = "0";
    int _previousCrystalsAmount = 0;
    bool _isStarted = false;

    Engine::SignalBus* _signalBus = nullptr;
    GameLogic::Player::PlayerProfile* _playerProfile = nullptr;
    UIManager* _uiManager = nullptr;
    Engine::SubscriptionSet _subscriptions;
};

} // namespace Cindervault::UI
