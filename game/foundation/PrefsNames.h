/*
 * Gives the preference store's string keys names in one place, so that the code that writes a
 * value and the code that reads it can share one spelling. The constants belong to the class
 * itself, so no instance is needed.
 */
#pragma once

namespace Cindervault::Utils
{

// Keys of the preference store. They are stored on players' devices: never change a string.
class PrefsNames
{
public:
    static constexpr const char* FirstOpen = "First Open";
    static constexpr const char* CurrentDungeonLevel = "Current Dungeon Level";
    static constexpr const char* LastShowedQuotesLevel = "Last Showed Quotes Level";
    static constexpr const char* CurrentRoomId = "Current Room Id";
    static constexpr const char* PassedRoomsList = "Passed Rooms List";
    static constexpr const char* VisitedNPCsList = "Visited NPCs List";
    static constexpr const char* BossRootKeySave = "Boss Root Key Save";
    static constexpr const char* BossImpactKeySave = "Boss Impact Key Save";
    static constexpr const char* CompletedQuestsList = "Completed Quests List";
    static constexpr const char* ClaimedQuestsList = "Claimed Quests List";
    static constexpr const char* QueuedQuestsList = "Queued Quests List";
    // The constant's name and its string differ here. The string is the key, so the constant may
    // be renamed but not the text.
    static constexpr const char* GameUpdateVersion = "Current Game Version";
    static constexpr const char* ShopAdChestWatched = "Shop Ad Chest Watched";
};

} // namespace Cindervault::Utils
