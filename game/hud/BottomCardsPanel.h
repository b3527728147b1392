#pragma once

#include "engine/scene/Ref.h"
#include "engine/signals/SubscriptionSet.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "game/battle/zones/DropZoneHandScroller.h"
#include "game/hud/BottomCardsPanelTabController.h"
#include "game/ui/UIPanel.h"

#include <map>
#include <set>
#include <vector>

namespace Engine
{
class SignalBus;
}

namespace Cindervault::GameLogic::Cards
{
class CardsPoolManager;
}

namespace Cindervault::GameLogic::Player
{
class PlayerCards;
}

namespace Cindervault::UI
{

class UIManager;

// The inventory strip: one tab per container (backpack, pouch, memories), each a scrollable row of the
// container's cards living in its drop zone. It fills the zones from the saved inventory once, keeps the
// saved inventory in step with what the player drags, and rebuilds a zone from the saved container when the
// game takes a card out of it.
class BottomCardsPanel : public UIPanel
{
public:
    struct Parts
    {
        Engine::Ref<BottomCardsPanelTabController> TabController;
        Engine::Ref<Engine::Button> HidePanelButton;
        Engine::Ref<Engine::ScrollRect> ScrollRect;
        Engine::Ref<Engine::Slider> Slider;
        std::vector<Engine::Ref<GameLogic::DropZoneHandScroller>> Scrolls;
    };

    void SetParts(Parts parts, int scrollerActiveCardsCount = 3)
    {
        _parts = std::move(parts);
        _scrollerActiveCardsCount = scrollerActiveCardsCount;
    }
    void Inject(Engine::Container& container) override;

    Engine::Task<void> Initialize() override;
    Engine::Task<void> Show(UIWindowArgsPtr args) override;
    Engine::Task<void> Hide() override;
    Engine::Task<void> HideSilent() override;
    void SetPanelHideButtonVisible(bool isVisible);
    // A loot card dealt while the strip is up: the tab that takes it opens (the memory store included,
    // which the strip does not show by default).
    void OfferTabFor(GlobalEnums::CardType cardType);
    void UpdateScrollValue(bool isCachedValue);

    const Parts& GetParts() const { return _parts; }
    bool IsInitialized() const { return _isInitialized; }
    float RememberedSliderValue(GlobalEnums::DropZoneType type) const;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Activate();
    Engine::Task<void> RestoreScrollNextFrame();
    void OnTabChanged();
    void OnHideClicked();
    Engine::Task<void> OnCardChangedZone(GlobalEnums::DropZoneType from, GlobalEnums::DropZoneType to);
    Engine::Task<void> OnCardForceRemoved(GlobalEnums::DropZoneType zone);
    Engine::Task<void> RebuildZone(GlobalEnums::DropZoneType zone);
    void OnMaxCardsChanged(GlobalEnums::DropZoneType zone);
    Engine::Task<bool> FillZone(GameLogic::DropZoneController& zone, GlobalEnums::DropZoneType type,
                                const std::function<bool()>& isStale);
    void RebuildContent();

    Parts _parts;
    int _scrollerActiveCardsCount = 3;
    Engine::Ref<GameLogic::DropZoneController> _currentDropZoneController;
    bool _isInitialized = false;
    bool _isActivated = false;
    std::map<GlobalEnums::DropZoneType, float> _sliderValues{{GlobalEnums::DropZoneType::Backpack, 0.5f},
                                                             {GlobalEnums::DropZoneType::Pouch, 0.5f},
                                                             {GlobalEnums::DropZoneType::Memory, 0.5f}};
    // Per zone: how many rebuilds were asked for, and whether one is running; the running one starts over
    // until it has built the latest saved state.
    std::map<GlobalEnums::DropZoneType, int> _rebuildRequests;
    std::map<GlobalEnums::DropZoneType, bool> _isRebuilding;
    // Tabs whose row lacks saved cards it could not show; they are never saved from.
    std::set<GlobalEnums::DropZoneType> _incompleteTabs;

    Engine::SignalBus* _signalBus = nullptr;
    GameLogic::Cards::CardsPoolManager* _cardsPoolManager = nullptr;
    GameLogic::Player::PlayerCards* _playerCards = nullptr;
    UIManager* _uiManager = nullptr;
    Engine::SubscriptionSet _subscriptions;
    Engine::SubscriptionSet _activeSubscriptions;
};

} // namespace Cindervault::UI
