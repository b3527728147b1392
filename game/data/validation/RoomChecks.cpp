/*
 * Checks the rooms of each level: their arrows, pictures, cards and drops, and whether a player
 * can walk through the level. Rows are grouped by level and indexed by room id first, because
 * arrows name rooms of their own level. Each room is then checked on its own, and last the level
 * as a whole is searched from room 0.
 */
#include "game/data/validation/ValidationRun.h"

namespace Cindervault::Validation::Checks
{

// Serves a simple card room once and a grouped one once per option, so both kinds follow the same
// rules.
void ValidationRun::CheckRoomCards(const std::string& where, GlobalEnums::RoomCardType roomCardType,
                                   const std::vector<CardRandomizationData>& chains,
                                   const std::vector<CardRandomizationData>& levels,
                                   const std::vector<int>& drops, int roomPassDialogue)
{
    // A room card type without a matching card type is reported once, and its chains are not
    // looked up, since there is no table to look in.
    const auto cardType = CardTypeOfRoom(roomCardType);
    if (!cardType)
        Report("LevelRooms", where, "room_type_info.card_type",
               "card type " + GlobalEnums::ToString(roomCardType) + " is no room card type");
    else
        for (const auto& chain : chains)
            for (const auto& level : levels)
                RequireChain("LevelRooms", where, "room_type_info.card_id", *cardType, chain.value,
                             level.value);
    // An empty list makes the loop over pairs do nothing, so it has to be reported here.
    if (chains.empty() || levels.empty())
        Report("LevelRooms", where, "room_type_info", "a card room needs card_id and card_level options");
    // An entry of -1 means no drop and is skipped. A real drop is checked against each level the
    // card may have, as the card's level is chosen from that list.
    for (int dropId : drops)
        if (dropId != -1)
        {
            RequireDrop("LevelRooms", where, "room_type_info.drop_id", dropId);
            for (const auto& level : levels)
                RequireResourceLevels("LevelRooms", where, "room_type_info.drop_id", dropId, level.value);
        }
    RequireGroup("LevelRooms", where, "room_type_info.room_pass_dialogue_id", roomPassDialogue);
}

void ValidationRun::CheckRooms()
{
    // Room ids need to be unique only within a level, so each level gets its own group. The
    // pointers refer to rows in _rooms and hold as long as that list is unchanged.
    std::map<int, std::vector<const LevelRoomConfigData*>> levels;
    for (const auto& row : _rooms)
        levels[row.level_id].push_back(&row);
    for (const auto& [level, rows] : levels)
    {
        const std::string levelName = "level " + std::to_string(level);
        // The name's text key is built from the number: level 3 needs a text under
        // "3_dungeon_name".
        RequireText("LevelRooms", levelName, "level_id", std::to_string(level) + "_dungeon_name");
        std::map<int, const LevelRoomConfigData*> byId;
        // The first row of a repeated id is the one that arrows lead to and that the search
        // follows. Each repeated row is still checked by CheckRoom.
        for (const auto* row : rows)
            if (!byId.emplace(row->room_id, row).second)
                Report("LevelRooms", levelName + " room " + std::to_string(row->room_id), "room_id",
                       "the room id is used by more than one row");
        for (const auto* row : rows)
            CheckRoom(*row, byId);
        // The last level ends the game: it needs no exit, every level before it does.
        const bool leadsOn = level != levels.rbegin()->first;
        // The map is sorted, so the last level is the one with the highest id: of levels 1, 2 and
        // 5, only 5 may lack an exit.
        CheckReachability(levelName, byId, leadsOn);
    }
}

// The index must hold all rooms of this room's level, because arrows are resolved through it.
void ValidationRun::CheckRoom(const LevelRoomConfigData& room,
                              const std::map<int, const LevelRoomConfigData*>& byId)
{
    const std::string where =
        "level " + std::to_string(room.level_id) + " room " + std::to_string(room.room_id);
    for (const auto& arrow : room.arrows)
    {
        // The exit arrow leads to the next level, so there is no target room here and no way back
        // to ask for.
        if (arrow.arrow_room_id == RoomArrowData::NextLevelRoomIndex)
            continue;
        auto target = byId.find(arrow.arrow_room_id);
        if (target == byId.end())
        {
            Report("LevelRooms", where, "arrows.arrow_room_id",
                   "arrow " + GlobalEnums::ToString(arrow.arrow_type) + " leads to missing room " +
                       std::to_string(arrow.arrow_room_id));
            continue;
        }
        // The way back must match in both target and direction. If room 2 has an arrow to room 5,
        // room 5 needs an arrow to room 2 that points the opposite way; one that leads there from
        // another side does not count.
        const DirectionType back = Opposite(arrow.arrow_type);
        const bool hasWayBack =
            std::any_of(target->second->arrows.begin(), target->second->arrows.end(),
                        [&](const RoomArrowData& other)
                        { return other.arrow_room_id == room.room_id && other.arrow_type == back; });
        if (!hasWayBack)
            Report("LevelRooms", where, "arrows.arrow_type",
                   "arrow " + GlobalEnums::ToString(arrow.arrow_type) + " to room " +
                       std::to_string(arrow.arrow_room_id) + " has no arrow " + GlobalEnums::ToString(back) +
                       " back");
    }
    if (_roomBackgrounds)
    {
        RequireAsset("LevelRooms", where, "room_back_key", RoomBackgroundsLibrary::Name, "_roomBackgounds",
                     _roomBackgrounds->RoomBackgrounds(), room.room_back_key);
        RequireAsset("LevelRooms", where, "card_back_key", CardBackgroundsLibrary::Name, "_cardBackgrounds",
                     _cardBackgrounds->CardBackgrounds(), room.card_back_key);
    }
    // A room without type details has nothing more to check, so the method leaves after reporting
    // it.
    const auto* info = room.room_type_info.get();
    if (!info)
    {
        Report("LevelRooms", where, "room_type_info", "the room has no type");
        return;
    }
    if (const auto* simple = dynamic_cast<const LevelRoomTypeCardSimple*>(info))
        CheckRoomCards(where, simple->card_type, simple->card_id, simple->card_level, simple->drop_id,
                       simple->room_pass_dialogue_id);
    else if (const auto* group = dynamic_cast<const LevelRoomTypeCardGroup*>(info))
    {
        // Each option brings its own cards, levels and drops, while the card type and the dialogue
        // belong to the whole group.
        for (const auto& option : group->card_groups)
            CheckRoomCards(where, group->card_type, option.card_id, option.card_level, option.drop_id,
                           group->room_pass_dialogue_id);
        if (group->card_groups.empty())
            Report("LevelRooms", where, "room_type_info.card_groups", "a card room needs at least one group");
    }
    else if (const auto* altar = dynamic_cast<const LevelRoomTypeAltar*>(info))
    {
        if (_roomBackgrounds)
            RequireAsset("LevelRooms", where, "room_type_info.small_image", RoomBackgroundsLibrary::Name,
                         "_smallBackgrounds", _roomBackgrounds->SmallBackgrounds(), altar->small_image);
    }
    else if (const auto* campfire = dynamic_cast<const LevelRoomTypeCampfire*>(info))
    {
        if (_roomBackgrounds)
            RequireAsset("LevelRooms", where, "room_type_info.small_image", RoomBackgroundsLibrary::Name,
                         "_smallBackgrounds", _roomBackgrounds->SmallBackgrounds(), campfire->small_image);
        // An empty override is allowed; only a key that is set must have a text.
        if (!campfire->desc_override.empty())
            RequireText("LevelRooms", where, "room_type_info.desc_override", campfire->desc_override);
    }
}

// Searches the level breadth first, following arrows only in the direction they point.
void ValidationRun::CheckReachability(const std::string& levelName,
                                      const std::map<int, const LevelRoomConfigData*>& byId, bool needsExit)
{
    // The search starts from room 0, and looking it up below would throw if it were absent.
    if (byId.count(0) == 0)
    {
        Report("LevelRooms", levelName, "room_id", "the level has no entrance room 0");
        return;
    }
    // Rooms are marked when they enter the queue, so each is visited once and levels with circular
    // paths still end the search.
    std::set<int> seen = {0};
    std::deque<int> queue = {0};
    bool exitReached = false;
    while (!queue.empty())
    {
        const auto* room = byId.at(queue.front());
        queue.pop_front();
        // Arrows to absent rooms are skipped because CheckRoom reports them; queueing one would
        // make the lookup above throw.
        for (const auto& arrow : room->arrows)
        {
            if (arrow.arrow_room_id == RoomArrowData::NextLevelRoomIndex)
                exitReached = true;
            else if (byId.count(arrow.arrow_room_id) != 0 && seen.insert(arrow.arrow_room_id).second)
                queue.push_back(arrow.arrow_room_id);
        }
    }
    // With arrows 0 to 1 and 2 to 1, room 2 is reported: it leads into the level but nothing leads
    // to it.
    for (const auto& [id, room] : byId)
        if (seen.count(id) == 0)
            Report("LevelRooms", levelName + " room " + std::to_string(id), "arrows",
                   "the room cannot be reached from room 0");
    // Exit arrows count only when found during the search, so one in a room that cannot be reached
    // does not satisfy the level.
    if (needsExit && !exitReached)
        Report("LevelRooms", levelName, "arrows.arrow_room_id",
               "no reachable room has the exit arrow to room -1");
}

} // namespace Cindervault::Validation::Checks
