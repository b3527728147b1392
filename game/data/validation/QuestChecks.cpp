/*
 * Checks that quests, profile levels and loading quotes refer only to texts, drops and card chains
 * that exist, and that no chain of quests runs in a circle. The quests are first indexed by id,
 * and both the lookup of a following quest and the walk along the chain use that index.
 */
#include "game/data/validation/ValidationRun.h"

namespace Cindervault::Validation::Checks
{

void ValidationRun::CheckQuests()
{
    // The first row of a repeated id stays in the index, and walks follow that one. Later rows are
    // reported but still have their own fields checked below.
    std::map<int, const QuestConfigData*> byId;
    for (const auto& quest : _questRows)
        if (!byId.emplace(quest.quest_id, &quest).second)
            Report("Quests", "quest_id " + std::to_string(quest.quest_id), "quest_id",
                   "the id is used by more than one row");
    for (const auto& quest : _questRows)
    {
        const std::string where = "quest_id " + std::to_string(quest.quest_id);
        // A next id of -1 closes the chain and needs no row.
        if (quest.next_quest_id != -1 && byId.count(quest.next_quest_id) == 0)
            Report("Quests", where, "next_quest_id",
                   "quest " + std::to_string(quest.next_quest_id) + " does not exist");
        RequireText("Quests", where, "title_key", quest.title_key);
        RequireText("Quests", where, "desc_key", quest.desc_key);
        RequireDrop("Quests", where, "reward_drop_id", quest.reward_drop_id);
        // Only the two goal kinds named below have chains to verify. Any other kind passes, while
        // a quest without details is reported.
        const auto* details = quest.details.get();
        if (const auto* kill = dynamic_cast<const KillMonsterDetails*>(details))
        {
            for (int chain : kill->monster_chain_id)
                RequireChain("Quests", where, "details.monster_chain_id", CardType::Monster, chain, -1);
        }
        else if (const auto* collect = dynamic_cast<const CollectItemDetails*>(details))
        {
            for (int chain : collect->items_id)
                RequireChain("Quests", where, "details.items_id", collect->item_type, chain, -1);
        }
        else if (!details)
            Report("Quests", where, "details", "the quest has no goal");
    }
    // Each quest is followed by at most one, so a chain either ends with -1 or runs in a circle.
    for (const auto& quest : _questRows)
    {
        std::set<int> seen;
        int id = quest.quest_id;
        // The walk stops at -1, at an id with no row, or at an id already seen, so it ends even
        // inside a circle.
        while (id != -1 && byId.count(id) != 0 && seen.insert(id).second)
            id = byId.at(id)->next_quest_id;
        // Only quests that are part of the circle are reported. With 1 to 2 to 3 to 1, all three
        // are; a quest 4 leading to 2 stops at 2, which is not its own id, and stays silent.
        if (id != -1 && seen.count(id) != 0 && id == quest.quest_id)
            Report("Quests", "quest_id " + std::to_string(quest.quest_id), "next_quest_id",
                   "the quest chain returns to this quest and never ends");
    }
}

void ValidationRun::CheckOtherTables()
{
    for (const auto& level : _levels)
        RequireDrop("PlayerProfileLevel", "level " + std::to_string(level.level), "reward_drop_id",
                    level.reward_drop_id);
    for (const auto& quote : _quoteRows)
        RequireText("LoadingQuotes", "level " + std::to_string(quote.level), "quote_key", quote.quote_key);
}

} // namespace Cindervault::Validation::Checks
