/*
 * Keeps a fixed table that pairs a cheat's class name with a function that makes it. Rows hands
 * the table out as a span and creates no cheat; a caller picks a row and calls its Make with a
 * container. The two templates derive both halves of a row from the cheat type, so a name cannot
 * be paired with another type's maker.
 */
#include "game/cheats/CheatsCatalogue.h"

#include "game/cheats/CheatAddPlayerDebuff.h"
#include "game/cheats/CheatAddResource.h"
#include "game/cheats/CheatChangeDungeon.h"
#include "game/cheats/CheatChangeRoom.h"
#include "game/cheats/CheatClearBossSave.h"
#include "game/cheats/CheatClearPassedRooms.h"
#include "game/cheats/CheatClearQuests.h"
#include "game/cheats/CheatClearTutorialStage.h"
#include "game/cheats/CheatCompleteTutorial.h"
#include "game/cheats/CheatDisableSave.h"
#include "game/cheats/CheatFillUltimate.h"
#include "game/cheats/CheatForceSave.h"
#include "game/cheats/CheatGetDamage.h"
#include "game/cheats/CheatGoToTutorialStage.h"
#include "game/cheats/CheatLevelUp.h"
#include "game/cheats/CheatMonsterCommand.h"
#include "game/cheats/CheatPassAllRooms.h"
#include "game/cheats/CheatQuestById.h"
#include "game/cheats/CheatRefillAttribute.h"
#include "game/cheats/CheatSpawnHandCard.h"
#include "game/cheats/ICheat.h"

#include "engine/di/Container.h"

namespace Cindervault::Cheats
{

namespace
{

template <typename T> std::unique_ptr<ICheat> Make(Engine::Container& container)
{
    auto cheat = std::make_unique<T>();
    // Inject runs before the pointer is handed out, so a caller can call AddCheat at once.
    cheat->Inject(container);
    return cheat;
}

template <typename T> constexpr CheatsCatalogue::Row RowOf()
{
    // Name has to be a static member of the cheat type, as ICheat declares none.
    return {T::Name, &Make<T>};
}

} // namespace

std::span<const CheatsCatalogue::Row> CheatsCatalogue::Rows()
{
    // The array is static because the returned span points into it; a plain local would leave the
    // caller with dangling rows.
    static const Row rows[] = {
        RowOf<CheatAddCrystals>(),       RowOf<CheatAddGold>(),          RowOf<CheatAddPlayerDebuff>(),
        RowOf<CheatChangeDungeon>(),     RowOf<CheatChangeRoom>(),       RowOf<CheatClearBossSave>(),
        RowOf<CheatClearPassedRooms>(),  RowOf<CheatClearQuests>(),      RowOf<CheatClearTutorialStage>(),
        RowOf<CheatCompleteQuest>(),     RowOf<CheatCompleteTutorial>(), RowOf<CheatDisableSave>(),
        RowOf<CheatFillUltimate>(),      RowOf<CheatForceSave>(),        RowOf<CheatGetDamage>(),
        RowOf<CheatGoToTutorialStage>(), RowOf<CheatHealMonster>(),      RowOf<CheatKillMonster>(),
        RowOf<CheatLevelUp>(),           RowOf<CheatPassAllRooms>(),     RowOf<CheatRefillAttribute>(),
        RowOf<CheatSpawnHandCard>(),     RowOf<CheatStartQuest>(),
    };
    return rows;
}

} // namespace Cindervault::Cheats
