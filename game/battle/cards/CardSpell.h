#pragma once

#include "game/battle/cards/CardBase.h"
#include "game/battle/cards/CardKindLook.h"
#include "game/data/CardConfigDatas.h"

namespace Cindervault::Libraries
{
class SpellImagesLibrary;
}

namespace Cindervault::Utils::Modules
{
class IFloatingMessageService;
}

namespace Cindervault::GameLogic::Player
{
class PlayerAttributeManager;
}

namespace Cindervault::GameLogic::Effects
{
class EffectsManager;
}

namespace Cindervault::GameLogic::Cards
{

// A single-use spell: paid in mana or energy, it either burns the monster (the monster zone deals the damage)
// or heals the hero. It carries no price of its own.
class CardSpell : public CardBase
{
public:
    using Look = CardKindLook<GlobalEnums::CardSpellType>;

    struct SpellWidgets
    {
        Look::Widgets Value;
        Engine::GameObject* ManaCostContainer = nullptr;
        Engine::Text* ManaCostText = nullptr;
        Engine::GameObject* EnergyCostContainer = nullptr;
        Engine::Text* EnergyCostText = nullptr;
    };

    explicit CardSpell(GlobalEnums::CardType cardType = GlobalEnums::CardType::Spell) : CardBase(cardType) {}

    void Inject(Engine::Container& container) override;
    void SetSpellWidgets(const SpellWidgets& widgets) { _spellWidgets = widgets; }
    void SetLook(Look look) { _look = std::move(look); }

    Engine::Task<void> Initialize(int cardId, ICardDropZone* initialDropZone) override;
    void OnLanguageChange() override;

    void SetupValues();
    // Pays the costs; a healing spell heals at once. False, with nothing paid, when the hero cannot pay.
    bool TryApplyCard();

    const Storages::Datas::CardSpellConfigData* SpellConfig() const;
    const SpellWidgets& GetSpellWidgets() const { return _spellWidgets; }

private:
    SpellWidgets _spellWidgets;
    Look _look;

    Libraries::SpellImagesLibrary* _spellImagesLibrary = nullptr;
    Player::PlayerAttributeManager* _attributeManager = nullptr;
    Effects::EffectsManager* _effectsManager = nullptr;
    Utils::Modules::IFloatingMessageService* _floatingMessages = nullptr;
};

} // namespace Cindervault::GameLogic::Cards
