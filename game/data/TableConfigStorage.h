#pragma once

#include "game/data/CardConfigDatas.h"
#include "game/data/ConfigError.h"
#include "game/data/ConfigStorage.h"
#include "game/data/DialogueDatas.h"
#include "game/data/DropDatas.h"
#include "game/data/GeneralDatas.h"
#include "game/data/LevelRoomDatas.h"
#include "game/data/LocalizationDatas.h"
#include "game/data/NpcShopDatas.h"
#include "game/data/QuestDatas.h"
#include "game/data/TableParser.h"

#include <optional>
#include <vector>

namespace Cindervault::Storages
{

// A storage of one table of rows R. Derived names itself, so that each storage class keeps its own
// class-wide table.
template <typename Derived, typename R> class TableConfigStorage : public ConfigStorage
{
public:
    bool IsLoaded() const override { return _table.has_value(); }
    void Unload() override { _table.reset(); }

protected:
    void ConfigureFrom(std::string_view fileName)
    {
        _table = ParseTable<R>(LoadFile(fileName), ResourcePath(fileName));
    }

    // Every lookup on a table that never loaded is an error: the game cannot run on guessed rules.
    static const std::vector<R>& Table(std::string_view fileName)
    {
        if (!_table)
            throw ConfigError("table \"" + ResourcePath(fileName) + "\" is not loaded");
        return *_table;
    }

    static std::vector<R>* MutableTable() { return _table ? &*_table : nullptr; }

private:
    static inline std::optional<std::vector<R>> _table;
};

} // namespace Cindervault::Storages
