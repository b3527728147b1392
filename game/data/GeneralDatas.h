#pragma once

#include "game/foundation/GlobalEnums.h"

#include <string>
#include <vector>

// Rows of the small tables: tuning values, loading quotes, hero levels, stats, perks, ultimates, combos.
namespace Cindervault::Storages::Datas
{

struct GeneralConfigData
{
    std::string key;
    std::string value;

    // Both throw a ConfigError when the value is not such a number; the readers rely on these keys.
    int IntValue() const;
    float FloatValue() const;
};

struct LoadingQuoteConfigData
{
    int level = 0;
    std::string quote_key;
    GlobalEnums::PositionAlign quote_position = GlobalEnums::PositionAlign::Top;
};

struct PlayerLevelConfigData
{
    int level = 0;
    int exp = 0; // the experience total at which the hero moves to the next level
    std::string hp;
    std::string mp;
    std::string ep;
    std::string atk;
    std::string def;
    int timeToMaxHp = 0;
    int timeToMaxMp = 0;
    int timeToMaxEp = 0;
    int reward_drop_id = 0;
};

struct PlayerStatConfigData
{
    int stat_level = 0;
    GlobalEnums::PlayerStatType stat_type = GlobalEnums::PlayerStatType::None;
    int points_required = 0;
    std::string stat_value;
    bool is_percent_value = false;
};

struct PlayerPerkConfigData
{
    GlobalEnums::PlayerPerkType perk_type = GlobalEnums::PlayerPerkType::None;
    float perk_value = 0;
    bool is_percent_value = false;
};

struct PlayerUltimateConfigData
{
    GlobalEnums::PlayerClassType player_class_type = GlobalEnums::PlayerClassType::Any;
    int ultimate_duration = 0;
    std::vector<float> ultimate_value_high; // minimum and maximum factor
    std::vector<float> ultimate_value_mid;
    std::vector<float> ultimate_value_low;
    float ultimate_progress_step = 0;
    float ultimate_progress_step_boss = 0;
    std::vector<float> ultimate_value_modifier_boss; // high, middle, low
};

struct ComboConfigData
{
    int combo_count = 0;
    float combo_value = 0;
    float reset_combo_time = 0;
    GlobalEnums::ComboType combo_type = GlobalEnums::ComboType::Default;
};

} // namespace Cindervault::Storages::Datas
