#pragma once

#include "engine/scene/Ref.h"
#include "engine/signals/ScopedSubscription.h"
#include "engine/ui/Text.h"
#include "game/foundation/ModuleEnums.h"
#include "game/windows/ShopCardBase.h"

#include <string>

namespace Engine
{
class SignalBus;
class RectTransform;
} // namespace Engine
namespace Cindervault::Storages
{
class LocalizationConfigStorage;
}
namespace Cindervault::GameLogic::Player
{
class PlayerProfile;
}
namespace Cindervault::GameLogic::Effects
{
class EffectsManager;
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

// A crystal pack sold by the store for real money. Its price is the store's own text once the store has
// answered; a paid pack is written to the profile at once, even while saving is switched off.
class ShopCardCrystals : public ShopCardBase
{
public:
    static constexpr int ParticlesCount = 3;

    struct Offer
    {
        Utils::Modules::PurchaseProductType ProductType = Utils::Modules::PurchaseProductType::None;
        std::string CrystalsValue;
        float ParticleIntervalStep = 0.1f;
    };
    struct Parts
    {
        Engine::Ref<Engine::Text> PriceText;
        Engine::Ref<Engine::Text> ValueText;
        Engine::Ref<Engine::RectTransform> ParticleStartPos;
    };

    void SetOffer(Offer offer, Parts parts)
    {
        _offer = std::move(offer);
        _parts = std::move(parts);
    }
    const Offer& GetOffer() const { return _offer; }
    const Parts& GetParts() const { return _parts; }

    void Inject(Engine::Container& container) override;
    void OnBtnClick() override;
    void ConfirmPurchase();

protected:
    void SetUp() override;
    void OnDestroy() override;

private:
    void OnPurchaseModuleInitialized();

    Offer _offer;
    Parts _parts;
    Engine::ScopedSubscription _initializedSubscription;

    GameLogic::Player::PlayerProfile* _playerProfile = nullptr;
    GameLogic::Effects::EffectsManager* _effectsManager = nullptr;
    Engine::SignalBus* _signalBus = nullptr;
    Utils::Modules::PurchaseModule* _purchaseModule = nullptr;
    Utils::Modules::IFloatingMessageService* _overlayManager = nullptr;
    Storages::LocalizationConfigStorage* _localization = nullptr;
    SaveLoadLogic::SaveLoadManager* _saveLoadManager = nullptr;
};

} // namespace Cindervault::UI
