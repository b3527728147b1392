/*
 * Checks that the tables still hold what the scripted tutorials in level 0 rely on: rooms, arrows,
 * sure drops, cards, dialogue groups, the boss and a merchant with something to sell.
 * CheckTutorials is the entry point and calls the other checks, which look up rows read earlier in
 * the run and pass a mismatch to Report instead of stopping the run. The expected ids and counts
 * are written out in the code, so a change to a tutorial or to these rows has to be matched on the
 * other side. The merchant check alone goes beyond level 0 and covers the rooms of all levels.
 */
#include "game/data/validation/ValidationRun.h"

namespace Cindervault::Validation::Checks
{

// Scans in table order and returns the first match, so of two rows with the same level and room
// number the earlier one wins. The pointer aims into _rooms and stays valid only while that vector
// is unchanged.
const LevelRoomConfigData* ValidationRun::FindRoom(int level, int roomId) const
{
    for (const auto& room : _rooms)
        if (room.level_id == level && room.room_id == roomId)
            return &room;
    return nullptr;
}

// Counts entries, not distinct cards: an id listed twice in dropIds is counted twice, and an id
// without a drop set adds nothing. Two sets holding 2 and 1 sure entries give 3.
int ValidationRun::SureCards(const std::vector<int>& dropIds) const
{
    int count = 0;
    for (int dropId : dropIds)
    {
        auto set = _dropSets.find(dropId);
        if (set == _dropSets.end())
            continue;
        for (const auto& entry : set->second)
        {
            const auto* details = entry.drop_details.get();
            // An entry at 99 is left out, as it can still fail to drop. Null details fail both
            // casts and are skipped.
            if (entry.drop_chance >= 100 && (dynamic_cast<const DropConfigCardDetails*>(details) ||
                                             dynamic_cast<const DropConfigResourceDetails*>(details)))
                ++count;
        }
    }
    return count;
}

void ValidationRun::CheckTutorialDrops(int roomId, int wanted)
{
    const std::string where = "level 0 room " + std::to_string(roomId);
    const auto* room = FindRoom(0, roomId);
    // Stays null for a missing room, for empty room_type_info and for any other kind of room, so
    // the test below covers all three with one report.
    const auto* simple =
        room ? dynamic_cast<const LevelRoomTypeCardSimple*>(room->room_type_info.get()) : nullptr;
    if (!simple || simple->card_type != GlobalEnums::RoomCardType::RandomMonster)
    {
        Report("LevelRooms", where, "room_type_info", "the first battle tutorial needs a monster room here");
        return;
    }
    // The total runs over all drop ids of the room together. With 3 wanted, a total of 2 is
    // reported and 3 or more passes.
    const int sure = SureCards(simple->drop_id);
    if (sure < wanted)
        Report("LevelRooms", where, "room_type_info.drop_id",
               "the monster surely drops " + std::to_string(sure) + " cards; the tutorial needs at least " +
                   std::to_string(wanted));
}

// Needs the rows, card indexes and dialogue groups from ReadRows. Its parts don't depend on each
// other's outcome, so one run lists the problems of all of them.
void ValidationRun::CheckTutorials()
{
    CheckTutorialDrops(1, 3);
    CheckTutorialDrops(2, 2);

    const PlayerLevelConfigData* first = nullptr;
    // There is no break, so with several rows for level 1 the last one is used.
    for (const auto& level : _levels)
        if (level.level == 1)
            first = &level;
    // The exp of the level 1 row is taken as the price of level 2: 50 passes, 51 is reported.
    if (!first)
        Report("PlayerProfileLevel", "level 1", "level", "the hero's first level has no row");
    else if (first->exp > 50)
        Report("PlayerProfileLevel", "level 1", "exp",
               "50 experience must raise a level-1 hero, but level 2 needs " + std::to_string(first->exp));

    CheckTutorialRooms();
    CheckFirstBoss();
    CheckFirstMerchant();
    CheckMerchantRooms();

    // Ids are unique only within one card table, so each list goes with its type: 200008 stands
    // here both as a Memory and as a Spell card.
    const std::vector<std::pair<CardType, std::vector<int>>> fixedCards = {
        {CardType::Memory, {200007, 200008, 200009, 200010, 1, 11, 12, 26, 33}},
        {CardType::Weapon, {0, 20, 26, 200156, 200157}},
        {CardType::Armor,
         {2, 86, 200480, 200481, 200482, 200483, 200484, 200485, 200486, 200487, 200488, 200489}},
        {CardType::Spell, {1, 200008}},
        {CardType::Potion, {0, 200046}},
        {CardType::Junk, {1, 3}}};
    for (const auto& [type, ids] : fixedCards)
        for (int id : ids)
            RequireCard(std::string(CardTableName(type)), IdRow(id), "id", type, id);

    std::vector<int> groups;
    // Both loops include their upper bound: 0 to 21 gives 22 groups, 52 to 61 gives 10, and 112
    // makes 33 in all.
    for (int g = 0; g <= 21; ++g)
        groups.push_back(g);
    for (int g = 52; g <= 61; ++g)
        groups.push_back(g);
    groups.push_back(112);
    for (int group : groups)
        if (!GroupExists(group))
            Report("Dialogues", "group " + std::to_string(group), "group_id",
                   "the tutorials open this dialogue group, which does not exist");

    // Gathers the action keys from all lines of group 8, so the two wanted replies may stand on
    // different lines. If the group is missing, the set stays empty and both keys are reported
    // besides the group itself.
    std::set<std::string> actions;
    if (auto lines = _dialogueGroups.find(8); lines != _dialogueGroups.end())
        for (const auto& line : lines->second)
            if (const auto* replyable = dynamic_cast<const ReplyableDialogueDetails*>(line.details.get()))
                for (const auto& reply : replyable->replies)
                    if (const auto* action = dynamic_cast<const DialogueReplyActionKey*>(reply.get()))
                        actions.insert(action->action_key);
    for (const char* wanted : {"tutorial_short", "tutorial_long"})
        if (actions.count(wanted) == 0)
            Report("Dialogues", "group 8", "details.replies.action_key",
                   "the boss meeting needs a reply with action " + Quoted(wanted));
}

// An empty direction accepts any arrow that leads to toRoom. A given one must match on that same
// arrow: a Forward arrow to room 2 does not satisfy ForwardLeft to room 2.
void ValidationRun::RequireTutorialArrow(int roomId, std::optional<DirectionType> direction, int toRoom)
{
    const std::string where = "level 0 room " + std::to_string(roomId);
    const auto* room = FindRoom(0, roomId);
    if (!room)
    {
        Report("LevelRooms", where, "room_id", "the tutorials walk through this room, which does not exist");
        return;
    }
    const bool found = std::any_of(room->arrows.begin(), room->arrows.end(),
                                   [&](const RoomArrowData& arrow) {
                                       return arrow.arrow_room_id == toRoom &&
                                              (!direction || arrow.arrow_type == *direction);
                                   });
    if (!found)
        Report("LevelRooms", where, "arrows",
               "the tutorials need an arrow " + (direction ? GlobalEnums::ToString(*direction) + " " : "") +
                   "to room " + std::to_string(toRoom));
}

void ValidationRun::CheckTutorialRooms()
{
    // The prologue's and the first battle's fingers point at these very arrows.
    RequireTutorialArrow(0, DirectionType::Forward, 1);
    RequireTutorialArrow(1, DirectionType::ForwardLeft, 2);
    RequireTutorialArrow(2, std::nullopt, 3);

    const auto* bossRoom = FindRoom(0, 3);
    if (!bossRoom)
    {
        Report("LevelRooms", "level 0 room 3", "room_id",
               "the boss meeting needs this room, which does not exist");
        return;
    }
    const auto* simple = dynamic_cast<const LevelRoomTypeCardSimple*>(bossRoom->room_type_info.get());
    if (!simple || simple->card_type != GlobalEnums::RoomCardType::Boss)
        Report("LevelRooms", "level 0 room 3", "room_type_info", "the boss meeting needs the boss here");
    // bossRoom is itself a level 0 row, so the loop finds at least one and last is not null when
    // its room_id is read below.
    const LevelRoomConfigData* last = nullptr;
    // Table order decides, not the room number: rows 0, 1, 3, 2 make room 2 the last and are
    // reported. Addresses are compared, so a second row for room 3 further down is reported too.
    for (const auto& room : _rooms)
        if (room.level_id == 0)
            last = &room;
    // The rooms manager takes a level's last row for its boss room (the boss warning).
    if (last != bossRoom)
        Report("LevelRooms", "level 0 room 3", "room_id",
               "the boss room must be the level's last row, but room " + std::to_string(last->room_id) +
                   " follows it");
}

// Judges the first level 0 room, in table order, for which RoomCard finds a boss row. A boss room
// whose first chain and level match no row is passed over.
void ValidationRun::CheckFirstBoss()
{
    const CardBossConfigData* boss = nullptr;
    // The inner condition assigns and tests at once. Without the break a later room would
    // overwrite the row found, possibly with null.
    for (const auto& room : _rooms)
        if (room.level_id == 0)
            if ((boss = RoomCard(room, CardType::Boss, _bosses)))
                break;
    if (!boss)
    {
        Report("LevelRooms", "level 0", "room_type_info",
               "the first level has no boss room with a boss card");
        return;
    }
    const bool debuffs = std::any_of(boss->abilities.begin(), boss->abilities.end(),
                                     [](const CardDebuffData& ability)
                                     {
                                         // A single ability must meet both conditions: chance 100
                                         // with type 7 passes, while chance 100 with type 8 or
                                         // chance 90 with type 3 does not. The range uses the
                                         // enum's numeric values, so renumbering its members
                                         // changes what is accepted.
                                         const int type = GlobalEnums::ToInt(ability.debuff_type);
                                         return ability.debuff_chance >= 100 && type >= 1 && type <= 7;
                                     });
    if (!debuffs)
        Report("Cards_Boss", IdRow(boss->id), "abilities",
               "the first boss's attacks must always inflict a player debuff (the first-death tutorial "
               "relies on it)");
    // The boss strikes the tutorial hero down on purpose; a death dialogue would open over the exit.
    if (!boss->player_death_dialogue_ids.empty())
        Report("Cards_Boss", IdRow(boss->id), "player_death_dialogue_ids",
               "the first boss must have no player-death dialogue: the tutorial's strike-down would open it");
}

// Searches like CheckFirstBoss. ReadRows does not fill _offers, so the counts must be in place
// before this runs.
void ValidationRun::CheckFirstMerchant()
{
    const CardNpcConfigData* npc = nullptr;
    for (const auto& room : _rooms)
        if (room.level_id == 0)
            if ((npc = RoomCard(room, CardType::Npc, _npcs)))
                break;
    if (!npc)
    {
        Report("LevelRooms", "level 0", "room_type_info", "the first level has no merchant room with a card");
        return;
    }
    // The map's operator[] gives 0 for a seller without an entry, which is the failing case here.
    // It also inserts that entry, so this method can't be const.
    if (_offers[npc->seller_id] == 0)
        Report("Cards_Npc", IdRow(npc->id), "seller_id", "the tutorial merchant has no offer");
}

// Pairs each chain with each level: chains 4 and 5 with levels 1 and 2 give four combinations, and
// a merchant row that matches one of them must have an offer.
void ValidationRun::RequireMerchantOffers(const std::string& where, GlobalEnums::RoomCardType roomCardType,
                                          const std::vector<CardRandomizationData>& chains,
                                          const std::vector<CardRandomizationData>& levels)
{
    if (CardTypeOfRoom(roomCardType) != CardType::Npc)
        return;
    for (const auto& chain : chains)
        for (const auto& level : levels)
            for (const auto& npc : _npcs)
                if (npc.chain_id == chain.value && npc.level == level.value && _offers[npc.seller_id] == 0)
                    Report("LevelRooms", where, "room_type_info.card_id",
                           "merchant " + std::to_string(npc.id) +
                               " has no offer, yet the shop tutorial shows the first merchant met");
}

// Each option of a group room is checked with its own chain and level lists; merging them would
// pair chains with levels that no single option holds. Rooms of other kinds are skipped.
void ValidationRun::CheckMerchantRooms()
{
    for (const auto& room : _rooms)
    {
        const std::string where =
            "level " + std::to_string(room.level_id) + " room " + std::to_string(room.room_id);
        const auto* info = room.room_type_info.get();
        if (const auto* simple = dynamic_cast<const LevelRoomTypeCardSimple*>(info))
            RequireMerchantOffers(where, simple->card_type, simple->card_id, simple->card_level);
        else if (const auto* group = dynamic_cast<const LevelRoomTypeCardGroup*>(info))
            for (const auto& option : group->card_groups)
                RequireMerchantOffers(where, group->card_type, option.card_id, option.card_level);
    }
}

} // namespace Cindervault::Validation::Checks
