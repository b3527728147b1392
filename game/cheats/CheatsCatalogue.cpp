#include "game/cheats/CheatsCatalogue.h"

#include "game/cheats/CheatAddResource.h"
#include "game/cheats/ICheat.h"

#include "engine/di/Container.h"

namespace Cindervault::Cheats
{

namespace
{

template <typename T> std::unique_ptr<ICheat> Make(Engine::Container& container)
{
    auto cheat = std::make_unique<T>();
    cheat->Inject(container);
    return cheat;
}

} // namespace

std::span<const CheatsCatalogue::Row> CheatsCatalogue::Rows()
{
    // The commands join one by one; the data lists only classes that are here.
    static const Row rows[] = {
        {CheatAddCrystals::Name, &Make<CheatAddCrystals>},
        {CheatAddGold::Name, &Make<CheatAddGold>},
    };
    return rows;
}

} // namespace Cindervault::Cheats
