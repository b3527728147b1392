#pragma once

#include "game/player/save/PlayerCardsSaveData.h"
#include "game/player/save/ProfileSaveData.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Cindervault::SaveLoadLogic
{

// The library every save record type is stored under.
inline constexpr std::string_view SaveLibraryName =
    "Cindervault, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// What a read found beyond the record: why it failed, and how many texts held bytes that were not UTF-8
// (each bad sequence reads as U+FFFD, so the record still loads).
struct SaveReadReport
{
    std::string Error;
    std::size_t RepairedTexts = 0;
};

// Both file kinds are one serialised record graph each, encoded and decoded straight from the records.
// Reading instantiates only the save record types, whatever the file names, and keeps every position of
// every list; a file that is damaged, foreign or hostile yields nothing and never throws. The plain forms
// log one error line for a refused file and one warning for repaired texts; the report forms log nothing.
std::vector<std::uint8_t> Serialize(const ProfileSaveData& profile);
std::vector<std::uint8_t> Serialize(const PlayerCardsSaveData& cards);
std::optional<ProfileSaveData> DeserializeProfile(std::span<const std::uint8_t> bytes);
std::optional<PlayerCardsSaveData> DeserializePlayerCards(std::span<const std::uint8_t> bytes);
std::optional<ProfileSaveData> DeserializeProfile(std::span<const std::uint8_t> bytes,
                                                  SaveReadReport& report);
std::optional<PlayerCardsSaveData> DeserializePlayerCards(std::span<const std::uint8_t> bytes,
                                                          SaveReadReport& report);

// The stored type name of a file's root record, or none when the file is no readable graph.
std::optional<std::string> StoredRootTypeName(std::span<const std::uint8_t> bytes, std::string& error);

} // namespace Cindervault::SaveLoadLogic
