#include "game/windows/ShopCardGold.h"

#include "engine/di/Container.h"
#include "engine/signals/SignalBus.h"
#include "game/battle/effects/EffectsManager.h"
#include "game/foundation/signals/PlayerSignals.h"
#include "game/player/profile/PlayerProfile.h"
#include "game/ui/args/ShopWindowArgs.h"
#include "game/windows/ShopParticles.h"
#include "game/windows/ShopWindow.h"

namespace Cindervault::UI
{

void ShopCardGold::Inject(Engine::Container& container)
{
    _playerProfile = &container.Resolve<GameLogic::Player::PlayerProfile>();
    _signalBus = &container.Resolve<Engine::SignalBus>();
    // The coins are decoration: without the effects the counters still learn of the gold.
    _effectsManager = container.TryResolve<GameLogic::Effects::EffectsManager>();
}

void ShopCardGold::SetUp()
{
    if (_parts.PriceText)
        _parts.PriceText->SetText(std::to_string(_offer.CrystalsPrice));
    if (_parts.ValueText)
        _parts.ValueText->SetText(_offer.GoldValue);
}

void ShopCardGold::OnBtnClick()
{
    ShopWindow* shop = GetShopWindow();
    if (!shop || shop->IsChestOpening())
        return;
    if (!_playerProfile->IsEnoughCrystals(_offer.CrystalsPrice))
    {
        shop->ScrollToSection(ShopWindowScrollTarget::CrystalsSection);
        return;
    }
    _playerProfile->ChangeResource(GlobalEnums::ResourceType::Gold, _offer.GoldValue, false);
    _playerProfile->ChangeResource(GlobalEnums::ResourceType::Crystals,
                                   "-" + std::to_string(_offer.CrystalsPrice), true);
    ShopParticles::Fly(_effectsManager, _signalBus, GlobalEnums::ResourceType::Gold, _offer.GoldValue,
                       _parts.ParticleStartPos.Get(), Transform(),
                       GameLogic::Effects::AnimationTargetType::ShopGoldBar, ParticlesCount,
                       _offer.ParticleIntervalStep);
}

} // namespace Cindervault::UI
