/*
 * Runs a merchant's shop window from opening to leaving. ShowWith fills the tabs for one seller,
 * brings in the window together with two panels, and then holds subscriptions that keep the
 * inventory on top; Hide drops them. Closing goes through the UI manager and afterwards asks for
 * the room's arrows. Inject and SetParts must both come before the first show.
 */
#include "game/windows/NpcMerchantShopWindow.h"

#include "engine/async/Scheduler.h"
#include "engine/async/WhenAll.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/signals/SignalBus.h"
#include "game/battle/IRoomPassage.h"
#include "game/data/NpcShopConfigStorage.h"
#include "game/foundation/signals/CardSignals.h"
#include "game/ui/ClickBinding.h"
#include "game/ui/UIManager.h"
#include "game/windows/MerchantShopWindowTabController.h"
#include "game/windows/PanelOrder.h"

namespace Cindervault::UI
{

using GlobalEnums::PanelType;

void NpcMerchantShopWindow::SetParts(Parts parts)
{
    _parts = std::move(parts);
    BindClick(_parts.CloseButton.Get(), *this, &NpcMerchantShopWindow::OnCloseBtnClick);
}

void NpcMerchantShopWindow::Inject(Engine::Container& container)
{
    _shopConfigStorage = &container.Resolve<Storages::NpcShopConfigStorage>();
    _uiManager = &container.Resolve<UIManager>();
    _signalBus = &container.Resolve<Engine::SignalBus>();
    _roomsManager = container.TryResolve<GameLogic::IRoomPassage>();
}

void NpcMerchantShopWindow::ReportWrongArgs(const IUIWindowArgs*) const
{
    Engine::Log::Error("Wrong NpcMerchantShopWindowArgs!");
}

Engine::Task<void> NpcMerchantShopWindow::ShowWith(const NpcMerchantShopWindowArgs& args)
{
    _isClosing = false;
    // The window may be destroyed during either wait below, so its members are touched again only
    // once this reference has been checked.
    Engine::Ref<NpcMerchantShopWindow> self(this);
    if (_parts.TabController)
        co_await _parts.TabController->Initialize(_shopConfigStorage->GetShopConfigsById(args.SellerId()));
    if (!self)
        co_return;
    std::vector<Engine::Task<void>> shows;
    shows.push_back(_uiManager->ShowPanel(PanelType::BottomCardsPanel));
    shows.push_back(_uiManager->ShowPanel(PanelType::TopPlayerPanel));
    shows.push_back(ShowBase());
    co_await Engine::WhenAll(std::move(shows));
    // The bought cards are dragged into the inventory, so it lies above the merchant's dimmed screen.
    if (!self)
        co_return;
    _inventoryOrder = PanelOrder::KeepAbove(*_signalBus, *_uiManager, PanelType::BottomCardsPanel, *this);
}

Engine::Task<void> NpcMerchantShopWindow::Hide()
{
    // Dropped before the base hide, so signals fired while the window leaves no longer move the
    // inventory.
    _inventoryOrder.clear();
    co_await UIWindowWithArgs<NpcMerchantShopWindowArgs>::Hide();
}

Engine::Task<void> NpcMerchantShopWindow::OnCloseBtnClick()
{
    // Ignores repeated clicks until the next ShowWith clears the flag, and lets the tab controller
    // refuse to close.
    if (_isClosing || (_parts.TabController && !_parts.TabController->CanCloseWindow()))
        co_return;
    _isClosing = true;
    _signalBus->Fire(GameEvents::ShowCardPriceSignal(false, 1.0f));
    // Copied first because the window may be gone after the wait; null when the container has no
    // room passage.
    GameLogic::IRoomPassage* rooms = _roomsManager;
    co_await _uiManager->HideActiveWindow();
    if (rooms)
        Engine::Forget(rooms->ShowArrows(true, false));
}

} // namespace Cindervault::UI
