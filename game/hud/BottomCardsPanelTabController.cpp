/*
 * Keeps at most one tab of the strip open and tells listeners when that changes. Tabs are found by
 * zone type, by header or by index, and each of these routes ends in the index version of
 * SelectTab, the one place that opens a row. Header visibility is separate from the open tab:
 * ShowTab and HideAllTabs decide which headers can be seen. SetTabs has to come before Initialize,
 * which walks the list it stores.
 */
#include "game/hud/BottomCardsPanelTabController.h"

#include "engine/ui/LayoutRebuilder.h"

namespace Cindervault::UI
{

using GlobalEnums::DropZoneType;

void BottomCardsPanelTabController::SetTabs(Engine::GameObject& tabsContainer,
                                            std::vector<BottomCardsPanelTab> tabs)
{
    _tabsContainer = &tabsContainer;
    _tabs = std::move(tabs);
}

void BottomCardsPanelTabController::Initialize()
{
    for (auto& tab : _tabs)
    {
        // The header takes its container from the zone, so a tab without a zone leaves its header
        // uninitialized.
        if (tab.Button && tab.TabZoneController)
            tab.Button->Initialize(*this, tab.TabZoneController->DropZoneType());
        if (tab.TabSelector)
            tab.TabSelector->Initialize();
        if (tab.TabContent)
            tab.TabContent->SetActive(false);
    }
}

void BottomCardsPanelTabController::RebuildHeaders()
{
    if (auto* container = _tabsContainer.Get())
        Engine::LayoutRebuilder::ForceRebuildImmediate(container->Transform());
}

// Reveals the header only; the row stays closed until SelectTab.
void BottomCardsPanelTabController::ShowTab(DropZoneType type)
{
    for (auto& tab : _tabs)
        if (tab.TabZoneController && tab.TabZoneController->DropZoneType() == type)
        {
            if (tab.Button)
                tab.Button->Object().SetActive(true);
            return;
        }
}

void BottomCardsPanelTabController::HideAllTabs()
{
    for (auto& tab : _tabs)
    {
        if (tab.TabContent)
            tab.TabContent->SetActive(false);
        if (tab.Button)
            tab.Button->Object().SetActive(false);
    }
    // With no tab current, the next SelectTab runs in full even for the tab that was open before.
    _currentTab = -1;
    RebuildHeaders();
}

// A type without a tab changes nothing, unlike an index out of range, which falls back to the
// first tab.
void BottomCardsPanelTabController::SelectTab(DropZoneType type)
{
    for (std::size_t i = 0; i < _tabs.size(); ++i)
        if (_tabs[i].TabZoneController && _tabs[i].TabZoneController->DropZoneType() == type)
        {
            SelectTab(static_cast<int>(i));
            return;
        }
}

void BottomCardsPanelTabController::SelectTab(const GameLogic::IBottomCardsPanelTabButton& tabButton)
{
    for (std::size_t i = 0; i < _tabs.size(); ++i)
        if (_tabs[i].Button.Get() == &tabButton)
        {
            SelectTab(static_cast<int>(i));
            return;
        }
}

void BottomCardsPanelTabController::SelectTab(int index)
{
    if (_tabs.empty())
        return;
    // With three tabs, an index of 5 or -1 opens tab 0.
    if (index < 0 || index >= static_cast<int>(_tabs.size()))
        index = 0;
    // Reselecting the open tab neither rebuilds the layout nor fires OnTabChanged.
    if (index == _currentTab)
        return;
    // All tabs are closed before one is opened, so two rows are not active together; the panel
    // measures whichever row is active.
    for (auto& tab : _tabs)
    {
        if (tab.TabContent)
            tab.TabContent->SetActive(false);
        if (tab.Button)
            tab.Button->ChangeButtonState(false);
    }
    _currentTab = index;
    auto& tab = _tabs[static_cast<std::size_t>(index)];
    if (tab.TabContent)
        tab.TabContent->SetActive(true);
    if (tab.Button)
        tab.Button->ChangeButtonState(true);
    RebuildHeaders();
    // Fired last, because the panel's listener asks for the current zone and lays out the open
    // row.
    OnTabChanged.Invoke();
}

bool BottomCardsPanelTabController::OpenTabFor(GlobalEnums::CardType cardType)
{
    auto takes = [cardType](const BottomCardsPanelTab& tab)
    { return tab.TabZoneController && tab.TabZoneController->IsCardSupported(cardType); };
    if (const BottomCardsPanelTab* current = CurrentTab(); current && takes(*current))
        return true;
    // A shown header first: the tabs the strip was asked for keep their place.
    int hidden = -1;
    // Tabs are tried in order. If tabs 0 and 2 both take the card, tab 0 is hidden and tab 2 is
    // shown, tab 2 opens; if both are hidden, tab 0 was noted first and is revealed.
    for (std::size_t i = 0; i < _tabs.size(); ++i)
    {
        if (!takes(_tabs[i]))
            continue;
        if (_tabs[i].Button && _tabs[i].Button->Object().ActiveSelf())
        {
            SelectTab(static_cast<int>(i));
            return true;
        }
        if (hidden < 0)
            hidden = static_cast<int>(i);
    }
    if (hidden < 0)
        return false;
    if (auto* button = _tabs[static_cast<std::size_t>(hidden)].Button.Get())
        button->Object().SetActive(true);
    SelectTab(hidden);
    RebuildHeaders();
    return true;
}

void BottomCardsPanelTabController::UpdateTab(DropZoneType zoneType)
{
    for (auto& tab : _tabs)
        if (tab.TabZoneController && tab.TabZoneController->DropZoneType() == zoneType && tab.Button)
        {
            tab.Button->UpdateCardsCount();
            return;
        }
}

// A zone belongs to the strip when one of the tabs holds its controller; the panel uses this to
// ignore moves elsewhere.
bool BottomCardsPanelTabController::IsBottomPanelZone(DropZoneType zoneType) const
{
    return GetTabDropZoneControllerByType(zoneType) != nullptr;
}

GameLogic::DropZoneController*
BottomCardsPanelTabController::GetTabDropZoneControllerByType(DropZoneType type) const
{
    for (const auto& tab : _tabs)
        if (tab.TabZoneController && tab.TabZoneController->DropZoneType() == type)
            return tab.TabZoneController.Get();
    return nullptr;
}

// The types come in tab order, so the first entry is the tab the panel opens after its initial
// fill.
std::vector<DropZoneType> BottomCardsPanelTabController::GetTabsDropZoneTypes() const
{
    std::vector<DropZoneType> types;
    for (const auto& tab : _tabs)
        if (tab.TabZoneController)
            types.push_back(tab.TabZoneController->DropZoneType());
    return types;
}

// Null when no tab is open, and also when the open tab has no zone.
GameLogic::DropZoneController* BottomCardsPanelTabController::CurrentTabZoneController() const
{
    const auto* tab = CurrentTab();
    return tab ? tab->TabZoneController.Get() : nullptr;
}

Engine::GameObject* BottomCardsPanelTabController::CurrentTabContent() const
{
    const auto* tab = CurrentTab();
    return tab ? tab->TabContent.Get() : nullptr;
}

} // namespace Cindervault::UI
