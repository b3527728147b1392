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

#include <exception>
#include <memory>
#include <optional>
#include <string>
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

    Preparation Preparer() const override
    {
        return [name = ResourceName()]
        {
            Prepared prepared;
            try
            {
                auto table = std::make_shared<std::optional<std::vector<R>>>(
                    ParseTable<R>(LoadFile(name), ResourcePath(name)));
                // A storage may take a last look at its rows, still off the class-wide table.
                if constexpr (requires(std::vector<R> & rows) { Derived::OnParsed(rows); })
                    if (*table)
                        Derived::OnParsed(**table);
                prepared.Apply = [table] { _table = std::move(*table); };
            }
            catch (...)
            {
                prepared.Error = std::current_exception();
            }
            return prepared;
        };
    }

protected:
    // The resource of the table; FileName unless the storage names it otherwise.
    virtual std::string ResourceName() const { return FileName(); }

    // Every lookup on a table that never loaded is an error: the game cannot run on guessed rules.
    static const std::vector<R>& Table(std::string_view fileName)
    {
        if (!_table)
            throw ConfigError("table \"" + ResourcePath(fileName) + "\" is not loaded");
        return *_table;
    }

private:
    static inline std::optional<std::vector<R>> _table;
};

} // namespace Cindervault::Storages
