/*
 * Sets up and applies memory cards. Initialize awaits the base set-up and the picture, then
 * SetupValues works out trigger chance, description and costs, and the signal subscriptions repeat
 * it when something these depend on changes. TryApplyCard relies on the results: it pays from
 * _cardCostInfo, rolls against _triggerChance and then acts according to the type of memory_info.
 * It returns false when the card was not played and true when it is spent, even if the roll
 * failed. Attack runs are detached and can go on after the card has been returned to the pool.
 */
#include "game/battle/cards/CardMemory.h"

#include "engine/async/Awaiters.h"
#include "engine/async/Scheduler.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/IMonsterTarget.h"
#include "game/battle/cards/AttributeCosts.h"
#include "game/battle/cards/CardImage.h"
#include "game/battle/cards/CardPriceContainer.h"
#include "game/battle/cards/IDraggableCard.h"
#include "game/battle/effects/AnimationTargetType.h"
#include "game/battle/effects/EffectsManager.h"
#include "game/data/CardsConfigStorage.h"
#include "game/data/LocalizationConfigStorage.h"
#include "game/data/libraries/MemoryImagesLibrary.h"
#include "game/foundation/BalanceConverterExtensions.h"
#include "game/foundation/EnumReflection.h"
#include "game/foundation/RandomizationExtensions.h"
#include "game/foundation/modules/AudioModule.h"
#include "game/foundation/modules/IFloatingMessageService.h"
#include "game/foundation/signals/CardSignals.h"
#include "game/foundation/signals/PlayerSignals.h"
#include "game/player/cards/PlayerCards.h"
#include "game/player/debuffs/PlayerDebuffManager.h"
#include "game/player/perks/PlayerPerksManager.h"
#include "game/player/perks/PlayerStatsManager.h"
#include "game/player/profile/PlayerProfile.h"
#include "game/player/vitals/PlayerAttributeManager.h"
#include "game/ui/LocalizedFormat.h"
#include "game/ui/UIManager.h"
#include "game/ui/args/MemoryCardInfoWindowArgs.h"

#include <algorithm>

namespace Cindervault::GameLogic::Cards
{

using GlobalEnums::CardMemorySubtype;
using GlobalEnums::DebuffType;
using GlobalEnums::EffectType;
using GlobalEnums::PlayerAttributeType;
using GlobalEnums::PlayerStatType;
using Storages::Datas::CardAttributeCostInfo;
using Storages::Datas::CardDebuffData;
using Utils::BalanceConverterExtensions;
using Utils::Modules::AudioTypeSound;

namespace
{

constexpr std::string_view CondMarker = "<cond>";

// The search goes on from where the text was cut, so markers standing side by side are all found:
// with the marker "x", "axxb" gives "ab". The marker must not be empty, or the loop would not end.
std::string RemoveAll(std::string text, std::string_view marker)
{
    for (auto at = text.find(marker); at != std::string::npos; at = text.find(marker, at))
        text.erase(at, marker.size());
    return text;
}

// Damage is text because numbers can carry a suffix, so the modifier is applied by the converter
// and not by plain arithmetic. Without a profile the attack counts as 0.
std::string HitDamage(Player::PlayerProfile* profile, float modifier)
{
    const std::string atk = profile ? profile->GetPlayerGeneralAtk() : std::string("0");
    return BalanceConverterExtensions::MultiplyNumberWithPrefix(atk, modifier);
}

// Runs on after the card has gone back to the pool, so it holds only what it was given. Before every hit it
// makes sure the monster is still the live one it started on: a dead, fled or reused card takes no more.
Engine::Task<void> PlayPlayerAttacks(IMonsterTarget* monster, std::weak_ptr<const void> monsterLifetime,
                                     std::uint64_t appearance, std::string damage, int attacksCount,
                                     EffectType effectType, float attackDelay, float attackEffectDelay,
                                     Utils::Modules::AudioModule* audio, bool playsSwordSound)
{
    for (int i = 0; i < attacksCount; ++i)
    {
        // The lifetime is tested first, as the raw pointer may be followed only while it holds.
        // The appearance then tells a reused monster object from the one the run began on.
        if (monsterLifetime.expired() || monster->Appearance() != appearance || !monster->IsAlive())
            co_return;
        const Engine::Vec2 point =
            Utils::RandomizationExtensions::GetRandomPointInRectTransform(monster->HitArea(), 0.5f);
        if (playsSwordSound && audio)
            audio->Play(AudioTypeSound::HitSword);
        monster->ApplyHpChange(damage, effectType, point, attackEffectDelay);
        // The wait follows the last hit as well, so a run of three hits lasts for three delays.
        co_await Engine::Delay(attackDelay);
        if (monsterLifetime.expired() || !monster->IsAlive())
            co_return;
    }
}

} // namespace

void CardMemory::Inject(Engine::Container& container)
{
    CardBase::Inject(container);
    // TryResolve may leave a null pointer, so the uses below need a fallback, as HitDamage has
    // with an attack of 0 and GetAttributeValue with a bonus of 0.
    _memoryImagesLibrary = container.TryResolve<Libraries::MemoryImagesLibrary>();
    _playerProfile = container.TryResolve<Player::PlayerProfile>();
    _playerCards = container.TryResolve<Player::PlayerCards>();
    _attributeManager = container.TryResolve<Player::PlayerAttributeManager>();
    _statsManager = container.TryResolve<Player::PlayerStatsManager>();
    _perksManager = container.TryResolve<Player::PlayerPerksManager>();
    _debuffManager = container.TryResolve<Player::PlayerDebuffManager>();
    _effectsManager = container.TryResolve<Effects::EffectsManager>();
    _floatingMessages = container.TryResolve<Utils::Modules::IFloatingMessageService>();
    _uiManager = container.TryResolve<UI::UIManager>();
    _audioModule = container.TryResolve<Utils::Modules::AudioModule>();
}

// Asked anew each time and not cached, so it follows the row the base holds. Null comes back both
// when no row was found and when the row belongs to another kind.
const Storages::Datas::CardMemoryConfigData* CardMemory::MemoryConfig() const
{
    return dynamic_cast<const Storages::Datas::CardMemoryConfigData*>(CardConfigData());
}

Engine::Task<void> CardMemory::Initialize(int cardId, ICardDropZone* initialDropZone)
{
    co_await CardBase::Initialize(cardId, initialDropZone);
    const auto* config = MemoryConfig();
    if (!config)
        co_return;
    // False means this card was destroyed during the load, so returning at once is the one thing
    // still allowed.
    if (!co_await CardImage::Load(*this, _memoryImagesLibrary))
        co_return;
    // Comes after the base set-up, which writes the raw description; this replaces it with the one
    // whose values are filled in.
    SetupValues();
    if (auto* price = GetCardPriceContainer())
        price->ChangeVisibility(false, false);
    // Nothing is awaited between SetupValues and this, so no change can slip in unseen between the
    // two.
    SubscribeRefreshes();
}

void CardMemory::ResetToDefault(bool resetAnimation)
{
    CardBase::ResetToDefault(resetAnimation);
    _cardCostInfo.clear();
    // Without this a card lying in the pool would go on recalculating itself when signals arrive.
    UnsubscribeRefreshes();
}

void CardMemory::SubscribeRefreshes()
{
    // A card set up twice without a reset between keeps one subscription of each.
    UnsubscribeRefreshes();
    if (!SignalBus)
        return;
    _debuffAddedSubscription = SignalBus->SubscribeScoped<GameEvents::DebuffAddedSignal>(
        [this](const GameEvents::DebuffAddedSignal& signal)
        {
            if (signal.DebuffType == DebuffType::DeceptiveIllusion || signal.DebuffType == DebuffType::Buff)
                SetupValues();
        });
    _debuffExpiredSubscription = SignalBus->SubscribeScoped<GameEvents::DebuffExpiredSignal>(
        [this](const GameEvents::DebuffExpiredSignal& signal)
        {
            if (signal.DebuffType == DebuffType::DeceptiveIllusion)
                SetupValues();
        });
    // Damage texts come from the profile's general attack, which a new weapon can change.
    _equipmentSubscription = SignalBus->SubscribeScoped<GameEvents::PlayerEquipmentChangedSignal>(
        [this](const GameEvents::PlayerEquipmentChangedSignal& signal)
        {
            if (signal.EquipmentType == GlobalEnums::CardType::Weapon)
                SetupValues();
        });
    _statSubscription = SignalBus->SubscribeScoped<GameEvents::PlayerStatChangedSignal>(
        [this](const GameEvents::PlayerStatChangedSignal& signal)
        {
            // Accuracy feeds the chance, Stealth the Mana gain and Dexterity the Energy gain;
            // Health and Intelligence are asked for nowhere in this kind's calculations, so their
            // changes are ignored.
            if (signal.ChangedStat != PlayerStatType::Health &&
                signal.ChangedStat != PlayerStatType::Intelligence)
                SetupValues();
        });
}

void CardMemory::UnsubscribeRefreshes()
{
    _debuffAddedSubscription.Reset();
    _debuffExpiredSubscription.Reset();
    _equipmentSubscription.Reset();
    _statSubscription.Reset();
}

void CardMemory::OnCardClick()
{
    // A card that cannot be dragged ignores the click altogether, the action set by
    // SetCardClickAction included.
    IDraggableCard* draggable = DraggableController();
    if (!draggable || !draggable->IsDraggable())
        return;
    // Detached, so the click does not wait for the window; the click action still runs right
    // after, and also when there is no UI manager.
    if (_uiManager)
        Engine::Forget(_uiManager->ShowWindow(GlobalEnums::WindowType::MemoryCardInfoWindow,
                                              std::make_shared<UI::MemoryCardInfoWindowArgs>(CardId()),
                                              /*ignoreActive*/ true, /*ignoreBlocker*/ false));
    CardBase::OnCardClick();
}

void CardMemory::OnLanguageChange()
{
    CardBase::OnLanguageChange();
    // The base has just written the raw description in the new language, so the values must be put
    // in again.
    SetupValues();
}

bool CardMemory::IsRestorative() const
{
    const auto* config = MemoryConfig();
    return config && config->memory_subtype == CardMemorySubtype::Restorative;
}

// Can be run any number of times: the results are derived from the config row and the current
// stats, perks and debuffs, not from its own earlier results, so repeated signals do not add up.
void CardMemory::SetupValues()
{
    const auto* config = MemoryConfig();
    if (!config)
        return;
    if (_memoryWidgets.ConsumableContainer)
        _memoryWidgets.ConsumableContainer->SetActive(config->consumable);

    const auto colors = _settings.TypeColors.find(config->memory_subtype);
    if (colors != _settings.TypeColors.end())
    {
        if (_memoryWidgets.TypeBack)
            _memoryWidgets.TypeBack->SetColor(colors->second.CardBackColor);
        if (_memoryWidgets.TypeInnerBack)
            _memoryWidgets.TypeInnerBack->SetColor(colors->second.CardBackGlowColor);
    }
    if (_memoryWidgets.TypeText && Localization)
        _memoryWidgets.TypeText->SetText(Localization->GetTextByEnum(config->memory_subtype));

    SetupCardInfoValues(config->memory_info.get());
    SetupAttributeValues(config->cost_info);
}

void CardMemory::SetupCardInfoValues(const Storages::Datas::CardMemoryInfo* memoryInfo)
{
    // SetupValues has already made sure of the config, so it is used here without a test.
    const auto* config = MemoryConfig();
    int illusion = 0;
    // Set back to 0 on failure, so that nothing the lookup may have written counts.
    if (!_debuffManager || !_debuffManager->TryGetDebuffIntValue(DebuffType::DeceptiveIllusion, illusion))
        illusion = 0;
    const float accuracy = _statsManager ? _statsManager->GetStatFloatValue(PlayerStatType::Accuracy) : 0.0f;
    // Accuracy 5, a base chance of 80 and an illusion of 20 give 65. The sum is kept unclamped: 0
    // + 10 - 30 stays -20 and is only shown as 0, while 10 + 95 = 105 hides the chance badge
    // below. It is stored before the widgets are looked at, because TryApplyCard rolls against it
    // even when no text can be shown.
    _triggerChance = accuracy + config->trigger_chance - static_cast<float>(illusion);

    if (_memoryWidgets.ChanceText && Localization)
        _memoryWidgets.ChanceText->SetText(UI::LocalizedFormat::Format(
            Localization->GetText(_settings.ChanceTextKey), std::max(_triggerChance, 0.0f)));
    if (_memoryWidgets.ChanceContainer)
        _memoryWidgets.ChanceContainer->SetActive(_triggerChance < 100);

    Engine::Text* descText = GetWidgets().CardDesc;
    if (!descText || !Localization)
        return;
    // Read from the localization anew on each run, since the text on the widget has had its
    // placeholders replaced already.
    std::string description = Localization->GetText(config->image_key + "_desc");
    using namespace Storages::Datas;
    if (const auto* attack = dynamic_cast<const PlayerAttackInfo*>(memoryInfo))
    {
        // Rounded for the text only; the hit itself uses the unrounded product of HitDamage.
        const std::string damage = BalanceConverterExtensions::RoundNumberWithPrefix(
            HitDamage(_playerProfile, attack->damage_modifier), "0.##");
        description = UI::LocalizedFormat::Format(description, attack->attacks_count, damage);
    }
    else if (const auto* deal = dynamic_cast<const DealDamageInfo*>(memoryInfo))
        description = UI::LocalizedFormat::Format(description, deal->attacks_count, deal->damage_value);
    else if (const auto* loose = dynamic_cast<const EquipmentLooseInfo*>(memoryInfo))
    {
        const std::string value = loose->debuff_data ? loose->debuff_data->debuff_value : std::string();
        const std::string duration =
            loose->debuff_data ? std::to_string(loose->debuff_data->debuff_duration) : std::string();
        description = UI::LocalizedFormat::Format(
            description, Localization->GetTextByEnum(loose->equipment_type), loose->amount, value, duration);
    }
    else if (const auto* monsterDebuff = dynamic_cast<const MonsterDebuffInfo*>(memoryInfo))
    {
        if (monsterDebuff->debuff_data)
            description = DebuffDescription(description, *monsterDebuff->debuff_data);
    }
    else if (const auto* buff = dynamic_cast<const PlayerBuffInfo*>(memoryInfo))
    {
        if (buff->buff_data)
            description = DebuffDescription(description, *buff->buff_data);
    }
    descText->SetText(description);
}

std::string CardMemory::DebuffDescription(const std::string& description,
                                          const CardDebuffData& debuffData) const
{
    std::string value = debuffData.debuff_value;
    // This type of debuff takes its value from the player's attack, so debuff_value is replaced.
    if (const auto* modified = dynamic_cast<const Storages::Datas::CardModifiedDebuffData*>(&debuffData))
        value = BalanceConverterExtensions::RoundNumberWithPrefix(
            HitDamage(_playerProfile, modified->damage_modifier), "0.##");

    // Example with a value of 5: without a marker and with duration 3 the text gets 5 and 3. With
    // a marker and duration 3 the markers are removed and it gets 5 and 2, the turns left after
    // this one. With duration 1 the text is cut at the marker and gets just 5.
    const auto marker = description.find(CondMarker);
    if (marker == std::string::npos)
        return UI::LocalizedFormat::Format(description, value, debuffData.debuff_duration);
    // The marked part speaks of the turns after this one, which a one-turn debuff has none of.
    if (debuffData.debuff_duration <= 1)
        return UI::LocalizedFormat::Format(description.substr(0, marker), value);
    return UI::LocalizedFormat::Format(RemoveAll(description, CondMarker), value,
                                       debuffData.debuff_duration - 1);
}

void CardMemory::SetupAttributeValues(const std::vector<CardAttributeCostInfo>& costInfo)
{
    // The three are hidden first, as a reused card may cost something else than it did before.
    for (auto* container : {_memoryWidgets.HpCostContainer, _memoryWidgets.ManaCostContainer,
                            _memoryWidgets.EnergyCostContainer})
        if (container)
            container->SetActive(false);
    // The list is rebuilt on each refresh; without the clearing, a second refresh would leave
    // every cost in it twice.
    _cardCostInfo.clear();

    for (const CardAttributeCostInfo& entry : costInfo)
    {
        const std::string sign = GetStatSign(entry.attribute_value);
        const std::string value = GetAttributeValue(entry.attribute_type, entry.attribute_value);
        Engine::GameObject* container = nullptr;
        Engine::Text* text = nullptr;
        switch (entry.attribute_type)
        {
        case PlayerAttributeType::Health:
            container = _memoryWidgets.HpCostContainer;
            text = _memoryWidgets.HpCostText;
            break;
        case PlayerAttributeType::Mana:
            container = _memoryWidgets.ManaCostContainer;
            text = _memoryWidgets.ManaCostText;
            break;
        case PlayerAttributeType::Energy:
            container = _memoryWidgets.EnergyCostContainer;
            text = _memoryWidgets.EnergyCostText;
            break;
        default:
            break;
        }
        if (text && Localization)
            text->SetText(
                Localization->GetText(GlobalEnums::ToLocalizationKey(entry.attribute_type) + "_short") + " " +
                sign + value);
        if (container)
            container->SetActive(true);
        // TryApplyCard charges from this list, so the player pays the same adjusted value that the
        // card shows. The sign is left out, as it serves the text only.
        CardAttributeCostInfo shown;
        shown.attribute_type = entry.attribute_type;
        shown.attribute_value = value;
        _cardCostInfo.push_back(std::move(shown));
    }
}

// An ordinary card's entries are costs given without a sign, so "5" shows as "-5". On a
// restorative card "5" is a gain and shows as "+5", while "-5" is a cost that brings its own minus
// and gets no sign here.
std::string CardMemory::GetStatSign(const std::string& attributeValue) const
{
    if (IsRestorative())
        return BalanceConverterExtensions::IsNegative(attributeValue) ? std::string() : std::string("+");
    return "-";
}

// Three cases are adjusted: an ordinary Mana cost goes down by the Genius perk's percentage, and a
// restorative Mana or Energy gain goes up by that of Stealth or Dexterity. Other entries, such as
// Health or a restorative cost, come back unchanged and unrounded. For a Mana cost of 20 and a
// perk value of 10 the change is "-2" and the result 18.
std::string CardMemory::GetAttributeValue(PlayerAttributeType attributeType,
                                          const std::string& attributeValue) const
{
    const bool restorative = IsRestorative();
    std::string change;
    if (attributeType == PlayerAttributeType::Mana && !restorative)
    {
        const float genius =
            _perksManager ? _perksManager->GetActivePerkValue(GlobalEnums::PlayerPerkType::Genius) : 0.0f;
        change = "-" + BalanceConverterExtensions::GetPercent(attributeValue, genius);
    }
    else if ((attributeType == PlayerAttributeType::Mana || attributeType == PlayerAttributeType::Energy) &&
             restorative && !BalanceConverterExtensions::IsNegative(attributeValue))
    {
        const PlayerStatType stat =
            attributeType == PlayerAttributeType::Mana ? PlayerStatType::Stealth : PlayerStatType::Dexterity;
        change = BalanceConverterExtensions::GetPercent(
            attributeValue, _statsManager ? _statsManager->GetStatFloatValue(stat) : 0.0f);
    }
    else
        return attributeValue;

    // Suffixed values are whole units of their suffix: a cost of 1.5K shows and costs 2K.
    const std::string format =
        BalanceConverterExtensions::GetNumberPrefix(attributeValue).empty() ? "0.##" : "0";
    return BalanceConverterExtensions::RoundNumberWithPrefix(
        BalanceConverterExtensions::CheckPrefix(
            BalanceConverterExtensions::ChangeNumberWithPrefix(attributeValue, change)),
        format);
}

bool CardMemory::TryApplyCard(IMonsterTarget& cardMonster)
{
    const auto* config = MemoryConfig();
    if (!config)
        return false;
    // Settled before the type of memory_info is looked at, as a restorative card's entries mix
    // costs with gains and must not be charged as a whole.
    if (IsRestorative())
        return TryApplyRestorativeMemory();

    using namespace Storages::Datas;
    const CardMemoryInfo* info = config->memory_info.get();
    if (const auto* debuff = dynamic_cast<const MonsterDebuffInfo*>(info))
    {
        // Payment comes before the roll in each branch, so a card that fails its roll has still
        // cost its price. RollTrigger itself fires the applied signal on failure, which is why
        // those returns skip the FireApplied at the end.
        if (!TryTakeAttributeCost(_cardCostInfo))
            return false;
        if (!RollTrigger())
            return true;
        AddMonsterDebuff(cardMonster, debuff->debuff_data);
        ShowEffectAtCard(config->effect_type);
        if (config->effect_type == EffectType::Fireball || config->effect_type == EffectType::FieryTrail ||
            config->effect_type == EffectType::FlameSigil)
            PlaySound(AudioTypeSound::Explosion);
    }
    else if (const auto* attack = dynamic_cast<const PlayerAttackInfo*>(info))
    {
        if (!TryTakeAttributeCost(_cardCostInfo))
            return false;
        if (!RollTrigger())
            return true;
        // The run goes on by itself, so the card counts as applied before its later hits have
        // landed.
        StartAttackRun(cardMonster, HitDamage(_playerProfile, attack->damage_modifier), attack->attacks_count,
                       true);
    }
    else if (const auto* buff = dynamic_cast<const PlayerBuffInfo*>(info))
    {
        if (!TryTakeAttributeCost(_cardCostInfo))
            return false;
        if (!RollTrigger())
            return true;
        if (_debuffManager && buff->buff_data)
            _debuffManager->AddDebuff(*buff->buff_data);
        ShowEffectAtHero(config->effect_type);
    }
    else if (const auto* deal = dynamic_cast<const DealDamageInfo*>(info))
    {
        if (!TryTakeAttributeCost(_cardCostInfo))
            return false;
        if (!RollTrigger())
            return true;
        StartAttackRun(cardMonster, deal->damage_value, deal->attacks_count, false);
    }
    else if (const auto* loose = dynamic_cast<const EquipmentLooseInfo*>(info))
    {
        // Paid with items and not attributes; the card's cost_info is not charged in this case.
        if (!TryTakePlayerEquipment(loose->equipment_type, loose->amount))
            return false;
        if (!RollTrigger())
            return true;
        if (loose->debuff_data)
            AddMonsterDebuff(cardMonster, std::make_shared<const CardDebuffData>(*loose->debuff_data));
        ShowEffectAtCard(config->effect_type);
        PlaySound(AudioTypeSound::Equip);
    }
    // Any other info, or none, costs nothing and does nothing: the card is simply spent.
    FireApplied();
    return true;
}

bool CardMemory::RollTrigger()
{
    if (Utils::RandomizationExtensions::GetRandomSuccess(_triggerChance))
        return true;
    ShowMessage(Localization ? Localization->GetText("floating_message_card_apply_failed") : std::string());
    FireApplied();
    return false;
}

bool CardMemory::TryApplyRestorativeMemory()
{
    const auto* config = MemoryConfig();
    std::vector<CardAttributeCostInfo> costs;
    // Only the negative entries are prices; the others are gains and are handed out further down.
    // From "-5" and "10" the list to pay gets just "-5".
    std::ranges::copy_if(_cardCostInfo, std::back_inserter(costs),
                         [](const CardAttributeCostInfo& entry)
                         { return BalanceConverterExtensions::IsNegative(entry.attribute_value); });
    if (!TryTakeAttributeCost(costs))
        return false;
    if (!Utils::RandomizationExtensions::GetRandomSuccess(_triggerChance))
    {
        ShowMessage(Localization ? Localization->GetText("floating_message_card_apply_failed")
                                 : std::string());
        return true;
    }
    // The gains wait on the next-move panel, which adds them when the monster's turn ends.
    for (const CardAttributeCostInfo& entry : config->cost_info)
        if (!BalanceConverterExtensions::IsNegative(entry.attribute_value) && SignalBus)
            SignalBus->Fire(GameEvents::NextMoveAttributeChangedSignal(
                entry.attribute_type, GetAttributeValue(entry.attribute_type, entry.attribute_value)));
    // The info is used here just to choose where the effect shows, so a missing one falls back to
    // the card.
    const auto* info = dynamic_cast<const Storages::Datas::RestorativeInfo*>(config->memory_info.get());
    if (info && info->player_targeted)
        ShowEffectAtHero(config->effect_type);
    else
        ShowEffectAtCard(config->effect_type);
    FireApplied();
    return true;
}

bool CardMemory::TryTakeAttributeCost(const std::vector<CardAttributeCostInfo>& costs)
{
    return AttributeCosts::TryTake(costs, _attributeManager, Localization, _floatingMessages);
}

bool CardMemory::TryTakePlayerEquipment(GlobalEnums::CardType equipmentType, int amount)
{
    if (equipmentType == GlobalEnums::CardType::Junk && _playerCards && CardsConfig)
    {
        // Each id is asked for the whole amount, so the pieces are not gathered from several kinds
        // of junk; the first id that succeeds ends the search.
        if (const auto ids = CardsConfig->GetAllCardsId(GlobalEnums::CardType::Junk))
            for (int id : *ids)
                if (_playerCards->TryGetCardFromInventory(GlobalEnums::CardType::Junk, id, amount))
                    return true;
    }
    ShowMessage(Localization ? Localization->GetText("floating_message_item_missing") : std::string());
    return false;
}

void CardMemory::AddMonsterDebuff(IMonsterTarget& cardMonster,
                                  const std::shared_ptr<const CardDebuffData>& debuffData)
{
    if (debuffData)
        cardMonster.AddDebuff(debuffData);
}

void CardMemory::StartAttackRun(IMonsterTarget& cardMonster, std::string damage, int attacksCount,
                                bool isModifierRun)
{
    const auto* config = MemoryConfig();
    // The run is given the damage and the delays by value and no pointer to this card, which may
    // be reused while it is still going. The appearance is read now, to mark the monster the card
    // was played on.
    Engine::Forget(PlayPlayerAttacks(&cardMonster, cardMonster.TargetLifetime(), cardMonster.Appearance(),
                                     std::move(damage), attacksCount, config->effect_type,
                                     _settings.AttackDelay, _settings.AttackEffectDelay, _audioModule,
                                     isModifierRun));
}

void CardMemory::ShowEffectAtCard(EffectType effectType)
{
    if (_effectsManager)
        _effectsManager->ShowEffect(Transform().WorldPosition(), effectType);
}

void CardMemory::ShowEffectAtHero(EffectType effectType)
{
    if (_effectsManager)
        _effectsManager->ShowEffectAtTarget(Effects::AnimationTargetType::TopPanelPlayerIcon, effectType);
}

void CardMemory::ShowMessage(const std::string& text)
{
    if (_floatingMessages)
        _floatingMessages->ShowFloatingMessage(text);
}

void CardMemory::PlaySound(AudioTypeSound sound)
{
    if (_audioModule)
        _audioModule->Play(sound);
}

void CardMemory::FireApplied()
{
    if (SignalBus)
        SignalBus->Fire(GameEvents::CardMemoryAppliedSignal());
}

} // namespace Cindervault::GameLogic::Cards
