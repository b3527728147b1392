/*
 * Fills in the face of a potion card and carries out its restoring effect. Initialize runs the
 * base setup, loads the picture, applies the look for the potion type, writes the texts through
 * SetupValues and then subscribes to equipment and stat signals that call SetupValues again.
 * SetupValues and ApplyCard both read the config afresh and choose their path by the runtime type
 * of its potion info: a debuff gets damage and turn texts, while an attribute potion gets a value
 * text and is the one kind ApplyCard acts on.
 */
#include "game/battle/cards/CardPotion.h"

#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/signals/SignalBus.h"
#include "game/battle/cards/CardImage.h"
#include "game/battle/cards/CardPriceContainer.h"
#include "game/battle/effects/AnimationTargetType.h"
#include "game/battle/effects/EffectsManager.h"
#include "game/data/LocalizationConfigStorage.h"
#include "game/data/libraries/PotionImagesLibrary.h"
#include "game/foundation/BalanceConverterExtensions.h"
#include "game/foundation/EnumExtensions.h"
#include "game/foundation/EnumReflection.h"
#include "game/foundation/signals/PlayerSignals.h"
#include "game/player/perks/PlayerPerksManager.h"
#include "game/player/profile/PlayerProfile.h"
#include "game/player/vitals/PlayerAttributeManager.h"
#include "game/ui/LocalizedFormat.h"

namespace Cindervault::GameLogic::Cards
{

using GlobalEnums::PlayerStatType;
using Storages::Datas::CardPotionAttributeInfo;
using Storages::Datas::CardPotionDebuffInfo;
using Utils::BalanceConverterExtensions;

void CardPotion::Inject(Engine::Container& container)
{
    CardBase::Inject(container);
    _potionImagesLibrary = container.TryResolve<Libraries::PotionImagesLibrary>();
    _attributeManager = container.TryResolve<Player::PlayerAttributeManager>();
    _perksManager = container.TryResolve<Player::PlayerPerksManager>();
    _playerProfile = container.TryResolve<Player::PlayerProfile>();
    _effectsManager = container.TryResolve<Effects::EffectsManager>();
}

// The cast gives null both for a missing config and for one of another card kind, so callers need
// a single check.
const Storages::Datas::CardPotionConfigData* CardPotion::PotionConfig() const
{
    return dynamic_cast<const Storages::Datas::CardPotionConfigData*>(CardConfigData());
}

Engine::Task<void> CardPotion::Initialize(int cardId, ICardDropZone* initialDropZone)
{
    co_await CardBase::Initialize(cardId, initialDropZone);
    const auto* config = PotionConfig();
    if (!config)
        co_return;
    // A false result ends the setup here, before the look, texts, price and subscriptions.
    if (!co_await CardImage::Load(*this, _potionImagesLibrary))
        co_return;
    _look.Apply(config->potion_type, _potionWidgets.Value, GetWidgets().CardBack, GetWidgets().CardTitle);
    SetupValues();
    if (auto* price = GetCardPriceContainer())
        price->ConfigureHiddenGoldPrice(config->price);
    // Set up twice without a reset, the card still listens once.
    _equipmentSubscription.Reset();
    _statSubscription.Reset();
    if (!SignalBus)
        co_return;
    // The handler captures this, so the subscription is held in a member and must not outlive the
    // card.
    _equipmentSubscription =
        SignalBus->SubscribeScoped<GameEvents::PlayerEquipmentChangedSignal>([this] { SetupValues(); });
    _statSubscription = SignalBus->SubscribeScoped<GameEvents::PlayerStatChangedSignal>(
        [this](const GameEvents::PlayerStatChangedSignal& signal)
        {
            // Debuff damage follows the hero's attack, so stat changes rewrite the texts, except
            // for these two stats, which are skipped.
            if (signal.ChangedStat != PlayerStatType::Health &&
                signal.ChangedStat != PlayerStatType::Intelligence)
                SetupValues();
        });
}

void CardPotion::ResetToDefault(bool resetAnimation)
{
    CardBase::ResetToDefault(resetAnimation);
    // From here signals no longer rewrite the card; a new Initialize has to subscribe it again.
    _equipmentSubscription.Reset();
    _statSubscription.Reset();
}

void CardPotion::OnLanguageChange()
{
    CardBase::OnLanguageChange();
    // The texts join translated labels with computed numbers, so they are rebuilt whole in the new
    // language.
    SetupValues();
}

void CardPotion::SetupValues()
{
    // Hidden first so that an attribute potion, or an early return below, doesn't keep the turn
    // counter of an earlier setup.
    if (_potionWidgets.TurnsContainer)
        _potionWidgets.TurnsContainer->SetActive(false);
    const auto* config = PotionConfig();
    if (!config || !config->potion_info || !Localization)
        return;
    Engine::Text* valueText = _potionWidgets.Value.ValueText;
    if (const auto* debuff = dynamic_cast<const CardPotionDebuffInfo*>(config->potion_info.get()))
    {
        if (!debuff->debuff_data)
            return;
        const auto& data = *debuff->debuff_data;
        if (_potionWidgets.TurnsContainer)
            _potionWidgets.TurnsContainer->SetActive(true);
        if (_potionWidgets.TurnsCountText)
            _potionWidgets.TurnsCountText->SetText(UI::LocalizedFormat::Format(
                Localization->GetText(_turnsCountTemplateKey), data.debuff_duration));
        // A debuff without a modifier counts as 0, and so does the attack when there is no
        // profile; either way the damage is zero. With attack 200 and modifier 0.15 the card shows
        // 30.
        const auto* modified = dynamic_cast<const Storages::Datas::CardModifiedDebuffData*>(&data);
        const std::string atk = _playerProfile ? _playerProfile->GetPlayerGeneralAtk() : std::string("0");
        const std::string damage = BalanceConverterExtensions::RoundNumberWithPrefix(
            BalanceConverterExtensions::MultiplyNumberWithPrefix(atk,
                                                                 modified ? modified->damage_modifier : 0.0f),
            "0.##");
        if (valueText)
            valueText->SetText(Localization->GetText("label_damage_short") + " " + damage);
        // Translated templates depend on this argument order: damage first, then frequency.
        if (auto* desc = GetWidgets().CardDesc)
            desc->SetText(UI::LocalizedFormat::Format(Localization->GetText(config->image_key + "_desc"),
                                                      damage, data.debuff_frequency));
    }
    else if (const auto* attribute = dynamic_cast<const CardPotionAttributeInfo*>(config->potion_info.get()))
    {
        // Shows the configured value as it stands; the Junkie bonus is added only in ApplyCard.
        if (valueText)
            valueText->SetText(
                Localization->GetText(GlobalEnums::ToLocalizationKey(attribute->attribute_type) + "_short") +
                " +" + attribute->potion_value);
    }
}

void CardPotion::ApplyCard()
{
    const auto* config = PotionConfig();
    const auto* attribute =
        config ? dynamic_cast<const CardPotionAttributeInfo*>(config->potion_info.get()) : nullptr;
    if (!attribute || !_attributeManager)
        return;
    std::string amount = attribute->potion_value;
    // The bonus is a percentage of the configured amount, added on top: 50 with a perk value of 20
    // gives 50 + 10 = 60. The amounts are strings, so the sums go through the converter.
    if (_perksManager && _perksManager->HasActivePerk(GlobalEnums::PlayerPerkType::Junkie))
        amount = BalanceConverterExtensions::RoundNumberWithPrefix(
            BalanceConverterExtensions::ChangeNumberWithPrefix(
                amount, BalanceConverterExtensions::GetPercent(
                            amount, _perksManager->GetActivePerkValue(GlobalEnums::PlayerPerkType::Junkie))),
            "0.##");
    _attributeManager->ChangeAttribute(attribute->attribute_type, amount);
    // The attribute has already changed by now, so a missing effects manager costs only the
    // visual.
    if (_effectsManager)
        _effectsManager->ShowEffectAtTarget(Effects::AnimationTargetType::TopPanelPlayerIcon,
                                            Utils::EnumExtensions::ToEffectType(config->potion_type));
}

} // namespace Cindervault::GameLogic::Cards
