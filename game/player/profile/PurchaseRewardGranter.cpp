#include "game/player/profile/PurchaseRewardGranter.h"

#include "engine/async/Awaiters.h"
#include "engine/di/Container.h"
#include "game/foundation/GlobalEnums.h"
#include "game/player/profile/PlayerProfile.h"
#include "game/player/saveload/SaveLoadManager.h"

#include <string>

namespace Cindervault::GameLogic::Player
{

void PurchaseRewardGranter::Inject(Engine::Container& container)
{
    _playerProfile = &container.Resolve<PlayerProfile>();
    _saveLoadManager = &container.Resolve<SaveLoadLogic::SaveLoadManager>();
}

Engine::Task<bool> PurchaseRewardGranter::GrantCrystals(int crystals)
{
    const std::weak_ptr<bool> alive = _alive;
    // A store delivers old orders as soon as it connects, which may be before the saved hero is read; a
    // grant made then would be overwritten by the load.
    PlayerProfile* profile = _playerProfile;
    auto loaded = Engine::WaitUntil([alive, profile] { return alive.expired() || profile->IsInitialized(); });
    co_await loaded;
    if (alive.expired())
        co_return false;
    _playerProfile->ChangeResource(GlobalEnums::ResourceType::Crystals, std::to_string(crystals), true);
    co_return co_await _saveLoadManager->SavePlayerAndWait(true);
}

} // namespace Cindervault::GameLogic::Player
