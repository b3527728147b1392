/*
 * Checks that values printed on cards agree with the texts around them. Costs must take something,
 * and a negative value must not be put into a text that already says "less" or "by".
 * CheckTextValues goes through the tables and hands each value to the cost or debuff check; the
 * wording checks meet in RequireUnsignedIfWorded, which reads the text in the default language.
 */
#include "game/data/validation/ValidationRun.h"

#include "game/foundation/BalanceConverterExtensions.h"

#include <cctype>

namespace Cindervault::Validation::Checks
{

namespace
{

// Works on the written value: signs and spaces in front are skipped, and the rest may hold only
// zeros and points. "-0.00" is zero, "0.5" is not, and an empty value or a lone "-" is not zero
// either.
bool IsZero(std::string_view value)
{
    const auto digits = value.find_first_not_of("+- ");
    if (digits == std::string_view::npos)
        return false;
    const auto rest = value.substr(digits);
    return !rest.empty() && rest.find_first_not_of("0.") == std::string_view::npos;
}

std::string Lower(std::string text)
{
    // tolower is undefined for negative values other than EOF, which a plain char can hold for
    // bytes above 127, hence the cast.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

} // namespace

// Ignores case, so "Deals {0}% Less damage" matches. The placeholder must stand directly beside
// the word: "{0} damage less" does not match.
bool SaysWhichWay(const std::string& text)
{
    // "{0}% less" or "lowered by {0}" already carry the direction; a signed value in them reads "-15% less".
    static const char* const Phrases[] = {"{0}% less",  "{0}% more", "{0} less", "{0} more",
                                          "{0}% fewer", "{0} fewer", "by {0}"};
    const std::string lower = Lower(text);
    return std::any_of(std::begin(Phrases), std::end(Phrases),
                       [&lower](const char* phrase) { return lower.find(phrase) != std::string::npos; });
}

// No costs at all is valid. At most one problem is reported for each list.
void ValidationRun::CheckCosts(const std::string& table, const std::string& row, const std::string& field,
                               const std::vector<CardAttributeCostInfo>& costs, bool restorative)
{
    if (costs.empty())
        return;
    // One cost other than zero is enough to pass. The early return keeps an all-zero restorative
    // card from being reported a second time below.
    if (std::all_of(costs.begin(), costs.end(),
                    [](const CardAttributeCostInfo& cost) { return IsZero(cost.attribute_value); }))
    {
        Report(table, row, field, "every cost is \"0\": the card shows costs it never takes");
        return;
    }
    // A restorative card pays its negative entries at once and gains the others later, so without a
    // negative entry it would cost nothing at all.
    if (restorative &&
        std::none_of(costs.begin(), costs.end(),
                     [](const CardAttributeCostInfo& cost)
                     { return Utils::BalanceConverterExtensions::IsNegative(cost.attribute_value); }))
        Report(table, row, field, "a restorative card pays with its negative entries, and none is negative");
}

// Only a negative value can clash with the wording, so others return before any text is read.
// Without loaded texts the check is skipped.
void ValidationRun::RequireUnsignedIfWorded(const std::string& table, const std::string& row,
                                            const std::string& field, const std::string& textKey,
                                            bool negative)
{
    if (!negative || !_localization.IsLoaded())
        return;
    const std::string text = _localization.GetText(textKey, LocalizationConfigStorage::DefaultLanguageId);
    if (SaysWhichWay(text))
        Report(table, row, field,
               "the value is negative and the text " + Quoted(textKey) + " already says which way it goes (" +
                   Quoted(text) + "), so the player reads both signs");
}

// Tests the same value against two texts, the general one of the debuff type and the card's own.
// An empty cardTextKey means that only the first applies.
void ValidationRun::CheckDebuffText(const std::string& table, const std::string& row,
                                    const std::string& field, const CardDebuffData& debuff,
                                    const std::string& cardTextKey)
{
    // A modified debuff shows the hero's attack times its modifier, not its stored value.
    if (dynamic_cast<const CardModifiedDebuffData*>(&debuff))
        return;
    const bool negative = Utils::BalanceConverterExtensions::IsNegative(debuff.debuff_value);
    RequireUnsignedIfWorded(table, row, field, GlobalEnums::ToLocalizationKey(debuff.debuff_type) + "_desc",
                            negative);
    if (!cardTextKey.empty())
        RequireUnsignedIfWorded(table, row, field, cardTextKey, negative);
}

// Each table is handled apart because its values sit in different fields and its reports need
// their own table and field names.
void ValidationRun::CheckTextValues()
{
    const std::string memoryTable(CardsConfigStorage::CardsMemoryFileName);
    for (const auto& card : _memory)
    {
        const std::string where = IdRow(card.id);
        CheckCosts(memoryTable, where, "cost_info", card.cost_info,
                   card.memory_subtype == GlobalEnums::CardMemorySubtype::Restorative);
        const auto* info = card.memory_info.get();
        // The cast gives null for any other kind of memory, and the data pointer may be null too;
        // both are tested before the data is used.
        if (const auto* buff = dynamic_cast<const PlayerBuffInfo*>(info); buff && buff->buff_data)
            CheckDebuffText(memoryTable, where, "memory_info.player_buff_data", *buff->buff_data,
                            card.image_key + "_desc");
        if (const auto* debuff = dynamic_cast<const MonsterDebuffInfo*>(info); debuff && debuff->debuff_data)
            CheckDebuffText(memoryTable, where, "memory_info.debuff_data", *debuff->debuff_data,
                            card.image_key + "_desc");
    }
    // Spells are never restorative here, so only the rule against all-zero costs applies to them.
    for (const auto& spell : _spells)
        CheckCosts(std::string(CardsConfigStorage::CardsSpellsFileName), IdRow(spell.id), "spell_cost_info",
                   spell.spell_cost_info, false);
    // Abilities are checked only against the text of their debuff type, so no card text key is
    // passed.
    for (const auto& monster : _monsters)
        for (const auto& ability : monster.abilities)
            CheckDebuffText(std::string(CardsConfigStorage::CardsMonstersFileName), IdRow(monster.id),
                            "abilities", ability, "");
    for (const auto& boss : _bosses)
    {
        const std::string table(CardsConfigStorage::CardsBossFileName);
        for (const auto& ability : boss.abilities)
            CheckDebuffText(table, IdRow(boss.id), "abilities", ability, "");
        // An impact of any other kind holds no debuffs to compare with a text and is skipped.
        for (const auto& impact : boss.impacts_data)
            if (const auto* debuffs = dynamic_cast<const BossDialogueImpactPlayerDebuff*>(impact.get()))
                for (const auto& debuff : debuffs->player_debuff)
                    CheckDebuffText(table, IdRow(boss.id), "impacts_data.player_debuff", debuff, "");
    }
    // Perk values are numbers, not written values, so the sign is compared directly and the debuff
    // check is not needed.
    for (const auto& perk : Rows<PlayerPerkConfigData>("PlayerPerks", false))
        RequireUnsignedIfWorded("PlayerPerks", "perk_type " + GlobalEnums::ToString(perk.perk_type),
                                "perk_value", GlobalEnums::ToLocalizationKey(perk.perk_type) + "_info",
                                perk.perk_value < 0);
}

} // namespace Cindervault::Validation::Checks
