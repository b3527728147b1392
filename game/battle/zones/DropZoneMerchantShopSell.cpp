/*
 * Sells the card being dragged when it is let go here. The drop reads the price from the card's
 * badge, credits the profile, starts the flying icons and the sound, and finally has the manager
 * destroy the card. Profile, effects and audio are optional services, each checked for null, while
 * the signal bus is used without a check and so must be set before a drop.
 */
#include "game/battle/zones/DropZoneMerchantShopSell.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/signals/SignalBus.h"
#include "game/battle/cards/CardBase.h"
#include "game/battle/cards/CardPriceContainer.h"
#include "game/battle/effects/EffectsManager.h"
#include "game/battle/zones/DragAndDropManager.h"
#include "game/battle/zones/DraggableCardController.h"
#include "game/foundation/BalanceConverterExtensions.h"
#include "game/foundation/modules/AudioModule.h"
#include "game/foundation/signals/PlayerSignals.h"
#include "game/player/profile/PlayerProfile.h"

#include <algorithm>
#include <cmath>

namespace Cindervault::GameLogic
{

using GlobalEnums::ResourceType;
using Utils::BalanceConverterExtensions;

void DropZoneMerchantShopSell::Inject(Engine::Container& container)
{
    DropZoneController::Inject(container);
    _playerProfile = container.TryResolve<Player::PlayerProfile>();
    _effectsManager = container.TryResolve<Effects::EffectsManager>();
    _audioModule = container.TryResolve<Utils::Modules::AudioModule>();
}

void DropZoneMerchantShopSell::OnDrop(Engine::PointerEventData& /*eventData*/)
{
    if (!Manager || !Manager->IsDraggingNow() || !IsDraggedCardSupported())
        return;
    Cards::CardBase* card = CardOf(Manager->CurrentDraggedCard());
    Cards::CardPriceContainer* badge = card ? card->GetCardPriceContainer() : nullptr;
    // A card without a readable price is refused: it goes back to its zone and nothing is credited, rather
    // than being taken for nothing, crediting a garbled amount or lying on the counter.
    const auto [resource, amount] =
        badge ? badge->GetPrice() : std::pair<ResourceType, std::string>{ResourceType::None, ""};
    // A card with no badge arrives here as None and is refused before its empty amount is
    // examined.
    if (resource == ResourceType::None || !BalanceConverterExtensions::IsReadable(amount))
    {
        Engine::Log::Warning("[DropZoneMerchantShopSell] A card without a valid price was refused: {0} {1}",
                             GlobalEnums::ToString(resource), amount);
        Manager->DropCardToInitialDropZone();
        return;
    }

    const Effects::AnimationTargetType target = resource == ResourceType::Gold
                                                    ? Effects::AnimationTargetType::GoldBar
                                                    : Effects::AnimationTargetType::CrystalsBar;
    const double value = BalanceConverterExtensions::GetNumberIncludingPrefix(amount);
    // Sets only how many icons fly; the credit uses the full amount string. The fraction is cut
    // and the result held between 0 and MaxParticles: 3.7 gives 3, 250 gives 10, and a negative
    // value gives 0.
    const int count = static_cast<int>(std::min<double>(MaxParticles, std::max(0.0, std::trunc(value))));

    if (_playerProfile)
        _playerProfile->ChangeResource(resource, amount, false);
    if (_effectsManager)
    {
        // The callback holds the bus pointer and its own copies of resource and amount, not the
        // zone, so it does not depend on this object when it runs. Without an effects manager the
        // same signal is fired at once.
        Engine::SignalBus* bus = SignalBus;
        _effectsManager->ShowFlyingParticleToTarget(
            resource, count, card->Transform().WorldPosition(), target, 0, {},
            [bus, resource = resource, amount = amount]
            { bus->Fire(GameEvents::ResourceChangedSignal(resource, amount, true)); });
    }
    else
        SignalBus->Fire(GameEvents::ResourceChangedSignal(resource, amount, true));
    if (_audioModule)
        _audioModule->Play(Utils::Modules::AudioTypeSound::Sell);
    // Kept last, because the particles above still read the card's world position.
    Manager->DropCardWithDestroy(GlobalEnums::DropZoneType::None, GlobalEnums::DropZoneType::None);
}

} // namespace Cindervault::GameLogic
