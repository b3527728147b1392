#include "game/player/migrations/GameUpdateManager.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/storage/Prefs.h"
#include "game/foundation/PrefsNames.h"
#include "game/player/migrations/GameUpdate_1.h"
#include "game/player/migrations/GameUpdate_2.h"
#include "game/player/migrations/GameUpdate_3.h"

#include <algorithm>
#include <exception>

namespace Cindervault::Utils::GameUpdate
{

std::vector<std::unique_ptr<IGameUpdate>> GameUpdateManager::CreateGameUpdates()
{
    std::vector<std::unique_ptr<IGameUpdate>> updates;
    updates.push_back(_diContainer.Instantiate<GameUpdate_1>());
    updates.push_back(_diContainer.Instantiate<GameUpdate_2>());
    updates.push_back(_diContainer.Instantiate<GameUpdate_3>());
    std::ranges::stable_sort(updates, {}, [](const auto& update) { return update->UpdateVersion(); });
    return updates;
}

Engine::Task<void> GameUpdateManager::ProcessGameUpdates()
{
    auto& prefs = _diContainer.Resolve<Engine::Prefs>();
    std::vector<std::unique_ptr<IGameUpdate>> updates;
    try
    {
        updates = CreateGameUpdates();
    }
    catch (const std::exception& error)
    {
        // Start-up goes on without migrating; the stored version is kept, so they run at the next start.
        Engine::Log::Error("The data migrations could not be set up: {}", error.what());
        co_return;
    }

    const int current = prefs.GetInt(PrefsNames::GameUpdateVersion, 0);
    const int latest = updates.empty() ? 0 : updates.back()->UpdateVersion();

    if (prefs.GetInt(PrefsNames::FirstOpen, 0) != 0)
        for (const auto& update : updates)
        {
            if (update->UpdateVersion() <= current)
                continue;
            // A failed step is not retried: the later steps reset the hero, and running them a second time
            // would undo what the player has done since.
            try
            {
                co_await update->Process();
            }
            catch (const std::exception& error)
            {
                Engine::Log::Error("Data migration {} failed: {}", update->UpdateVersion(), error.what());
            }
            catch (...)
            {
                Engine::Log::Error("Data migration {} failed", update->UpdateVersion());
            }
        }

    prefs.SetInt(PrefsNames::GameUpdateVersion, latest);
}

} // namespace Cindervault::Utils::GameUpdate
