#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "game/battle/effects/AnimationTargetType.h"
#include "game/foundation/GlobalEnums.h"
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

// A pack of one resource on the shop's list (gold for crystals, crystals for money): the labels of its
// price and of what it grants, and the icons that fly from it to the shop's own counter once it is paid.
class ShopCardPack : public ShopCardBase
{
public:
    static constexpr int ParticlesCount = 3;

    struct Parts
    {
        Engine::Ref<Engine::Text> PriceText;
        Engine::Ref<Engine::Text> ValueText;
        Engine::Ref<Engine::RectTransform> ParticleStartPos;
        // Seconds between the flying icons.
        float ParticleIntervalStep = 0.1f;
    };

    const Parts& GetParts() const { return _parts; }
    void Inject(Engine::Container& container) override;

protected:
    void SetParts(Parts parts) { _parts = std::move(parts); }
    void SetLabel(Engine::Ref<Engine::Text>& label, const std::string& text);
    // The counters hear of the gain when the first icon lands (at once without effects to fly them).
    void FlyParticles(GlobalEnums::ResourceType resource, const std::string& amount,
                      GameLogic::Effects::AnimationTargetType target);

    Parts _parts;
    GameLogic::Player::PlayerProfile* _playerProfile = nullptr;
    Engine::SignalBus* _signalBus = nullptr;

private:
    GameLogic::Effects::EffectsManager* _effectsManager = nullptr;
};

} // namespace Cindervault::UI
