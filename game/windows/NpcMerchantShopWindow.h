#pragma once

#include "engine/scene/Ref.h"
#include "engine/signals/ScopedSubscription.h"
#include "engine/ui/Button.h"
#include "game/ui/UIWindowWithArgs.h"
#include "game/ui/args/NpcMerchantShopWindowArgs.h"

#include <vector>

namespace Engine
{
class SignalBus;
}

namespace Cindervault::Storages
{
class NpcShopConfigStorage;
}
namespace Cindervault::GameLogic
{
class IRoomPassage;
}

namespace Cindervault::UI
{

class UIManager;
class MerchantShopWindowTabController;

// A merchant's shop: the buy tab with the merchant's offers and the sell tab with the counter the player
// drops cards on, beside the inventory and the hero's strip. Leaving passes the merchant's room.
class NpcMerchantShopWindow : public UIWindowWithArgs<NpcMerchantShopWindowArgs>
{
public:
    struct Parts
    {
        Engine::Ref<Engine::Button> CloseButton;
        Engine::Ref<MerchantShopWindowTabController> TabController;
    };

    void SetParts(Parts parts);
    const Parts& GetParts() const { return _parts; }
    void Inject(Engine::Container& container) override;

    Engine::Task<void> OnCloseBtnClick();
    Engine::Task<void> Hide() override;

protected:
    Engine::Task<void> ShowWith(const NpcMerchantShopWindowArgs& args) override;
    void ReportWrongArgs(const IUIWindowArgs* args) const override;

private:
    Parts _parts;
    bool _isClosing = false;
    // The inventory kept above the dimmed screen while the window is up.
    std::vector<Engine::ScopedSubscription> _inventoryOrder;

    Storages::NpcShopConfigStorage* _shopConfigStorage = nullptr;
    UIManager* _uiManager = nullptr;
    GameLogic::IRoomPassage* _roomsManager = nullptr;
    Engine::SignalBus* _signalBus = nullptr;
};

} // namespace Cindervault::UI
