#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UiEvent.h"
#include "game/battle/zones/DropZoneController.h"
#include "game/battle/zones/DropZoneHandTabSelector.h"
#include "game/battle/zones/IBottomCardsPanelTabController.h"
#include "game/hud/BottomCardsPanelTabButton.h"

#include <vector>

namespace Cindervault::UI
{

// One tab of the inventory strip: its header, the row of cards, the container's zone and the zone on the
// header that opens the tab under a dragged card.
struct BottomCardsPanelTab
{
    Engine::Ref<BottomCardsPanelTabButton> Button;
    Engine::Ref<Engine::GameObject> TabContent;
    Engine::Ref<GameLogic::DropZoneController> TabZoneController;
    Engine::Ref<GameLogic::DropZoneHandTabSelector> TabSelector;
};

// The tabs of the inventory strip and which one is open.
class BottomCardsPanelTabController : public Engine::Component,
                                      public GameLogic::IBottomCardsPanelTabController
{
public:
    void SetTabs(Engine::GameObject& tabsContainer, std::vector<BottomCardsPanelTab> tabs);

    void Initialize();
    void ShowTab(GlobalEnums::DropZoneType type);
    void HideAllTabs();
    void SelectTab(GlobalEnums::DropZoneType type);
    void SelectTab(const GameLogic::IBottomCardsPanelTabButton& tabButton) override;
    void SelectTab(int index);
    // Opens the first tab whose container takes the card kind, showing its header when it is hidden; the
    // open tab stays when it takes the kind already. False when no tab takes it.
    bool OpenTabFor(GlobalEnums::CardType cardType);
    void UpdateTab(GlobalEnums::DropZoneType zoneType) override;
    bool IsBottomPanelZone(GlobalEnums::DropZoneType zoneType) const override;
    GameLogic::DropZoneController* GetTabDropZoneControllerByType(GlobalEnums::DropZoneType type) const;
    std::vector<GlobalEnums::DropZoneType> GetTabsDropZoneTypes() const;
    GameLogic::DropZoneController* CurrentTabZoneController() const override;
    Engine::GameObject* CurrentTabContent() const;
    Engine::UiEvent<>& TabChanged() override { return OnTabChanged; }
    std::weak_ptr<const void> TabsLifetime() const override { return Object().LifetimeToken(); }

    const std::vector<BottomCardsPanelTab>& Tabs() const { return _tabs; }
    const BottomCardsPanelTab* CurrentTab() const { return _currentTab < 0 ? nullptr : &_tabs[_currentTab]; }

    Engine::UiEvent<> OnTabChanged;

private:
    void RebuildHeaders();

    Engine::Ref<Engine::GameObject> _tabsContainer;
    std::vector<BottomCardsPanelTab> _tabs;
    int _currentTab = -1;
};

} // namespace Cindervault::UI
