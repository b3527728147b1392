/*
 * Looks up one quest by scanning the table row by row.
 */
#include "game/data/QuestsConfigStorage.h"

namespace Cindervault::Storages
{

const Datas::QuestConfigData* QuestsConfigStorage::GetQuestById(int id) const
{
    // The first match wins if ids repeat.
    for (const auto& row : Table(FileName()))
        if (row.quest_id == id)
            return &row;
    return nullptr;
}

} // namespace Cindervault::Storages
