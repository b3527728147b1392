/*
 * Fills a spell card from its config and carries out what happens when it is played. Initialize
 * loads the base card and the image, then applies the look, the texts and the hidden sell price; a
 * language change writes the texts again. TryApplyCard takes the costs first and only then heals,
 * while a damage spell just reports success.
 */
#include "game/battle/cards/CardSpell.h"

#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "game/battle/cards/AttributeCosts.h"
#include "game/battle/cards/CardImage.h"
#include "game/battle/cards/CardPriceContainer.h"
#include "game/battle/effects/AnimationTargetType.h"
#include "game/battle/effects/EffectsManager.h"
#include "game/data/LocalizationConfigStorage.h"
#include "game/data/libraries/SpellImagesLibrary.h"
#include "game/foundation/EnumReflection.h"
#include "game/foundation/modules/IFloatingMessageService.h"
#include "game/player/vitals/PlayerAttributeManager.h"

namespace Cindervault::GameLogic::Cards
{

using GlobalEnums::CardSpellType;
using GlobalEnums::PlayerAttributeType;

// TryResolve lets a service be absent, so these pointers can stay null; the effect call below
// checks for that.
void CardSpell::Inject(Engine::Container& container)
{
    CardBase::Inject(container);
    _spellImagesLibrary = container.TryResolve<Libraries::SpellImagesLibrary>();
    _attributeManager = container.TryResolve<Player::PlayerAttributeManager>();
    _effectsManager = container.TryResolve<Effects::EffectsManager>();
    _floatingMessages = container.TryResolve<Utils::Modules::IFloatingMessageService>();
}

// Null when the card has no config yet or its config is of another kind, so callers test the
// result before use.
const Storages::Datas::CardSpellConfigData* CardSpell::SpellConfig() const
{
    return dynamic_cast<const Storages::Datas::CardSpellConfigData*>(CardConfigData());
}

Engine::Task<void> CardSpell::Initialize(int cardId, ICardDropZone* initialDropZone)
{
    // The base step must finish first, because the config read below comes from the base card.
    co_await CardBase::Initialize(cardId, initialDropZone);
    const auto* config = SpellConfig();
    if (!config)
        co_return;
    // When loading reports false the card stops here, with no look, texts or sell price set.
    if (!co_await CardImage::Load(*this, _spellImagesLibrary))
        co_return;
    _look.Apply(config->spell_type, _spellWidgets.Value, GetWidgets().CardBack, GetWidgets().CardTitle);
    SetupValues();
    // Merchants buy spells too: without its row's price the sell counter would refuse the card.
    if (auto* price = GetCardPriceContainer())
        price->ConfigureHiddenGoldPrice(config->price);
}

void CardSpell::OnLanguageChange()
{
    CardBase::OnLanguageChange();
    SetupValues();
}

void CardSpell::SetupValues()
{
    const auto* config = SpellConfig();
    if (!config || !Localization)
        return;
    // Builds the key from the attribute's own key plus "_short", so each attribute shown here
    // needs such an entry in the localization.
    auto shortName = [this](PlayerAttributeType type)
    { return Localization->GetText(GlobalEnums::ToLocalizationKey(type) + "_short"); };
    if (Engine::Text* valueText = _spellWidgets.Value.ValueText)
    {
        // A heal value of "20" reads as the short health name followed by " +20"; for damage the
        // label is followed by a space and the value. Other types leave the text as it was.
        if (config->spell_type == CardSpellType::Heal)
            valueText->SetText(shortName(PlayerAttributeType::Health) + " +" + config->spell_value);
        else if (config->spell_type == CardSpellType::Damage)
            valueText->SetText(Localization->GetText("label_damage_short") + " " + config->spell_value);
    }
    // Both costs are hidden first, since a reused card may still show those of its previous spell;
    // the loop then shows just the ones this spell has.
    for (auto* container : {_spellWidgets.ManaCostContainer, _spellWidgets.EnergyCostContainer})
        if (container)
            container->SetActive(false);
    for (const auto& entry : config->spell_cost_info)
    {
        const bool isMana = entry.attribute_type == PlayerAttributeType::Mana;
        // Costs in other attributes have no widget and are skipped here, though TryApplyCard still
        // passes the whole list to be paid.
        if (!isMana && entry.attribute_type != PlayerAttributeType::Energy)
            continue;
        if (Engine::Text* text = isMana ? _spellWidgets.ManaCostText : _spellWidgets.EnergyCostText)
            text->SetText(shortName(entry.attribute_type) + " -" + entry.attribute_value);
        if (auto* container = isMana ? _spellWidgets.ManaCostContainer : _spellWidgets.EnergyCostContainer)
            container->SetActive(true);
    }
}

bool CardSpell::TryApplyCard()
{
    const auto* config = SpellConfig();
    // The config test comes first because the costs are read from it. A refusal returns before any
    // healing or effect.
    if (!config ||
        !AttributeCosts::TryTake(config->spell_cost_info, _attributeManager, Localization, _floatingMessages))
        return false;
    // The costs are already taken at this point; dealing the damage is left to the code that
    // played the card.
    if (config->spell_type == CardSpellType::Damage)
        return true;
    // Reached by every type except Damage, so a newly added spell type would heal unless it gets
    // its own branch.
    _attributeManager->ChangeAttribute(PlayerAttributeType::Health, config->spell_value);
    if (_effectsManager)
        _effectsManager->ShowEffectAtTarget(Effects::AnimationTargetType::TopPanelPlayerIcon,
                                            GlobalEnums::EffectType::PotionHeal);
    return true;
}

} // namespace Cindervault::GameLogic::Cards
