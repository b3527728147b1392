#pragma once

#include "game/data/CardEffectDatas.h"

#include <vector>

namespace Cindervault::Storages
{
class LocalizationConfigStorage;
}

namespace Cindervault::Utils::Modules
{
class IFloatingMessageService;
}

namespace Cindervault::GameLogic::Player
{
class PlayerAttributeManager;
}

namespace Cindervault::GameLogic::Cards
{

// What a played card costs the hero in health, mana and energy.
class AttributeCosts
{
public:
    // All or nothing: when the hero lacks any of them, the message names the first attribute short and
    // nothing is taken. A negative entry is the amount itself, any other is taken away.
    static bool TryTake(const std::vector<Storages::Datas::CardAttributeCostInfo>& costs,
                        Player::PlayerAttributeManager* attributes,
                        const Storages::LocalizationConfigStorage* localization,
                        Utils::Modules::IFloatingMessageService* messages);
};

} // namespace Cindervault::GameLogic::Cards
