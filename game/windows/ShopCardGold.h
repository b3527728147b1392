#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "game/windows/ShopCardBase.h"

#include <string>

namespace Engine
{
class SignalBus;
class RectTransform;
} // namespace Engine
namespace Cindervault::GameLogic::Player
{
class PlayerProfile;
}
namespace Cindervault::GameLogic::Effects
{
class EffectsManager;
}

namespace Cindervault::UI
{

// A pack of gold for crystals. The gold is the player's at once; the counters learn of it when the first
// of three flying coins reaches the shop's gold bar.
class ShopCardGold : public ShopCardBase
{
public:
    static constexpr int ParticlesCount = 3;

    struct Offer
    {
        int CrystalsPrice = 0;
        std::string GoldValue;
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

protected:
    void SetUp() override;

private:
    Offer _offer;
    Parts _parts;

    GameLogic::Player::PlayerProfile* _playerProfile = nullptr;
    GameLogic::Effects::EffectsManager* _effectsManager = nullptr;
    Engine::SignalBus* _signalBus = nullptr;
};

} // namespace Cindervault::UI
