#include "game/windows/ShopCardCrystals.h"

#include "engine/di/Container.h"
#include "engine/signals/SignalBus.h"
#include "game/battle/effects/EffectsManager.h"
#include "game/data/LocalizationConfigStorage.h"
#include "game/foundation/modules/IFloatingMessageService.h"
#include "game/foundation/modules/PurchaseModule.h"
#include "game/foundation/signals/ServiceSignals.h"
#include "game/player/profile/PlayerProfile.h"
#include "game/player/saveload/SaveLoadManager.h"
#include "game/windows/ShopParticles.h"
#include "game/windows/ShopWindow.h"

namespace Cindervault::UI
{

void ShopCardCrystals::Inject(Engine::Container& container)
{
    _playerProfile = &container.Resolve<GameLogic::Player::PlayerProfile>();
    _signalBus = &container.Resolve<Engine::SignalBus>();
    // Without the store the packs keep "---" and a tap is answered as a failed purchase.
    _purchaseModule = container.TryResolve<Utils::Modules::PurchaseModule>();
    _overlayManager = &container.Resolve<Utils::Modules::IFloatingMessageService>();
    _localization = &container.Resolve<Storages::LocalizationConfigStorage>();
    _saveLoadManager = &container.Resolve<SaveLoadLogic::SaveLoadManager>();
    _effectsManager = container.TryResolve<GameLogic::Effects::EffectsManager>();
}

void ShopCardCrystals::SetUp()
{
    if (_parts.ValueText)
        _parts.ValueText->SetText(_offer.CrystalsValue);
    if (!_purchaseModule)
        return;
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
    _initializedSubscription.Reset();
}

void ShopCardCrystals::OnPurchaseModuleInitialized()
{
    _initializedSubscription.Reset();
    if (_parts.PriceText)
        _parts.PriceText->SetText(_purchaseModule->GetProductPrice(_offer.ProductType));
}

void ShopCardCrystals::OnBtnClick()
{
    ShopWindow* shop = GetShopWindow();
    if (!shop || shop->IsChestOpening())
        return;
    if (!_purchaseModule)
    {
        _overlayManager->ShowFloatingMessage(_localization->GetText("floating_message_something_went_wrong"));
        return;
    }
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
    _playerProfile->ChangeResource(GlobalEnums::ResourceType::Crystals, _offer.CrystalsValue, false);
    ShopParticles::Fly(_effectsManager, _signalBus, GlobalEnums::ResourceType::Crystals, _offer.CrystalsValue,
                       _parts.ParticleStartPos.Get(), Transform(),
                       GameLogic::Effects::AnimationTargetType::ShopCrystalsBar, ParticlesCount,
                       _offer.ParticleIntervalStep);
    // Real money was paid: the crystals reach the file even while saving is switched off.
    _saveLoadManager->SavePlayer(true);
}

} // namespace Cindervault::UI
