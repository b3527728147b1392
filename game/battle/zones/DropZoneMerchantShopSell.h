#pragma once

#include "game/battle/zones/DropZoneController.h"

namespace Cindervault::GameLogic::Player
{
class PlayerProfile;
}

namespace Cindervault::GameLogic::Effects
{
class EffectsManager;
}

namespace Cindervault::Utils::Modules
{
class AudioModule;
}

namespace Cindervault::GameLogic
{

// The merchant's counter: a card dropped here is sold for the price on its badge, credited at once, with
// coins flying to the resource bar.
class DropZoneMerchantShopSell : public DropZoneController
{
public:
    using DropZoneController::DropZoneController;

    void Inject(Engine::Container& container) override;
    void OnDrop(Engine::PointerEventData& eventData) override;

    // The most icons one sale flies.
    static constexpr int MaxParticles = 10;

private:
    Player::PlayerProfile* _playerProfile = nullptr;
    Effects::EffectsManager* _effectsManager = nullptr;
    Utils::Modules::AudioModule* _audioModule = nullptr;
};

} // namespace Cindervault::GameLogic
