#pragma once

#include "engine/signals/ScopedSubscription.h"
#include "game/battle/cards/CardBase.h"
#include "game/battle/cards/CardKindLook.h"
#include "game/data/CardConfigDatas.h"

#include <string>

namespace Cindervault::Libraries
{
class PotionImagesLibrary;
}

namespace Cindervault::GameLogic::Player
{
class PlayerAttributeManager;
class PlayerPerksManager;
class PlayerProfile;
} // namespace Cindervault::GameLogic::Player

namespace Cindervault::GameLogic::Effects
{
class EffectsManager;
}

namespace Cindervault::GameLogic::Cards
{

// A single-use flask from the pouch: it restores health, mana or energy when dropped on the hero, or carries
// a poison whose damage follows the hero's attack for the monster.
class CardPotion : public CardBase
{
public:
    using Look = CardKindLook<GlobalEnums::CardPotionType>;

    struct PotionWidgets
    {
        Look::Widgets Value;
        Engine::GameObject* TurnsContainer = nullptr;
        Engine::Text* TurnsCountText = nullptr;
    };

    explicit CardPotion(GlobalEnums::CardType cardType = GlobalEnums::CardType::Potion) : CardBase(cardType)
    {
    }

    void Inject(Engine::Container& container) override;
    void SetPotionWidgets(const PotionWidgets& widgets) { _potionWidgets = widgets; }
    void SetLook(Look look) { _look = std::move(look); }

    Engine::Task<void> Initialize(int cardId, ICardDropZone* initialDropZone) override;
    void ResetToDefault(bool resetAnimation) override;
    void OnLanguageChange() override;

    void SetupValues();
    // Restores the attribute of an attribute potion (raised by the Junkie perk); any other potion does
    // nothing.
    void ApplyCard();

    const Storages::Datas::CardPotionConfigData* PotionConfig() const;
    const PotionWidgets& GetPotionWidgets() const { return _potionWidgets; }

private:
    PotionWidgets _potionWidgets;
    Look _look;
    std::string _turnsCountTemplateKey = "label_turns_count";

    Libraries::PotionImagesLibrary* _potionImagesLibrary = nullptr;
    Player::PlayerAttributeManager* _attributeManager = nullptr;
    Player::PlayerPerksManager* _perksManager = nullptr;
    Player::PlayerProfile* _playerProfile = nullptr;
    Effects::EffectsManager* _effectsManager = nullptr;

    Engine::ScopedSubscription _equipmentSubscription;
    Engine::ScopedSubscription _statSubscription;
};

} // namespace Cindervault::GameLogic::Cards
