/*
 * Holds the hero's cards in one save record and changes it through the inventory and equipment
 * helpers. Initialize puts that record in place, so it has to finish before the other operations
 * run. A change to the record is followed by Save, and a successful equipment change also fires
 * signals. The Try methods attempt an equip once and report what refused it; the Change methods
 * call them, clear the items in the way and try again. The GetEquippedCards methods only read,
 * adding up config values for what is worn.
 */
#include "game/player/cards/PlayerCards.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/signals/SignalBus.h"
#include "game/data/CardsConfigStorage.h"
#include "game/data/GeneralConfigStorage.h"
#include "game/foundation/BalanceConverterExtensions.h"
#include "game/foundation/signals/CardSignals.h"
#include "game/foundation/signals/PlayerSignals.h"
#include "game/player/cards/EquipmentSaveDataExtensions.h"
#include "game/player/cards/ICard.h"
#include "game/player/cards/IDragAndDropManager.h"
#include "game/player/cards/IDropZone.h"
#include "game/player/cards/InventorySaveDataExtensions.h"
#include "game/player/profile/PlayerProfile.h"
#include "game/player/saveload/SaveLoadManager.h"

#include <algorithm>
#include <exception>

namespace Cindervault::GameLogic::Player
{

using GlobalEnums::CardHandType;
using GlobalEnums::CardType;
using GlobalEnums::DirectionType;
using GlobalEnums::DropZoneType;
using GlobalEnums::PlayerAttributeType;
using GlobalEnums::PlayerClassType;
using SaveLoadLogic::EquipmentSaveDataExtensions;
using SaveLoadLogic::InventorySaveDataExtensions;
using Storages::Datas::CardArmorConfigData;
using Storages::Datas::CardWeaponConfigData;
using Utils::BalanceConverterExtensions;

namespace
{

// Null stands for "not a weapon": a null card, another card type, or a config object of a
// different class. Callers branch on it, so the cast must stay a checked one.
const CardWeaponConfigData* WeaponConfigOf(const ICard* card)
{
    if (!card || card->GetCardType() != CardType::Weapon)
        return nullptr;
    return dynamic_cast<const CardWeaponConfigData*>(card->GetCardConfig());
}

// Same contract for armor. TryAddEquipment picks its branch by whichever of the two lookups gives
// a row.
const CardArmorConfigData* ArmorConfigOf(const ICard* card)
{
    if (!card || card->GetCardType() != CardType::Armor)
        return nullptr;
    return dynamic_cast<const CardArmorConfigData*>(card->GetCardConfig());
}

// The weapon records are stored under their base type here; RemoveEquipment later recovers the
// concrete type with a dynamic_cast.
void AppendAll(PlayerCards::BlockingCards& blockingCards, const EquipmentSaveDataExtensions::Weapons& weapons)
{
    blockingCards.insert(blockingCards.end(), weapons.begin(), weapons.end());
}

} // namespace

// Must run before any other method, Initialize included. The pointers are borrowed, so the
// container's services have to outlive this object.
void PlayerCards::Inject(Engine::Container& container)
{
    _container = &container;
    _saveLoadManager = &container.Resolve<SaveLoadLogic::SaveLoadManager>();
    _signalBus = &container.Resolve<Engine::SignalBus>();
    _playerProfile = &container.Resolve<PlayerProfile>();
    _cardsConfigStorage = &container.Resolve<Storages::CardsConfigStorage>();
    _generalConfigStorage = &container.Resolve<Storages::GeneralConfigStorage>();
}

Engine::Task<void> PlayerCards::Initialize(bool isFirstOpen)
{
    // A size the table does not give is a broken table: the start-up ends with its error rather than
    // writing a hero with no room into the save.
    auto capacity = [this](std::string_view key) { return _generalConfigStorage->RequireInt(key); };
    auto createNew = [&]
    {
        return SaveLoadLogic::PlayerCardsSaveData::CreateNew(capacity(DefaultBackPackCardsCountKey),
                                                             capacity(DefaultPouchCardsCountKey),
                                                             capacity(DefaultMemoryCardsCountKey));
    };

    std::optional<SaveLoadLogic::PlayerCardsSaveData> loaded;
    if (isFirstOpen)
    {
        // The save call takes no record as an argument, so the new one has to be in place before
        // it. If the reload then gives nothing, this same record simply stays in use.
        SetPlayerCardsSaveData(createNew());
        loaded = co_await _saveLoadManager->SaveAndReloadPlayerCards();
    }
    else
        loaded = co_await _saveLoadManager->LoadPlayerCards();

    // A loaded record replaces the current one. Only a failed load on a later start goes on to the
    // fallback; a failed reload on the first start needs none.
    if (loaded)
        SetPlayerCardsSaveData(std::move(*loaded));
    else if (!isFirstOpen)
    {
        // New collections keep the game running, and what was there is kept for a rescue.
        Engine::Log::Warning("No stored cards could be read; starting with new card collections");
        co_await _saveLoadManager->KeepPlayerCardsFileAside();
        SetPlayerCardsSaveData(createNew());
    }
}

void PlayerCards::SetPlayerCardsSaveData(SaveLoadLogic::PlayerCardsSaveData playerCardsSaveData)
{
    // A file written by hand or by an older build may lack a member; every operation here expects both.
    if (!playerCardsSaveData.inventorySaveData)
        playerCardsSaveData.inventorySaveData = std::make_shared<SaveLoadLogic::InventorySaveData>();
    if (!playerCardsSaveData.EquipmentSaveData)
        playerCardsSaveData.EquipmentSaveData = std::make_shared<SaveLoadLogic::EquipmentSaveData>();
    // The previous record is destroyed here, so pointers and references taken earlier from the
    // getters must not be used after this call.
    _playerCardsSaveData =
        std::make_unique<SaveLoadLogic::PlayerCardsSaveData>(std::move(playerCardsSaveData));
}

void PlayerCards::Save()
{
    _saveLoadManager->SavePlayerCards(false);
}

// Rebuilds the stored content of one zone from the cards lying in it now. Without a manager or a
// zone it returns early, and the stored cards are neither emptied nor saved.
void PlayerCards::RefreshInventoryCards(DropZoneType handZoneType)
{
    // Optional until the battle's drag and drop joins the scene.
    auto* dragAndDropManager = _container->TryResolve<IDragAndDropManager>();
    auto* zone = dragAndDropManager ? dragAndDropManager->GetDropZone(handZoneType) : nullptr;
    if (!zone)
        return;
    // The full list is gathered first and handed over in one go, so the stored order follows the
    // zone's order. Empty places in the zone are left out.
    InventorySaveDataExtensions::Cards cards;
    for (const auto* card : zone->GetAllZoneCards())
        if (card)
            cards.push_back(
                std::make_shared<SaveLoadLogic::CardSaveData>(AddCardToInventory(handZoneType, *card)));
    InventorySaveDataExtensions::RefreshCards(GetInventorySaveData(), handZoneType, std::move(cards));
    Save();
}

// Only builds a record from the card's type and id. Nothing is stored or saved, and the zone has
// no influence; the overload below is the one that changes the inventory.
SaveLoadLogic::CardSaveData PlayerCards::AddCardToInventory(DropZoneType, const ICard& card) const
{
    return SaveLoadLogic::CardSaveData(card.GetCardType(), card.GetCardId());
}

void PlayerCards::AddCardToInventory(DropZoneType zone, CardType cardType, int cardId)
{
    InventorySaveDataExtensions::AddCard(GetInventorySaveData(), zone, cardType, cardId);
    Save();
}

void PlayerCards::RemoveCardFromInventory(DropZoneType zone, CardType cardType, int cardId)
{
    InventorySaveDataExtensions::RemoveCard(GetInventorySaveData(), zone, cardType, cardId);
    Save();
}

// Takes cards out all or nothing: copies are counted over the container zones first, and if there
// are too few, nothing is removed and no signal is fired.
bool PlayerCards::TryGetCardFromInventory(CardType cardType, int cardId, int cardCount)
{
    struct Found
    {
        DropZoneType Zone;
        int Count;
    };
    std::vector<Found> found;
    int total = 0;
    for (const auto& container : GetInventorySaveData().ContainerSaveDatas)
    {
        // Cards in zones that are not containers do not count towards the total, and are therefore
        // not taken either.
        if (!container || !InventorySaveDataExtensions::IsContainerZone(container->InventoryZoneType))
            continue;
        auto count = static_cast<int>(
            std::ranges::count_if(container->Cards, [&](const auto& card)
                                  { return card && card->CardType == cardType && card->CardId == cardId; }));
        if (count > 0)
        {
            // Only the zone and its count are noted here. Removing at once would change the card
            // list being walked and could leave a half-finished removal when the total turns out
            // too small.
            found.push_back({container->InventoryZoneType, count});
            total += count;
        }
    }
    // Having no copy at all fails even when cardCount is zero or negative.
    if (total == 0 || total < cardCount)
        return false;

    // A count below one still takes one card. With cardCount 3 and zones holding 2 and 4 copies,
    // the first zone gives 2, the second gives 1, and its other 3 stay.
    int toRemove = std::max(cardCount, 1);
    for (const auto& [zone, count] : found)
        for (int i = 0; i < count && toRemove > 0; ++i, --toRemove)
        {
            RemoveCardFromInventory(zone, cardType, cardId);
            // Fired once per card and after its removal, so a listener that looks into the
            // inventory finds that card already gone.
            _signalBus->Fire(GameEvents::CardForceRemovedSignal(zone, cardType, cardId));
        }
    return true;
}

// The level is tested first, so a hero failing both rules gets the level message. Reaching the
// level exactly is enough: level 10 passes a requirement of 10, level 9 does not. Class Any fits
// every hero.
bool PlayerCards::CheckEquipRules(int level, PlayerClassType playerClass, std::string& blockMessage) const
{
    if (_playerProfile->Level() < level)
    {
        blockMessage = EquipChangeBlockMessageLevel;
        return false;
    }
    if (playerClass != PlayerClassType::Any && playerClass != _playerProfile->Class())
    {
        blockMessage = EquipChangeBlockMessageClass;
        return false;
    }
    return true;
}

// The outputs tell the kinds of failure apart: a message means level or class refused, blocking
// cards mean items are in the way, and both empty can mean the card is no equipment at all.
// ChangeEquipment relies on this difference.
bool PlayerCards::TryAddEquipment(const ICard* card, BlockingCards& blockingCards, std::string& blockMessage)
{
    // Both outputs are cleared first because the Change methods pass the same objects in for a
    // second try, and results of the first must not linger.
    blockingCards.clear();
    blockMessage.clear();
    bool isSuccess = false;
    if (const auto* weapon = WeaponConfigOf(card))
    {
        if (!CheckEquipRules(weapon->level, weapon->player_class, blockMessage))
            return false;
        EquipmentSaveDataExtensions::Weapons blocking;
        // None is passed because this path asks for no particular hand; TryAddWeaponByHand is the
        // one that names it.
        isSuccess = EquipmentSaveDataExtensions::TryAddWeapon(
            GetEquipmentSaveData(), weapon->hand_type, card->GetCardId(), blocking, DirectionType::None);
        AppendAll(blockingCards, blocking);
    }
    else if (const auto* armor = ArmorConfigOf(card))
    {
        if (!CheckEquipRules(armor->level, armor->player_class, blockMessage))
            return false;
        std::shared_ptr<SaveLoadLogic::ArmorCardSaveData> blocking;
        isSuccess = EquipmentSaveDataExtensions::TryAddArmor(GetEquipmentSaveData(), armor->body_type,
                                                             card->GetCardId(), blocking);
        // At most one armor piece is reported, and only after a refusal, so after a success the
        // list stays empty for armor.
        if (!isSuccess && blocking)
            blockingCards.push_back(blocking);
    }
    else
        return false;
    // Reached by successful and refused attempts alike: the signal depends on isSuccess, the save
    // does not. Level, class and card type refusals have already returned above.
    TrySendEquipmentChangeEvent(isSuccess, card->GetCardType());
    Save();
    return isSuccess;
}

// Works like TryAddEquipment for weapons alone, with the hand chosen by the caller. Any other
// card, null included, is logged as an error and leaves both outputs empty.
bool PlayerCards::TryAddWeaponByHand(const ICard* card, DirectionType handArrangement,
                                     BlockingCards& blockingCards, std::string& blockMessage)
{
    blockingCards.clear();
    blockMessage.clear();
    const auto* weapon = WeaponConfigOf(card);
    if (!weapon)
    {
        Engine::Log::Error("Trying to add weapon when its not a weapon card! {}",
                           card ? std::to_string(card->GetCardId()) : std::string("null"));
        return false;
    }
    if (!CheckEquipRules(weapon->level, weapon->player_class, blockMessage))
        return false;
    EquipmentSaveDataExtensions::Weapons blocking;
    bool isSuccess = EquipmentSaveDataExtensions::TryAddWeapon(GetEquipmentSaveData(), weapon->hand_type,
                                                               card->GetCardId(), blocking, handArrangement);
    AppendAll(blockingCards, blocking);
    TrySendEquipmentChangeEvent(isSuccess, card->GetCardType());
    Save();
    return isSuccess;
}

// Tries to equip, removes what blocked the card, then tries once more. The second result is final;
// items removed in between are not put back by this method if it fails.
bool PlayerCards::ChangeEquipment(const ICard* card)
{
    BlockingCards blockingCards;
    std::string blockMessage;
    if (TryAddEquipment(card, blockingCards, blockMessage))
        return true;
    // A message means level or class refused, which taking items off cannot change, so what the
    // hero wears is left alone.
    if (!blockMessage.empty())
        return false;
    // The list shares ownership of the records, so each one stays alive while the equipment lets
    // go of it. The retry below clears the list.
    for (const auto& blocking : blockingCards)
        RemoveEquipment(blocking.get());
    bool isSuccess = TryAddEquipment(card, blockingCards, blockMessage);
    // A null card gets this far, since both attempts return false without a message, so its type
    // may only be read behind this check.
    if (card)
        TrySendEquipmentChangeEvent(isSuccess, card->GetCardType());
    Save();
    return isSuccess;
}

bool PlayerCards::ChangeWeaponByHand(const ICard* card, DirectionType handArrangement)
{
    BlockingCards blockingCards;
    std::string blockMessage;
    if (TryAddWeaponByHand(card, handArrangement, blockingCards, blockMessage))
        return true;
    // A refusal by level or class is not solved by emptying the hand: the held weapon would go for nothing.
    const auto* weapon = WeaponConfigOf(card);
    if (!weapon || !blockMessage.empty())
        return false;
    // A two-handed weapon needs everything reported as blocking out of the way. A one-handed one
    // frees just the hand it is meant for, and the other hand keeps its weapon.
    if (weapon->hand_type == CardHandType::TwoHanded)
    {
        for (const auto& blocking : blockingCards)
            RemoveEquipment(blocking.get());
    }
    else
    {
        auto& equipment = GetEquipmentSaveData();
        // Any direction other than Right is read as the left hand. This is a reference to the
        // hand's own slot, which the removal below may empty, so it must not be read after that
        // call.
        const auto& held =
            handArrangement == DirectionType::Right ? equipment.RightHandWeapon : equipment.LeftHandWeapon;
        if (held)
        {
            // The removal is driven by the config row, which supplies the hand type and id.
            // Without a row the hand cannot be freed, and the retry meets the same held weapon.
            const auto* heldConfig =
                _cardsConfigStorage->GetCardConfig<CardWeaponConfigData>(CardType::Weapon, held->CardId);
            if (heldConfig)
                RemoveWeaponByHand(*heldConfig, handArrangement);
            else
                Engine::Log::Error("No weapon row for the held weapon {}; it stays in the hand",
                                   held->CardId);
        }
    }
    bool isSuccess = TryAddWeaponByHand(card, handArrangement, blockingCards, blockMessage);
    // The card needs no null check here: WeaponConfigOf gave a row for it, which it does not do
    // for null.
    TrySendEquipmentChangeEvent(isSuccess, card->GetCardType());
    Save();
    return isSuccess;
}

// Chooses the slot kind by the record's concrete class, not by a stored card type. Null or a
// record of another class changes no equipment and fires no signal.
void PlayerCards::RemoveEquipment(const SaveLoadLogic::CardSaveData* equipment)
{
    if (const auto* weapon = dynamic_cast<const SaveLoadLogic::WeaponCardSaveData*>(equipment))
    {
        // Copied first: the record may be the very object the hands release.
        auto hand = weapon->HandArrangement;
        auto handType = weapon->CardHandType;
        auto id = weapon->CardId;
        EquipmentSaveDataExtensions::RemoveWeapon(GetEquipmentSaveData(), hand, handType, id);
        TrySendEquipmentChangeEvent(true, CardType::Weapon);
    }
    else if (const auto* armor = dynamic_cast<const SaveLoadLogic::ArmorCardSaveData*>(equipment))
    {
        auto bodyType = armor->CardBodyType;
        auto id = armor->CardId;
        EquipmentSaveDataExtensions::RemoveArmor(GetEquipmentSaveData(), bodyType, id);
        TrySendEquipmentChangeEvent(true, CardType::Armor);
    }
    Save();
}

// Identifies the weapon by its config instead of a save record, so the caller must name the hand.
// The change signal is fired without checking whether that hand held it.
void PlayerCards::RemoveWeaponByHand(const CardWeaponConfigData& weaponConfig, DirectionType handArrangement)
{
    EquipmentSaveDataExtensions::RemoveWeapon(GetEquipmentSaveData(), handArrangement, weaponConfig.hand_type,
                                              weaponConfig.id);
    TrySendEquipmentChangeEvent(true, CardType::Weapon);
    Save();
}

// Does nothing for a failed change, so callers can pass their result on unchecked. Armor
// additionally announces new maximums for Health and Mana, after the general equipment signal;
// weapons do not.
void PlayerCards::TrySendEquipmentChangeEvent(bool isSuccess, CardType equipmentType)
{
    if (!isSuccess)
        return;
    _signalBus->Fire(GameEvents::PlayerEquipmentChangedSignal(equipmentType));
    if (equipmentType == CardType::Armor)
    {
        _signalBus->Fire(GameEvents::MaxAttributeChangedSignal(PlayerAttributeType::Health));
        _signalBus->Fire(GameEvents::MaxAttributeChangedSignal(PlayerAttributeType::Mana));
    }
}

// Adds up one text column of the worn armor, chosen by a pointer to member so that hp and def
// share the loop. With no armor the result is "0". It reads the record directly, so Initialize
// must have run.
std::string PlayerCards::SumArmor(std::string CardArmorConfigData::*field) const
{
    std::string sum = "0";
    for (const auto& armor : _playerCardsSaveData->EquipmentSaveData->ArmorSaveDatas)
    {
        if (!armor)
            continue;
        const auto* row =
            _cardsConfigStorage->GetCardConfig<CardArmorConfigData>(CardType::Armor, armor->CardId);
        // A piece whose id has no config row is logged and skipped; the remaining pieces still
        // count.
        if (!row)
        {
            Engine::Log::Error("There is not armor card in save data: {}", armor->CardId);
            continue;
        }
        // Balance values are texts that may carry a prefix, so the converter does the arithmetic;
        // a plain + would join the strings.
        sum = BalanceConverterExtensions::ChangeNumberWithPrefix(sum, row->*field);
    }
    return sum;
}

std::string PlayerCards::GetEquippedCardsHp() const
{
    return SumArmor(&CardArmorConfigData::hp);
}

std::string PlayerCards::GetEquippedCardsDef() const
{
    return SumArmor(&CardArmorConfigData::def);
}

// Adds the right hand, then the left, starting from "0", so empty hands give "0". A hand without a
// config row is logged and adds nothing.
std::string PlayerCards::GetEquippedCardsAtk() const
{
    const auto& equipment = *_playerCardsSaveData->EquipmentSaveData;
    std::string sum = "0";
    auto addHand =
        [&](const std::shared_ptr<SaveLoadLogic::WeaponCardSaveData>& weapon, std::string_view handName)
    {
        if (!weapon)
            return;
        const auto* row =
            _cardsConfigStorage->GetCardConfig<CardWeaponConfigData>(CardType::Weapon, weapon->CardId);
        if (!row)
        {
            Engine::Log::Error("{}Weapon config is not CardWeaponConfigData: {}", handName, weapon->CardId);
            return;
        }
        sum = BalanceConverterExtensions::ChangeNumberWithPrefix(sum, row->atk);
    };
    addHand(equipment.RightHandWeapon, "RightHand");
    // A two-handed weapon counts once, through the right hand. Whatever the left slot holds is
    // ignored then, so a weapon with an atk of 10 gives 10, not 20.
    if (equipment.RightHandWeapon && equipment.RightHandWeapon->CardHandType == CardHandType::TwoHanded)
        return sum;
    addHand(equipment.LeftHandWeapon, "LeftHand");
    return sum;
}

} // namespace Cindervault::GameLogic::Player
