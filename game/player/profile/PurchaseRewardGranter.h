#pragma once

#include "game/foundation/modules/IPurchaseRewardGranter.h"

#include <memory>

namespace Engine
{
class Container;
}

namespace Cindervault::SaveLoadLogic
{
class SaveLoadManager;
}

namespace Cindervault::GameLogic::Player
{

class PlayerProfile;

// Grants the crystals of a store order through the profile, as a purchase in the shop does, and saves them
// even while saving is switched off (a battle), since the store is told only after the save.
class PurchaseRewardGranter final : public Utils::Modules::IPurchaseRewardGranter
{
public:
    void Inject(Engine::Container& container);

    Engine::Task<bool> GrantCrystals(int crystals) override;

private:
    PlayerProfile* _playerProfile = nullptr;
    SaveLoadLogic::SaveLoadManager* _saveLoadManager = nullptr;
    // A grant may wait for the hero to load; it must not reach a granter the scene has taken down.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Cindervault::GameLogic::Player
