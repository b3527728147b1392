#pragma once

#include "game/data/CardConfigDatas.h"
#include "game/foundation/GlobalEnums.h"

namespace Cindervault::GameLogic::Player
{

// What the player's cards need of a card object in play: its kind, id and configuration row. Weapon and
// armour cards give their CardWeaponConfigData or CardArmorConfigData row.
class ICard
{
public:
    virtual ~ICard() = default;
    virtual GlobalEnums::CardType GetCardType() const = 0;
    virtual int GetCardId() const = 0;
    // Null when the card has no row.
    virtual const Storages::Datas::CardConfigData* GetCardConfig() const = 0;
};

} // namespace Cindervault::GameLogic::Player
