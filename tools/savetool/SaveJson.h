#pragma once

#include "game/player/save/PlayerCardsSaveData.h"
#include "game/player/save/ProfileSaveData.h"

#include <nlohmann/json.hpp>

// The save records as readable JSON, for inspecting and hand-editing save files; the keys come from the
// records' field lists (SaveRecordFields.h). Every shared object shows once and keeps its sharing: where it
// appears again as a member of the same record it is written as that member's name (a perk slot in
// AllPerks: "SecondPerk"; a two-handed weapon's left hand: "RightHandWeapon"), elsewhere as
// {"$ref": "<JSON pointer to its first place>"}. Every position of a list is kept, nulls included.
// Reading throws nlohmann::json exceptions or std::invalid_argument on a bad document.
namespace SaveTool
{

nlohmann::ordered_json ToJson(const Cindervault::SaveLoadLogic::ProfileSaveData& profile);
nlohmann::ordered_json ToJson(const Cindervault::SaveLoadLogic::PlayerCardsSaveData& cards);
Cindervault::SaveLoadLogic::ProfileSaveData ProfileFromJson(const nlohmann::json& json);
Cindervault::SaveLoadLogic::PlayerCardsSaveData CardsFromJson(const nlohmann::json& json);

} // namespace SaveTool
