#pragma once

#include "game/data/CardConfigDatas.h"
#include "game/data/ConfigStorage.h"
#include "game/foundation/GlobalEnums.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Cindervault::Storages
{

// The card catalogue: one table per card kind that has rows. Resource, advertisement and None cards have no
// table.
class CardsConfigStorage : public ConfigStorage
{
public:
    static constexpr std::string_view CardsMonstersFileName = "Cards_Monsters";
    static constexpr std::string_view CardsWeaponsFileName = "Cards_Weapons";
    static constexpr std::string_view CardsArmorFileName = "Cards_Armor";
    static constexpr std::string_view CardsChestsFileName = "Cards_Chests";
    static constexpr std::string_view CardsNpcFileName = "Cards_Npc";
    static constexpr std::string_view CardsPotionsFileName = "Cards_Potions";
    static constexpr std::string_view CardsSpellsFileName = "Cards_Spells";
    static constexpr std::string_view CardsMemoryFileName = "Cards_Memory";
    static constexpr std::string_view CardsJunkFileName = "Cards_Junk";
    static constexpr std::string_view CardsBossFileName = "Cards_Boss";

    // Loads all ten texts first, then parses them in the same order; a parse error keeps the tables parsed
    // before it.
    Preparation Preparer() const override { return &PrepareTables; }
    // True once any card table holds rows from a load.
    bool IsLoaded() const override;
    void Unload() override;

    // The first row of the type's table with that id; nullptr (and a logged error for a type without a
    // table) when there is none.
    const Datas::CardConfigData* GetCardConfigById(GlobalEnums::CardType cardType, int cardId) const;
    template <typename T> const T* GetCardConfig(GlobalEnums::CardType cardType, int cardId) const
    {
        return dynamic_cast<const T*>(GetCardConfigById(cardType, cardId));
    }
    // -1, with a logged error, when no row matches.
    int GetCardIdByChainIdAndLevel(GlobalEnums::CardType cardType, int cardChainId, int cardLevel) const;
    // Every id in file order, repeats included; nullopt for a type without a table.
    std::optional<std::vector<int>> GetAllCardsId(GlobalEnums::CardType cardType) const;
    // The battle cards with levelMin <= level < levelMax, followed by those of the highest level below
    // levelMax (so that level appears twice when the range holds rows; the caller drops repeats).
    std::vector<int> GetAllMemoryCardsIdByLevel(int levelMin, int levelMax) const;

private:
    static Prepared PrepareTables();
};

} // namespace Cindervault::Storages
