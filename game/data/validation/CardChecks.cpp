/*
 * Checks the card tables and what their rows refer to: drops, texts, dialogue groups, shop offers
 * and boss roots. CheckCards, CheckBosses and CheckNpcs walk the loaded rows, while
 * RequireDrawnChain, RequireResourceLevels and CheckBranches hold rules for single references. The
 * lookups rely on indexes such as _dropSets and _dialogueGroups being filled beforehand. CheckNpcs
 * also leaves its count of offers per seller in _offers for the rest of the run.
 */
#include "game/data/validation/ValidationRun.h"

namespace Cindervault::Validation::Checks
{

// The checks common to card tables go through CheckCardRows; the loops after it add what only
// chests and NPCs have.
void ValidationRun::CheckCards()
{
    CheckCardRows(CardType::Monster, _monsters);
    CheckCardRows(CardType::Weapon, _weapons);
    CheckCardRows(CardType::Armor, _armor);
    CheckCardRows(CardType::Chest, _chests);
    CheckCardRows(CardType::Npc, _npcs);
    CheckCardRows(CardType::Potion, _potions);
    CheckCardRows(CardType::Spell, _spells);
    CheckCardRows(CardType::Memory, _memory);
    CheckCardRows(CardType::Junk, _junk);
    CheckCardRows(CardType::Boss, _bosses);
    for (const auto& chest : _chests)
        for (int dropId : chest.drop_id)
        {
            RequireDrop("Cards_Chests", IdRow(chest.id), "drop_id", dropId);
            // A drop may exist and still lack an amount for this chest's level, so the id is
            // checked for both.
            RequireResourceLevels("Cards_Chests", IdRow(chest.id), "drop_id", dropId, chest.level);
        }
    for (const auto& npc : _npcs)
        RequireText("Cards_Npc", IdRow(npc.id), "name_key", npc.name_key);
}

// A level of zero or more names one exact row. A negative level means the level is drawn later, so
// the chain needs a row at each level that can come up. With a highest hero level of 5, that is 0
// to 6, or 1 to 5 behind an ad.
void ValidationRun::RequireDrawnChain(const std::string& table, const std::string& row,
                                      const std::string& field, CardType type, int chain, int level,
                                      bool behindAd)
{
    if (level >= 0)
    {
        RequireChain(table, row, field, type, chain, level);
        return;
    }
    // Without an index there are no levels to try, so the missing table is reported once instead
    // of as a list of missing levels.
    const CardIndex* index = IndexOf(type);
    if (!index)
    {
        Report(table, row, field, "card type " + GlobalEnums::ToString(type) + " has no table");
        return;
    }
    const int first = behindAd ? 1 : 0;
    const int last = behindAd ? MaxHeroLevel() : MaxHeroLevel() + 1;
    // Gaps are gathered into one problem: a chain with rows only at 1 to 5 out of 0 to 6 is
    // reported as missing "0, 6".
    std::string missing;
    for (int drawn = first; drawn <= last; ++drawn)
        if (!index->HasChainAtLevel(chain, drawn))
            missing += (missing.empty() ? "" : ", ") + std::to_string(drawn);
    if (!missing.empty())
        Report(table, row, field,
               std::string(CardTableName(type)) + " has no row of chain " + std::to_string(chain) +
                   " at levels " + missing + ", which level " + std::to_string(level) + " draws");
}

// Checks that the resource entries of a drop give an amount for the card level. A fixed level 3
// needs just level 3; a negative level needs 1 up to the highest hero level. With a highest level
// of 5 and amounts for 1, 2 and 4, the report names "3, 5".
void ValidationRun::RequireResourceLevels(const std::string& table, const std::string& row,
                                          const std::string& field, int dropId, int level)
{
    auto set = _dropSets.find(dropId);
    // An unknown drop is passed over silently, as CheckCards has already given the same id to
    // RequireDrop.
    if (set == _dropSets.end())
        return;
    for (const auto& entry : set->second)
    {
        const auto* resource = dynamic_cast<const DropConfigResourceDetails*>(entry.drop_details.get());
        // Entries of other kinds, and null details, fail the cast and carry no amounts to check.
        if (!resource)
            continue;
        std::string missing;
        for (int wanted = level < 0 ? 1 : level; wanted <= (level < 0 ? MaxHeroLevel() : level); ++wanted)
            if (std::none_of(resource->resource_value.begin(), resource->resource_value.end(),
                             [wanted](const CardResourceRandomizationData& value)
                             { return value.card_level == wanted; }))
                missing += (missing.empty() ? "" : ", ") + std::to_string(wanted);
        if (!missing.empty())
            Report(table, row, field,
                   "drop " + std::to_string(dropId) + " has no " +
                       GlobalEnums::ToString(resource->resource_type) + " amount for card level " + missing);
    }
}

// Collects the boss's impact keys and root keys first, because the checks on roots, dialogue
// branches and trades below compare against these sets.
void ValidationRun::CheckBosses()
{
    const std::string table(CardsConfigStorage::CardsBossFileName);
    for (const auto& boss : _bosses)
    {
        const std::string where = IdRow(boss.id);
        std::set<std::string> impacts;
        // The default root is valid even when no impact leads to it, so it starts the set.
        std::set<std::string> roots = {boss.default_root_key};
        for (const auto& impact : boss.impacts_data)
            if (impact)
            {
                impacts.insert(impact->impact_key);
                roots.insert(impact->root_key);
            }
        RequireGroup(table, where, "start_dialogue_id", boss.start_dialogue_id);
        for (int group : boss.return_dialogue_ids)
            RequireGroup(table, where, "return_dialogue_ids", group);
        for (const auto& root : boss.roots_data)
        {
            if (impacts.count(root.impact_key) == 0)
                Report(table, where, "roots_data.impact_key",
                       "impact " + Quoted(root.impact_key) + " is not in impacts_data");
            // Both texts of a root are optional: an empty key means there is none, and only a
            // filled one must resolve.
            if (!root.dialogue_phrase_key.empty())
                RequireDialogueText(table, where, "roots_data.dialogue_phrase_key", root.dialogue_phrase_key);
            if (!root.floating_message_key.empty())
                RequireText(table, where, "roots_data.floating_message_key", root.floating_message_key);
        }
        CheckBranches(table, where, "final_dialogue_ids", boss.final_dialogue_ids, roots);
        CheckBranches(table, where, "player_death_dialogue_ids", boss.player_death_dialogue_ids, roots);
        // Trades name the impacts of the boss whose dialogue offers them.
        std::vector<int> groups = boss.return_dialogue_ids;
        // The start dialogue can offer trades as well, so it joins the return dialogues in the
        // search.
        groups.push_back(boss.start_dialogue_id);
        for (int group : groups)
        {
            auto lines = _dialogueGroups.find(group);
            // A group that does not exist was already passed to RequireGroup above, so it is not
            // reported again.
            if (lines == _dialogueGroups.end())
                continue;
            for (const auto& line : lines->second)
                if (const auto* replyable = dynamic_cast<const ReplyableDialogueDetails*>(line.details.get()))
                    for (const auto& reply : replyable->replies)
                        if (const auto* trade = dynamic_cast<const DialogueReplyTrade*>(reply.get()))
                            for (const auto& key : trade->impact_keys)
                                if (impacts.count(key) == 0)
                                    Report(table, where, "impacts_data",
                                           "the trade of dialogue group " + std::to_string(group) +
                                               " names impact " + Quoted(key) + ", which the boss lacks");
        }
    }
}

// Compares both ways: a branch must name a known root, and a known root must have a branch. With
// roots a and b and one branch for c, three problems follow: c is unknown, and a and b are
// uncovered. Several branches for one root are accepted.
void ValidationRun::CheckBranches(const std::string& table, const std::string& where,
                                  const std::string& field,
                                  const std::vector<BossRootDependentDialogueData>& branches,
                                  const std::set<std::string>& roots)
{
    std::set<std::string> covered;
    for (const auto& branch : branches)
    {
        covered.insert(branch.root_key);
        if (roots.count(branch.root_key) == 0)
            Report(table, where, field + ".root_key",
                   "root " + Quoted(branch.root_key) +
                       " is neither the default root nor the root of an impact");
        for (int group : branch.dialogue_id)
            RequireGroup(table, where, field + ".dialogue_id", group);
    }
    // No branches at all means the boss has no such dialogue, which is allowed; once there is one,
    // the roots must be covered in full.
    if (branches.empty())
        return;
    for (const auto& root : roots)
        if (covered.count(root) == 0)
            Report(table, where, field, "no branch for root " + Quoted(root));
}

// Counts the offers while checking them, then uses the finished counts to find NPCs whose seller
// has nothing to sell, so the shop loop must come first.
void ValidationRun::CheckNpcs()
{
    std::map<int, int> offers;
    for (const auto& offer : _shop)
    {
        ++offers[offer.seller_id];
        const std::string where =
            "seller " + std::to_string(offer.seller_id) + ", slot " + std::to_string(offer.slot_id);
        if (const auto* card = dynamic_cast<const NpcShopCardInfo*>(offer.item_info.get()))
            RequireCard("NpcShop", where, "item_info.card_id", card->card_type, card->card_id);
        else if (!dynamic_cast<const NpcShopResourceInfo*>(offer.item_info.get()))
            Report("NpcShop", where, "item_info", "the offer is of no known kind");
        // A missing price or one of another kind gives null here and gets the same message as a
        // wrong resource.
        const auto* price = dynamic_cast<const NpcShopResourceInfo*>(offer.price_info.get());
        if (!price || (price->resource_type != GlobalEnums::ResourceType::Gold &&
                       price->resource_type != GlobalEnums::ResourceType::Crystals))
            Report("NpcShop", where, "price_info", "the price must be an amount of gold or crystals");
    }
    for (const auto& npc : _npcs)
    {
        const std::string where = IdRow(npc.id);
        RequireGroup("Cards_Npc", where, "first_meet_dialogue_id", npc.first_meet_dialogue_id);
        for (int group : npc.greet_dialogue_ids)
            RequireGroup("Cards_Npc", where, "greet_dialogue_ids", group);
        // Indexing the map adds a zero for a seller without offers, so after the move _offers can
        // hold zero counts as well as real ones.
        if (offers[npc.seller_id] == 0)
            Report("Cards_Npc", where, "seller_id",
                   "seller " + std::to_string(npc.seller_id) + " has no offer in NpcShop");
    }
    _offers = std::move(offers);
}

} // namespace Cindervault::Validation::Checks
