#pragma once

#include "game/player/save/PlayerCardsSaveData.h"
#include "game/player/save/ProfileSaveData.h"

#include <nlohmann/json.hpp>

// The save records as readable JSON, for inspecting and hand-editing save files. Shared objects keep their
// sharing: a perk slot in AllPerks is written as its slot's name, a two-handed weapon's left hand as
// "RightHandWeapon". Reading throws nlohmann::json exceptions or std::invalid_argument on a bad document.
namespace SaveTool
{

nlohmann::ordered_json ToJson(const Cindervault::SaveLoadLogic::ProfileSaveData& profile);
nlohmann::ordered_json ToJson(const Cindervault::SaveLoadLogic::PlayerCardsSaveData& cards);
Cindervault::SaveLoadLogic::ProfileSaveData ProfileFromJson(const nlohmann::json& json);
Cindervault::SaveLoadLogic::PlayerCardsSaveData CardsFromJson(const nlohmann::json& json);

} // namespace SaveTool
