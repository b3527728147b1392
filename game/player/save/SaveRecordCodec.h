#pragma once

#include "game/player/save/PlayerCardsSaveData.h"
#include "game/player/save/ProfileSaveData.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace Cindervault::SaveLoadLogic
{

// The library every save record type is stored under.
inline constexpr std::string_view SaveLibraryName =
    "Cindervault, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// Both file kinds are one serialised record graph each. Reading instantiates only the save record types,
// whatever the file names; a file that is damaged, foreign or hostile yields nothing, with one error line
// in the engine log, and never throws.
std::vector<std::uint8_t> Serialize(const ProfileSaveData& profile);
std::vector<std::uint8_t> Serialize(const PlayerCardsSaveData& cards);
std::optional<ProfileSaveData> DeserializeProfile(std::span<const std::uint8_t> bytes);
std::optional<PlayerCardsSaveData> DeserializePlayerCards(std::span<const std::uint8_t> bytes);

} // namespace Cindervault::SaveLoadLogic
