/*
 * Keeps ten class-wide card tables, one per row type, and answers lookups by id, by chain and
 * level, and by level range. PrepareTables reads and parses without touching the tables and
 * returns steps that later move the rows into place; until they have run, a lookup in a missing
 * table throws. VisitTable turns the runtime card type into the matching row type, so a lookup is
 * written once as a generic lambda. Pointers to rows lead straight into these tables, so they must
 * not be kept across an Unload or a new load.
 */
#include "game/data/CardsConfigStorage.h"

#include "engine/core/Log.h"
#include "game/data/ConfigError.h"
#include "game/data/TableParser.h"

#include <algorithm>
#include <array>
#include <functional>
#include <memory>

namespace Cindervault::Storages
{
namespace
{

using namespace Datas;
using GlobalEnums::CardType;

// The row type is the key: each R gets its own static table, so two files cannot share a row type.
// An empty optional means not loaded, while an empty vector means loaded without rows. There is no
// lock, so writing a table must not overlap with reading it on another thread.
template <typename R> std::optional<std::vector<R>>& TableOf()
{
    static std::optional<std::vector<R>> table;
    return table;
}

// The table is chosen by R alone and fileName just fills the error message, so the caller has to
// pair them correctly.
template <typename R> const std::vector<R>& LoadedTable(std::string_view fileName)
{
    const auto& table = TableOf<R>();
    if (!table)
        throw ConfigError("table \"" + std::string(ConfigStorage::PathRoot) + "/" + std::string(fileName) +
                          "\" is not loaded");
    return *table;
}

// Calls visit(rows) with the type's table; false when the type has no table.
template <typename Visit> bool VisitTable(CardType cardType, Visit&& visit)
{
    // Each case passes a vector of a different row type, so visit must be a generic callable. A
    // type whose table exists but is not loaded throws here instead of returning false.
    switch (cardType)
    {
    case CardType::Monster:
        visit(LoadedTable<CardMonsterConfigData>(CardsConfigStorage::CardsMonstersFileName));
        return true;
    case CardType::Weapon:
        visit(LoadedTable<CardWeaponConfigData>(CardsConfigStorage::CardsWeaponsFileName));
        return true;
    case CardType::Armor:
        visit(LoadedTable<CardArmorConfigData>(CardsConfigStorage::CardsArmorFileName));
        return true;
    case CardType::Junk:
        visit(LoadedTable<CardJunkConfigData>(CardsConfigStorage::CardsJunkFileName));
        return true;
    case CardType::Potion:
        visit(LoadedTable<CardPotionConfigData>(CardsConfigStorage::CardsPotionsFileName));
        return true;
    case CardType::Memory:
        visit(LoadedTable<CardMemoryConfigData>(CardsConfigStorage::CardsMemoryFileName));
        return true;
    case CardType::Npc:
        visit(LoadedTable<CardNpcConfigData>(CardsConfigStorage::CardsNpcFileName));
        return true;
    case CardType::Boss:
        visit(LoadedTable<CardBossConfigData>(CardsConfigStorage::CardsBossFileName));
        return true;
    case CardType::Chest:
        visit(LoadedTable<CardChestConfigData>(CardsConfigStorage::CardsChestsFileName));
        return true;
    case CardType::Spell:
        visit(LoadedTable<CardSpellConfigData>(CardsConfigStorage::CardsSpellsFileName));
        return true;
    // A new card type with rows needs a case above, and also an entry in PrepareTables, IsLoaded
    // and Unload.
    default:
        return false;
    }
}

// Parses one table off the class-wide one; apply puts it in place.
template <typename R>
void ParseInto(const std::string& text, std::string_view fileName, std::vector<std::function<void()>>& apply)
{
    // Parsing happens before the step is added, so a table that fails to parse leaves no step
    // behind. The shared pointer keeps the closure cheap to copy, as std::function may copy its
    // target.
    auto table = std::make_shared<std::optional<std::vector<R>>>(
        ParseTable<R>(text, std::string(ConfigStorage::PathRoot) + "/" + std::string(fileName)));
    // The rows are moved out, so a step is good for one run; a second run would overwrite the
    // table with whatever the move left.
    apply.push_back([table] { TableOf<R>() = std::move(*table); });
}

// Repeats are judged by seen, not by result, so a caller can start a fresh seen list to let ids
// already in result be added again. With seen holding 3, another 3 is skipped; with an empty seen,
// it is appended.
void AppendOnce(std::vector<int>& result, std::vector<int>& seen, int id)
{
    if (std::find(seen.begin(), seen.end(), id) != seen.end())
        return;
    seen.push_back(id);
    result.push_back(id);
}

} // namespace

ConfigStorage::Prepared CardsConfigStorage::PrepareTables()
{
    // The position ties a name to its text and to the row type parsed below, so a change in order
    // has to be made in both places.
    const std::array<std::string_view, 10> names = {
        CardsMonstersFileName, CardsWeaponsFileName, CardsArmorFileName,  CardsChestsFileName,
        CardsNpcFileName,      CardsPotionsFileName, CardsSpellsFileName, CardsMemoryFileName,
        CardsJunkFileName,     CardsBossFileName};
    // Shared with the Apply closure, which therefore sees the steps added after it was created and
    // keeps the list alive once this function returns.
    auto apply = std::make_shared<std::vector<std::function<void()>>>();
    Prepared prepared;
    prepared.Apply = [apply]
    {
        for (const auto& step : *apply)
            step();
    };
    try
    {
        // With every text read before the first parse, a missing file leaves no steps and Apply
        // changes nothing. If instead the fourth table, chests, fails to parse, Apply replaces
        // monsters, weapons and armor and leaves the other seven as they were.
        std::array<std::string, 10> texts;
        for (size_t i = 0; i < names.size(); ++i)
            texts[i] = LoadFile(names[i]);

        ParseInto<CardMonsterConfigData>(texts[0], names[0], *apply);
        ParseInto<CardWeaponConfigData>(texts[1], names[1], *apply);
        ParseInto<CardArmorConfigData>(texts[2], names[2], *apply);
        ParseInto<CardChestConfigData>(texts[3], names[3], *apply);
        ParseInto<CardNpcConfigData>(texts[4], names[4], *apply);
        ParseInto<CardPotionConfigData>(texts[5], names[5], *apply);
        ParseInto<CardSpellConfigData>(texts[6], names[6], *apply);
        ParseInto<CardMemoryConfigData>(texts[7], names[7], *apply);
        ParseInto<CardJunkConfigData>(texts[8], names[8], *apply);
        ParseInto<CardBossConfigData>(texts[9], names[9], *apply);
    }
    catch (...)
    {
        // Stored rather than thrown, so the failure can travel with the finished steps and be
        // raised by whoever applies them.
        prepared.Error = std::current_exception();
    }
    return prepared;
}

bool CardsConfigStorage::IsLoaded() const
{
    // One table is enough, as a failed parse can leave just the first few in place. True therefore
    // does not promise that lookups for every type succeed.
    return TableOf<CardMonsterConfigData>() || TableOf<CardWeaponConfigData>() ||
           TableOf<CardArmorConfigData>() || TableOf<CardChestConfigData>() || TableOf<CardNpcConfigData>() ||
           TableOf<CardPotionConfigData>() || TableOf<CardSpellConfigData>() ||
           TableOf<CardMemoryConfigData>() || TableOf<CardJunkConfigData>() || TableOf<CardBossConfigData>();
}

void CardsConfigStorage::Unload()
{
    // Destroys the rows themselves, so row pointers obtained earlier dangle from here on.
    TableOf<CardMonsterConfigData>().reset();
    TableOf<CardWeaponConfigData>().reset();
    TableOf<CardArmorConfigData>().reset();
    TableOf<CardChestConfigData>().reset();
    TableOf<CardNpcConfigData>().reset();
    TableOf<CardPotionConfigData>().reset();
    TableOf<CardSpellConfigData>().reset();
    TableOf<CardMemoryConfigData>().reset();
    TableOf<CardJunkConfigData>().reset();
    TableOf<CardBossConfigData>().reset();
}

const CardConfigData* CardsConfigStorage::GetCardConfigById(CardType cardType, int cardId) const
{
    const CardConfigData* found = nullptr;
    const bool hasTable = VisitTable(cardType,
                                     [&](const auto& rows)
                                     {
                                         for (const auto& row : rows)
                                             if (row.id == cardId)
                                             {
                                                 // The row converts to its common base, and the
                                                 // address stays good while the table is unchanged.
                                                 // The return leaves just the lambda, ending the scan
                                                 // at the first match.
                                                 found = &row;
                                                 return;
                                             }
                                     });
    if (!hasTable)
        Engine::Log::Error("No card with type {} and id {} in appropriate config!",
                           GlobalEnums::ToString(cardType), cardId);
    return found;
}

int CardsConfigStorage::GetCardIdByChainIdAndLevel(CardType cardType, int cardChainId, int cardLevel) const
{
    std::optional<int> found;
    // The returned flag is not needed: a type without a table leaves found empty and ends in the
    // same log and -1 as a missing row.
    VisitTable(cardType,
               [&](const auto& rows)
               {
                   for (const auto& row : rows)
                       if (row.chain_id == cardChainId && row.level == cardLevel)
                       {
                           found = row.id;
                           return;
                       }
               });
    if (found)
        return *found;
    Engine::Log::Error("No card with type {} and chain id {} and level {} in appropriate config!",
                       GlobalEnums::ToString(cardType), cardChainId, cardLevel);
    return -1;
}

std::optional<std::vector<int>> CardsConfigStorage::GetAllCardsId(CardType cardType) const
{
    std::vector<int> ids;
    const bool hasTable = VisitTable(cardType,
                                     [&](const auto& rows)
                                     {
                                         ids.reserve(rows.size());
                                         for (const auto& row : rows)
                                             ids.push_back(row.id);
                                     });
    if (!hasTable)
    {
        Engine::Log::Error("No card with type {} in appropriate config!", GlobalEnums::ToString(cardType));
        return std::nullopt;
    }
    // A loaded table without rows gives an empty list here, which callers can tell from the
    // nullopt above.
    return ids;
}

// With rows at levels 1, 2, 3 and 5 and a range of 2 to 5, the first pass adds levels 2 and 3, the
// highest level below 5 is 3, and level 3 is added again. With a range of 4 to 5 the first pass
// adds nothing and the result is level 3 alone.
std::vector<int> CardsConfigStorage::GetAllMemoryCardsIdByLevel(int levelMin, int levelMax) const
{
    const auto& rows = LoadedTable<CardMemoryConfigData>(CardsMemoryFileName);
    std::vector<int> result;
    std::vector<int> seen;
    for (const auto& row : rows)
        if (row.level >= levelMin && row.level < levelMax)
            AppendOnce(result, seen, row.id);

    // levelMin is left out on purpose of the test, so a range without rows can still fall back to
    // a lower level.
    std::optional<int> highestBelowMax;
    for (const auto& row : rows)
        if (row.level < levelMax && (!highestBelowMax || row.level > *highestBelowMax))
            highestBelowMax = row.level;
    if (!highestBelowMax)
        return result;

    // A fresh list lets ids from the first pass in again, while repeats within this level are
    // still dropped.
    std::vector<int> seenAtHighest;
    for (const auto& row : rows)
        if (row.level == *highestBelowMax)
            AppendOnce(result, seenAtHighest, row.id);
    return result;
}

} // namespace Cindervault::Storages
