/*
 * Rewrites the loaded save records in place and then tells the rest of the game through signals.
 * Inject has to run first, because Apply reaches everything through the pointers stored there.
 * Apply checks the records before it writes, resets the profile, refills the vitals, empties the
 * containers and equipment, and announces last, so that handlers find the finished state. A
 * missing attribute manager, debuff manager or signal bus skips only its own step, while a missing
 * profile or card record stops the whole reset.
 */
#include "game/tutorial/HeroReset.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/signals/SignalBus.h"
#include "game/foundation/signals/CardSignals.h"
#include "game/foundation/signals/PlayerSignals.h"
#include "game/player/cards/EquipmentSaveDataExtensions.h"
#include "game/player/cards/InventorySaveDataExtensions.h"
#include "game/player/cards/PlayerCards.h"
#include "game/player/debuffs/PlayerDebuffManager.h"
#include "game/player/profile/PlayerProfile.h"
#include "game/player/vitals/PlayerAttributeManager.h"

namespace Cindervault::Tutorial
{

using GlobalEnums::CardType;
using GlobalEnums::DropZoneType;
using GlobalEnums::PlayerAttributeType;
using SaveLoadLogic::EquipmentSaveDataExtensions;
using SaveLoadLogic::InventorySaveDataExtensions;

namespace
{

// Shared by Refill and Announce, so a vital that is filled also has its new maximum announced.
constexpr PlayerAttributeType Vitals[] = {PlayerAttributeType::Health, PlayerAttributeType::Mana,
                                          PlayerAttributeType::Energy};

} // namespace

void HeroReset::Inject(Engine::Container& container)
{
    _playerProfile = container.TryResolve<GameLogic::Player::PlayerProfile>();
    _playerCards = container.TryResolve<GameLogic::Player::PlayerCards>();
    _attributeManager = container.TryResolve<GameLogic::Player::PlayerAttributeManager>();
    _debuffManager = container.TryResolve<GameLogic::Player::PlayerDebuffManager>();
    _signalBus = container.TryResolve<Engine::SignalBus>();
}

void HeroReset::Apply(const Options& options) const
{
    auto* profile = _playerProfile ? _playerProfile->GetProfileSaveData() : nullptr;
    auto* cards = _playerCards ? _playerCards->GetPlayerCardsSaveData() : nullptr;
    // Tested before the first write, so a refused reset leaves the hero untouched instead of half
    // changed. Passing also proves _playerProfile and _playerCards non-null, which the code below
    // and StripEquipment rely on.
    if (!profile || !cards || !cards->inventorySaveData || !cards->EquipmentSaveData)
    {
        Engine::Log::Error("[HeroReset] the hero's records are not loaded; nothing is reset");
        return;
    }

    profile->PlayerName = SaveLoadLogic::ProfileSaveData::DefaultPlayerName(profile->UserID);
    profile->PlayerLevel = 1;
    profile->PlayerClass = GlobalEnums::PlayerClassType::Base;
    profile->GoldAmount = "0";
    profile->CrystalsAmount = 0;
    _playerProfile->RefreshPlayerConfig();
    // Experience is taken off by its own amount, not assigned: 250 points are passed as "-250".
    _playerProfile->ChangeResource(GlobalEnums::ResourceType::Exp, "-" + std::to_string(profile->ExpAmount),
                                   false);
    Refill();

    auto& inventory = *cards->inventorySaveData;
    InventorySaveDataExtensions::SetContainerMaxCards(inventory, DropZoneType::Backpack, BackpackCapacity);
    InventorySaveDataExtensions::SetContainerMaxCards(inventory, DropZoneType::Pouch, PouchCapacity);
    InventorySaveDataExtensions::ClearCards(inventory, DropZoneType::Backpack);
    InventorySaveDataExtensions::ClearCards(inventory, DropZoneType::Pouch);
    // Memory only loses its cards; unlike the backpack and pouch, its capacity is not set here.
    if (options.ClearMemory)
        InventorySaveDataExtensions::ClearCards(inventory, DropZoneType::Memory);
    StripEquipment(options.KeepSecondWeapon);
    if (_debuffManager)
        _debuffManager->RemoveAllDebuffs();
    // An empty list still counts as given and leaves the deck empty; only an unset option keeps
    // the old one.
    if (options.Deck)
        _playerCards->DeckCardsId() = *options.Deck;
    Announce(options.ClearMemory);
}

void HeroReset::Refill() const
{
    // The maxima are still the old level's here: the vitals fill to them, and the lowered maxima announced
    // at the end cut them down to the new level's, full either way.
    if (!_attributeManager)
        return;
    // The float argument picks the percent overload of ChangeAttribute; a string would be taken as
    // an amount.
    for (auto vital : Vitals)
        _attributeManager->ChangeAttribute(vital, 100.0f);
}

void HeroReset::StripEquipment(bool keepSecondWeapon) const
{
    // A reference to the live record, so the changes need no writing back. Armor goes whichever
    // way the weapons are treated.
    auto& equipment = _playerCards->GetEquipmentSaveData();
    equipment.ArmorSaveDatas.clear();
    if (!keepSecondWeapon)
    {
        equipment.LeftHandWeapon.reset();
        equipment.RightHandWeapon.reset();
        return;
    }
    // One weapon goes, the left hand's first: a two-handed weapon empties both hands, a one-handed one only
    // its own.
    const auto weapon = equipment.LeftHandWeapon ? equipment.LeftHandWeapon : equipment.RightHandWeapon;
    // Null when both hands are empty. With a weapon only in the right hand, that one is chosen and
    // removed, so something stays only when two one-handed weapons were held.
    if (weapon)
        EquipmentSaveDataExtensions::RemoveWeapon(equipment, weapon->HandArrangement, weapon->CardHandType,
                                                  weapon->CardId);
}

void HeroReset::Announce(bool memoryCleared) const
{
    if (!_signalBus)
        return;
    _signalBus->Fire(GameEvents::PlayerLevelChangedSignal());
    for (auto vital : Vitals)
        _signalBus->Fire(GameEvents::MaxAttributeChangedSignal(vital));
    // The inventory panels rebuild their tabs on a forced removal; the card named is only the occasion.
    _signalBus->Fire(GameEvents::CardForceRemovedSignal(DropZoneType::Backpack, CardType::Armor, 1));
    _signalBus->Fire(GameEvents::CardForceRemovedSignal(DropZoneType::Pouch, CardType::Spell, 1));
    // Follows what Apply did, so the memory panel is not told of a removal when its cards were
    // kept.
    if (memoryCleared)
        _signalBus->Fire(GameEvents::CardForceRemovedSignal(DropZoneType::Memory, CardType::Memory, 1));
    _signalBus->Fire(GameEvents::DropZoneMaxCardsChangedSignal(DropZoneType::Backpack));
    _signalBus->Fire(GameEvents::DropZoneMaxCardsChangedSignal(DropZoneType::Pouch));
    if (memoryCleared)
        _signalBus->Fire(GameEvents::DropZoneMaxCardsChangedSignal(DropZoneType::Memory));
}

} // namespace Cindervault::Tutorial
