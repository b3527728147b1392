/*
 * Holds what the gold and crystal packs share: the profile, the signal bus and the icons that fly
 * to a counter after a purchase. A derived card that overrides Inject must call this one first.
 */
#include "game/windows/ShopCardPack.h"

#include "engine/di/Container.h"
#include "engine/signals/SignalBus.h"
#include "game/battle/effects/EffectsManager.h"
#include "game/player/profile/PlayerProfile.h"
#include "game/windows/ShopParticles.h"

namespace Cindervault::UI
{

void ShopCardPack::Inject(Engine::Container& container)
{
    _playerProfile = &container.Resolve<GameLogic::Player::PlayerProfile>();
    _signalBus = &container.Resolve<Engine::SignalBus>();
    // The icons are decoration: without the effects the counters still learn of the gain.
    _effectsManager = container.TryResolve<GameLogic::Effects::EffectsManager>();
}

void ShopCardPack::SetLabel(Engine::Ref<Engine::Text>& label, const std::string& text)
{
    // A card built without this label is simply left as it is.
    if (label)
        label->SetText(text);
}

void ShopCardPack::FlyParticles(GlobalEnums::ResourceType resource, const std::string& amount,
                                GameLogic::Effects::AnimationTargetType target)
{
    // The icons start from the card's own start position part, and the card's transform is passed
    // along with it. The bus goes too, so that the counters can be told of the amount.
    ShopParticles::Fly(_effectsManager, _signalBus, resource, amount, _parts.ParticleStartPos.Get(),
                       Transform(), target, ParticlesCount, _parts.ParticleIntervalStep);
}

} // namespace Cindervault::UI
