#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/signals/ScopedSubscription.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/foundation/injection/ISceneInjectable.h"

#include <functional>

namespace Engine
{
class SignalBus;
}
namespace Cindervault::GameEvents
{
class CardChangedZoneSignal;
}

namespace Cindervault::UI
{

// One tab of the merchant's window: its button with selected and unselected looks and its page, which
// fades in when chosen and fades out and switches off when left. While the window is open the tab hears
// the cards that change zones.
class MerchantShopWindowTab : public Engine::Component, public Installers::ISceneInjectable
{
public:
    struct TabParts
    {
        Engine::Ref<Engine::Button> TabButton;
        Engine::Ref<Engine::GameObject> ActiveContainer;
        Engine::Ref<Engine::GameObject> DisabledContainer;
        Engine::Ref<Engine::RectTransform> SelectorAnchor;
        Engine::Ref<Engine::GameObject> TabContent;
        Engine::Ref<Engine::CanvasGroup> FadeGroup;
        float TabFadeAnimDuration = 0.15f;
    };

    void SetTabParts(TabParts parts);
    const TabParts& GetTabParts() const { return _tabParts; }
    void Inject(Engine::Container& container) override;

    void Initialize(std::function<void()> onTabClick) { _onTabClick = std::move(onTabClick); }
    virtual void ChangeState(bool isActive);
    Engine::Vec2 SelectorPosition() const;
    bool IsPageActive() const { return _tabParts.TabContent && _tabParts.TabContent->ActiveSelf(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnCardChangedZone(const GameEvents::CardChangedZoneSignal&) {}

    Engine::SignalBus* _signalBus = nullptr;

private:
    void OnTabButtonClick();

    TabParts _tabParts;
    std::function<void()> _onTabClick;
    Engine::Tween _tabFadeAnim;
    Engine::ScopedSubscription _zoneSubscription;
};

} // namespace Cindervault::UI
