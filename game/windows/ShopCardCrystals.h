#pragma once

#include "engine/signals/ScopedSubscription.h"
#include "game/foundation/ModuleEnums.h"
#include "game/windows/ShopCardPack.h"

#include <string>

namespace Cindervault::Storages
{
class LocalizationConfigStorage;
}
namespace Cindervault::SaveLoadLogic
{
class SaveLoadManager;
}
namespace Cindervault::Utils::Modules
{
class PurchaseModule;
class IFloatingMessageService;
} // namespace Cindervault::Utils::Modules

namespace Cindervault::UI
{

// A crystal pack sold by the store for real money. What it grants is the store settings' amount (the one
// the store grants an order nobody waited for); its price is the store's own text once the store has
// answered. A paid pack is written to the profile at once, even while saving is switched off.
class ShopCardCrystals : public ShopCardPack
{
public:
    static constexpr const char* UnknownValue = "---";

    struct Offer
    {
        Utils::Modules::PurchaseProductType ProductType = Utils::Modules::PurchaseProductType::None;
    };

    void SetOffer(Offer offer, Parts parts)
    {
        _offer = offer;
        SetParts(std::move(parts));
    }
    const Offer& GetOffer() const { return _offer; }
    // Empty until the card is set up, and for a pack the store does not sell.
    const std::string& CrystalsValue() const { return _crystalsValue; }

    void Inject(Engine::Container& container) override;
    void OnBtnClick() override;
    void ConfirmPurchase();

protected:
    void SetUp() override;
    void OnDestroy() override;

private:
    void OnPurchaseModuleInitialized();

    Offer _offer;
    std::string _crystalsValue;
    Engine::ScopedSubscription _initializedSubscription;

    Utils::Modules::PurchaseModule* _purchaseModule = nullptr;
    Utils::Modules::IFloatingMessageService* _overlayManager = nullptr;
    Storages::LocalizationConfigStorage* _localization = nullptr;
    SaveLoadLogic::SaveLoadManager* _saveLoadManager = nullptr;
};

} // namespace Cindervault::UI
