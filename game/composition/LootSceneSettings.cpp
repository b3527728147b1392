/*
 * Builds the loot settings by starting from the defaults and letting the file overwrite them piece
 * by piece. Load hands each timing to ReadSeconds, which changes it only when the number passes a
 * range check, and each reply section to ReadActions, which swaps in a whole new key table. So a
 * bad timing costs only itself, while a reply section that is present discards all the default
 * keys of its handler.
 */
#include "game/composition/LootSceneSettings.h"

#include "engine/core/Log.h"
#include "engine/services/ServiceSettings.h"

#include <cmath>
#include <optional>
#include <string_view>
#include <utility>

namespace Cindervault::Composition
{

namespace
{

// Leaves value alone unless the key holds 0 to 60, both ends included: 0 is taken, 75 is refused
// and logged.
void ReadSeconds(const Engine::ServiceSettings& section, std::string_view key, double& value)
{
    if (!section.Has(key))
        return;
    // The fallback of -1 lies below the range, so an entry that yields no number is refused by the
    // check below.
    const double read = section.GetDouble(key, -1);
    if (!std::isfinite(read) || read < 0 || read > 60)
    {
        Engine::Log::Warning("[LootSceneSettings] \"{}\" = {} is out of range; {} is used", key, read, value);
        return;
    }
    value = read;
}

// An action-key section: each key names the handler's action that runs for it. A section present replaces
// the defaults; an action name the handler lacks leaves that key out.
template <typename TAction>
void ReadActions(const Engine::ServiceSettings& root, std::string_view sectionKey,
                 const std::vector<std::pair<std::string_view, TAction>>& names,
                 std::map<std::string, std::vector<TAction>>& actions)
{
    if (!root.Has(sectionKey))
        return;
    const Engine::ServiceSettings section = root.Section(sectionKey);
    // Filled aside and moved over the old table at the end; if every name is unknown, the result
    // is an empty table, not the defaults.
    std::map<std::string, std::vector<TAction>> read;
    for (const std::string& key : section.Keys())
    {
        const std::string name = section.GetString(key);
        std::optional<TAction> action;
        for (const auto& [known, value] : names)
            if (known == name)
                action = value;
        if (!action)
        {
            Engine::Log::Warning(
                "[LootSceneSettings] \"{}\" of \"{}\" names no action (\"{}\"); it is left out", key,
                sectionKey, name);
            continue;
        }
        read[key].push_back(*action);
    }
    actions = std::move(read);
}

} // namespace

LootSceneSettings LootSceneSettings::Load(const std::filesystem::path& file)
{
    LootSceneSettings settings;
    std::error_code error;
    // The error_code overload does not throw; a failed query returns false and so also ends in the
    // defaults.
    if (!std::filesystem::exists(file, error))
    {
        Engine::Log::Warning("[LootSceneSettings] {} is missing; the default values are used", file.string());
        return settings;
    }
    const Engine::ServiceSettings root = Engine::ServiceSettings::Load(file);

    const Engine::ServiceSettings drop = root.Section("drop");
    ReadSeconds(drop, "cardDropDelay", settings.Drop.CardDropDelay);
    ReadSeconds(drop, "cardMoveTime", settings.Drop.CardMoveTime);
    ReadSeconds(drop, "cardScaleTime", settings.Drop.CardScaleTime);

    using Boss = Dungeon::DialogueReplyHandlerBoss::Action;
    using Merchant = Dungeon::DialogueReplyHandlerNpcMerchant::Action;
    const Engine::ServiceSettings replies = root.Section("replies");
    ReadActions<Boss>(replies, "boss",
                      {{"Retry", Boss::Retry}, {"Leave", Boss::Leave}, {"Victory", Boss::Victory}},
                      settings.Boss.ActionsByKey);
    // Read from "replies" rather than from "boss", where ReadActions would take the name for an
    // action key.
    ReadSeconds(replies, "bossLeaveScaleTime", settings.Boss.LeaveScaleTime);
    ReadActions<Merchant>(replies, "merchant", {{"OpenShop", Merchant::OpenShop}, {"Leave", Merchant::Leave}},
                          settings.Merchant.ActionsByKey);
    return settings;
}

} // namespace Cindervault::Composition
