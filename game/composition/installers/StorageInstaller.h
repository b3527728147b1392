/*
 * Registers fifteen configuration storages and a StorageLoader that is built from them on request.
 * The loader's factory asks the container for each storage when it runs. It is registered ahead of
 * the storage bindings it depends on, so StorageLoader must not be resolved before InstallBindings
 * has finished.
 */
#pragma once

#include "engine/di/Container.h"
#include "game/data/StorageLoader.h"

#include <memory>

namespace Cindervault::Installers
{

// Binds the configuration storages and their loader. Nothing is loaded here: the start-up flow calls
// StorageLoader::LoadStorages.
class StorageInstaller
{
public:
    static void InstallBindings(Engine::Container& container)
    {
        using namespace Storages;
        container.BindFactory<StorageLoader>(
            [](Engine::Container& c)
            {
                // The arguments match the StorageLoader constructor by position. C++ does not fix
                // the order in which they are evaluated, so no storage may count on being resolved
                // before another.
                return std::make_shared<StorageLoader>(
                    c.Resolve<GeneralConfigStorage>(), c.Resolve<LoadingQuotesConfigStorage>(),
                    c.Resolve<LevelRoomsConfigStorage>(), c.Resolve<CardsConfigStorage>(),
                    c.Resolve<LocalizationConfigStorage>(), c.Resolve<PlayerProfileConfigStorage>(),
                    c.Resolve<PlayerStatsConfigStorage>(), c.Resolve<PlayerPerksConfigStorage>(),
                    c.Resolve<ComboConfigStorage>(), c.Resolve<PlayerUltimatesConfigStorage>(),
                    c.Resolve<DropConfigStorage>(), c.Resolve<DialogueConfigStorage>(),
                    c.Resolve<DialogueLocalizationConfigStorage>(), c.Resolve<NpcShopConfigStorage>(),
                    c.Resolve<QuestsConfigStorage>());
            });
        // The order differs from the factory's argument list, as with the two localization
        // storages, and need not match it: the lookup goes by type.
        container.Bind<GeneralConfigStorage>();
        container.Bind<LoadingQuotesConfigStorage>();
        container.Bind<LevelRoomsConfigStorage>();
        container.Bind<CardsConfigStorage>();
        container.Bind<PlayerProfileConfigStorage>();
        container.Bind<PlayerStatsConfigStorage>();
        container.Bind<PlayerPerksConfigStorage>();
        container.Bind<PlayerUltimatesConfigStorage>();
        container.Bind<ComboConfigStorage>();
        container.Bind<DropConfigStorage>();
        container.Bind<DialogueConfigStorage>();
        container.Bind<NpcShopConfigStorage>();
        container.Bind<QuestsConfigStorage>();
        container.Bind<LocalizationConfigStorage>();
        container.Bind<DialogueLocalizationConfigStorage>();
    }
};

} // namespace Cindervault::Installers
