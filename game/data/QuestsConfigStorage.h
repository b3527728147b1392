/*
 * Binds the quest row type to its table name and adds a lookup by quest id.
 */
#pragma once

#include "game/data/TableConfigStorage.h"

#include <string>
#include <string_view>
#include <vector>

namespace Cindervault::Storages
{

class QuestsConfigStorage : public TableConfigStorage<QuestsConfigStorage, Datas::QuestConfigData>
{
public:
    std::string FileName() const override { return "Quests"; }

    // Gives null when no row matches.
    const Datas::QuestConfigData* GetQuestById(int id) const;
};

} // namespace Cindervault::Storages
