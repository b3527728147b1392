/*
 * Scans the whole dialogue table and copies the rows of one group, so an unknown group gives an
 * empty list.
 */
#include "game/data/DialogueConfigStorage.h"

namespace Cindervault::Storages
{

std::vector<Datas::DialogueConfigData> DialogueConfigStorage::GetDialogues(int dialogueGroupId) const
{
    std::vector<Datas::DialogueConfigData> result;
    for (const auto& row : Table(ConfigFileName))
        if (row.group_id == dialogueGroupId)
            result.push_back(row);
    return result;
}

} // namespace Cindervault::Storages
