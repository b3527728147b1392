#pragma once

#include "engine/signals/ScopedSubscription.h"
#include "game/battle/cards/CardBase.h"

#include <map>
#include <string>
#include <vector>

namespace Cindervault::Libraries
{
class ResourceCardImagesLibrary;
}

namespace Cindervault::GameLogic::Effects
{
class EffectsManager;
}

namespace Cindervault::GameLogic::Player
{
class PlayerProfile;
class PlayerPerksManager;
} // namespace Cindervault::GameLogic::Player

namespace Cindervault::GameLogic::Cards
{

class CardsPoolManager;

// Gold, crystals or experience dealt as loot or offered by a merchant: a tap credits it at once and sends
// coins flying to the resource's bar.
class CardResource : public CardBase
{
public:
    struct ParticleSpawnPosition
    {
        int MaxParticles = 0;
        std::vector<Engine::RectTransform*> SpawnPositions;
    };
    struct ResourceWidgets
    {
        Engine::Image* InnerBackImageGlow = nullptr;
        std::map<GlobalEnums::ResourceType, ParticleSpawnPosition> ParticleSpawnPositions;
        float ParticleIntervalStep = 0.1f;
        std::map<GlobalEnums::ResourceType, Engine::Color> ColorsByResourceType;
    };

    using CardBase::CardBase;

    void Inject(Engine::Container& container) override;
    void SetResourceWidgets(ResourceWidgets widgets) { _resourceWidgets = std::move(widgets); }

    // Before Initialize: the kind and the amount, experience raised by the Explorer perk.
    void SetResourceInfo(GlobalEnums::ResourceType resourceType, std::string amount);
    // The id is not used (callers pass -1).
    Engine::Task<void> Initialize(int cardId, ICardDropZone* initialDropZone) override;
    void ResetToDefault(bool resetAnimation) override;
    void OnLanguageChange() override;

    void OnResourceClick();
    // The merchant's purchase of a resource offer collects it as a tap would.
    void SimulateResourceClick() { OnResourceClick(); }

    GlobalEnums::ResourceType GetResourceType() const { return _resourceType; }
    const std::string& Amount() const { return _amount; }
    bool IsCardCollected() const { return _isCardCollected; }
    const ResourceWidgets& GetResourceWidgets() const { return _resourceWidgets; }

    // The text key stem of a resource: "gold", "crystals", "exp".
    static std::string KeyStem(GlobalEnums::ResourceType resourceType);

private:
    void WriteResourceTexts();
    Engine::Task<void> CollectFlow();
    void PlayParticleAnimations();

    ResourceWidgets _resourceWidgets;
    GlobalEnums::ResourceType _resourceType = GlobalEnums::ResourceType::None;
    std::string _amount = "0";
    bool _isCardCollected = false;
    ICardDropZone* _zone = nullptr;
    Engine::ScopedSubscription _languageSubscription;
    Libraries::ResourceCardImagesLibrary* _imagesLibrary = nullptr;
    CardsPoolManager* _cardsPoolManager = nullptr;
    Effects::EffectsManager* _effectsManager = nullptr;
    Player::PlayerProfile* _playerProfile = nullptr;
    Player::PlayerPerksManager* _perksManager = nullptr;
};

} // namespace Cindervault::GameLogic::Cards
