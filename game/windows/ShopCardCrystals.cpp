/*
 * Sells a crystal pack through the store and grants it when the store confirms. SetUp takes the
 * amount from the purchase module and fills in the price, either at once or when the module
 * signals that it is ready. A tap starts the purchase, and its callback leads to ConfirmPurchase
 * or to a failure message. The amount found in SetUp is kept as text and is the one later granted.
 */
#include "game/windows/ShopCardCrystals.h"

#include "engine/di/Container.h"
#include "engine/signals/SignalBus.h"
#include "game/data/LocalizationConfigStorage.h"
#include "game/foundation/modules/IFloatingMessageService.h"
#include "game/foundation/modules/PurchaseModule.h"
#include "game/foundation/signals/ServiceSignals.h"
#include "game/player/profile/PlayerProfile.h"
#include "game/player/saveload/SaveLoadManager.h"
#include "game/windows/ShopWindow.h"

namespace Cindervault::UI
{

void ShopCardCrystals::Inject(Engine::Container& container)
{
    // The base stores the profile and the signal bus, which SetUp and ConfirmPurchase use without
    // a test.
    ShopCardPack::Inject(container);
    // Without the store the packs keep "---" and a tap is answered as a failed purchase.
    _purchaseModule = container.TryResolve<Utils::Modules::PurchaseModule>();
    _overlayManager = &container.Resolve<Utils::Modules::IFloatingMessageService>();
    _localization = &container.Resolve<Storages::LocalizationConfigStorage>();
    _saveLoadManager = &container.Resolve<SaveLoadLogic::SaveLoadManager>();
}

void ShopCardCrystals::SetUp()
{
    // An amount of 500 is kept and shown as "500". With 0, or with no store, the kept text is
    // empty and the label shows "---"; OnBtnClick relies on that empty text to refuse the
    // purchase.
    const int crystals = _purchaseModule ? _purchaseModule->GetProductCrystals(_offer.ProductType) : 0;
    _crystalsValue = crystals > 0 ? std::to_string(crystals) : std::string();
    SetLabel(_parts.ValueText, _crystalsValue.empty() ? std::string(UnknownValue) : _crystalsValue);
    if (!_purchaseModule)
        return;
    // A module that is already initialized is asked directly, since its signal may have been sent
    // before this card existed.
    if (_purchaseModule->IsInitialized())
    {
        OnPurchaseModuleInitialized();
        return;
    }
    // The template's text stays until the store has answered once.
    _initializedSubscription = _signalBus->SubscribeScoped<GameEvents::PurchaseModuleInitializedSignal>(
        [this] { OnPurchaseModuleInitialized(); });
}

void ShopCardCrystals::OnDestroy()
{
    // The handler captures the bare card pointer, so the subscription must end before the card
    // does.
    _initializedSubscription.Reset();
}

void ShopCardCrystals::OnPurchaseModuleInitialized()
{
    _initializedSubscription.Reset();
    SetLabel(_parts.PriceText, _purchaseModule->GetProductPrice(_offer.ProductType));
}

void ShopCardCrystals::OnBtnClick()
{
    ShopWindow* shop = GetShopWindow();
    if (!shop || shop->IsChestOpening())
        return;
    if (!_purchaseModule || _crystalsValue.empty())
    {
        _overlayManager->ShowFloatingMessage(_localization->GetText("floating_message_something_went_wrong"));
        return;
    }
    // The store may answer after the shop has been closed and the card destroyed; the Ref then
    // reads as null and the callback returns.
    Engine::Ref<ShopCardCrystals> self(this);
    _purchaseModule->BuyProduct(
        _offer.ProductType,
        [self](bool isSuccess)
        {
            if (!self)
                return;
            if (isSuccess)
                self->ConfirmPurchase();
            else
                self->_overlayManager->ShowFloatingMessage(
                    self->_localization->GetText("floating_message_something_went_wrong"));
        });
}

void ShopCardCrystals::ConfirmPurchase()
{
    // The balance grows before the icons fly, so the crystals do not depend on the animation. The
    // counters learn of the gain through the flight, hence the false here.
    _playerProfile->ChangeResource(GlobalEnums::ResourceType::Crystals, _crystalsValue, false);
    FlyParticles(GlobalEnums::ResourceType::Crystals, _crystalsValue,
                 GameLogic::Effects::AnimationTargetType::ShopCrystalsBar);
    // Real money was paid: the crystals reach the file even while saving is switched off.
    _saveLoadManager->SavePlayer(true);
}

} // namespace Cindervault::UI
