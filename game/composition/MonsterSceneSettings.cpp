/*
 * Starts from default monster values and overwrites them section by section: the death delay, the
 * next-turn choice, the animation and the escape. Single floats go through the shared reader,
 * which refuses a bad number on its own. Values that only make sense together, the ranges and the
 * weighted move list, are first gathered in locals and reach the result after a check, so a
 * refused range or a list without one usable entry leaves the defaults intact.
 */
#include "game/composition/MonsterSceneSettings.h"

#include "engine/core/Log.h"
#include "engine/services/ServiceSettings.h"
#include "game/composition/SceneValuesReader.h"
#include "game/foundation/EnumReflection.h"

#include <cmath>
#include <string>

namespace Cindervault::Composition
{

namespace
{

// Shared by the float reads here; its name prefixes the warnings the reader logs.
const SceneValuesReader Reader("MonsterSceneSettings");

void ReadFloat(const Engine::ServiceSettings& section, std::string_view key, float& value, float minimum = 0)
{
    Reader.Read(section, key, value, minimum);
}

// A negative number is raised to 0 instead of being refused, so -3 gives 0; a missing key leaves
// value as it was.
void ReadInt(const Engine::ServiceSettings& section, std::string_view key, int& value)
{
    if (section.Has(key))
        value = std::max(0, section.GetInt(key, value));
}

// Takes both ends or neither. An end the file omits counts with its current value: with 10..20 set
// and only "min" 30 in the file, 30 > 20 keeps 10..20. Equal ends pass.
void ReadRange(const Engine::ServiceSettings& section, std::string_view key, float& low, float& high)
{
    const Engine::ServiceSettings range = section.Section(key);
    float newLow = low;
    float newHigh = high;
    ReadFloat(range, "min", newLow);
    ReadFloat(range, "max", newHigh);
    if (newLow > newHigh)
    {
        Engine::Log::Warning("[MonsterSceneSettings] \"{}\" runs from {} down to {}; {}..{} is used", key,
                             newLow, newHigh, low, high);
        return;
    }
    low = newLow;
    high = newHigh;
}

} // namespace

GameLogic::MonsterSceneValues MonsterSceneSettings::Load(const std::filesystem::path& file)
{
    GameLogic::MonsterSceneValues values;
    std::error_code error;
    if (!std::filesystem::exists(file, error))
    {
        Engine::Log::Warning("[MonsterSceneSettings] {} is missing; the default monster values are used",
                             file.string());
        return values;
    }
    const Engine::ServiceSettings root = Engine::ServiceSettings::Load(file);

    const Engine::ServiceSettings monster = root.Section("monster");
    ReadFloat(monster, "deathDelay", values.DeathDelay);

    const Engine::ServiceSettings turn = root.Section("nextTurn");
    const std::vector<Engine::ServiceSettings> chances = turn.List("chances");
    // An absent or empty list keeps the default chances.
    if (!chances.empty())
    {
        decltype(values.NextTurnChances) read;
        for (const auto& entry : chances)
        {
            const auto type = GlobalEnums::TryParse<GameLogic::MonsterNextTurnType>(entry.GetString("move"));
            // A missing weight becomes -1 and drops the entry, while an explicit 0 is kept.
            const double weight = entry.GetDouble("weight", -1);
            if (!type || !std::isfinite(weight) || weight < 0)
            {
                Engine::Log::Warning(
                    "[MonsterSceneSettings] a move weight (\"{}\", {}) is not a move and a weight "
                    "of 0 or more; it is left out",
                    entry.GetString("move"), weight);
                continue;
            }
            // Weights are stored as given, neither summed nor scaled here.
            read.emplace_back(*type, static_cast<float>(weight));
        }
        // When every entry was refused, the default chances stay instead of an empty list.
        if (!read.empty())
            values.NextTurnChances = std::move(read);
    }
    ReadFloat(turn, "afterAttackDelay", values.AfterAttackDelay);
    ReadFloat(turn, "pauseDelay", values.PauseDelay);
    const Engine::ServiceSettings turns = turn.Section("turnsRange");
    // Both start from the current bounds, so a file with one key is checked against the other's
    // default.
    int low = values.TurnsRangeMin;
    int high = values.TurnsRangeMax;
    ReadInt(turns, "min", low);
    ReadInt(turns, "max", high);
    if (low <= high)
    {
        values.TurnsRangeMin = low;
        values.TurnsRangeMax = high;
    }
    else
        Engine::Log::Warning("[MonsterSceneSettings] \"turnsRange\" runs from {} down to {}; {}..{} is used",
                             low, high, values.TurnsRangeMin, values.TurnsRangeMax);
    ReadRange(turn, "defencePercentRange", values.DefencePercentRangeMin, values.DefencePercentRangeMax);
    ReadRange(turn, "atkPercentRange", values.AtkPercentRangeMin, values.AtkPercentRangeMax);

    const Engine::ServiceSettings animation = root.Section("animation");
    ReadFloat(animation, "hitDownScale", values.HitDownScale);
    ReadFloat(animation, "hitDownScaleTime", values.HitDownScaleTime);
    ReadFloat(animation, "hitUpScaleTime", values.HitUpScaleTime);
    ReadFloat(animation, "attackUpScale", values.AttackUpScale);
    ReadFloat(animation, "attackUpScaleTime", values.AttackUpScaleTime);
    ReadFloat(animation, "attackDownScaleTime", values.AttackDownScaleTime);
    ReadFloat(animation, "statChangeTime", values.StatChangeTime);
    ReadFloat(animation, "worldUnitScale", values.WorldUnitScale);
    const Engine::ServiceSettings shake = animation.Section("bossDeathShakeStrength");
    ReadFloat(shake, "x", values.DeathShakeStrength.X);
    ReadFloat(shake, "y", values.DeathShakeStrength.Y);
    ReadFloat(animation, "debuffIconShowDuration", values.DebuffIconShowDuration);
    ReadFloat(animation, "debuffIconHideDuration", values.DebuffIconHideDuration);

    const Engine::ServiceSettings escape = root.Section("escape");
    ReadFloat(escape, "animDuration", values.EscapeAnimDuration);
    // The lower limit of -10000 lets this position be negative, which the usual minimum of 0 would
    // refuse.
    ReadFloat(escape, "outPosY", values.EscapeOutPosY, -10000);
    return values;
}

} // namespace Cindervault::Composition
