/*
 * Holds records whose fields are listed in macros as type, name and optional default;
 * CV_RECORD_FIELDS expands the lists, and the JSON reader fills a field when a key has the same
 * name. An absent key leaves the default in place, so code using a row cannot tell the two apart.
 * GeneralConfigData keeps its value as text and converts it on request, while the other records
 * hold data only.
 */
#pragma once

#include "game/data/RecordFields.h"
#include "game/foundation/GlobalEnums.h"

#include <string>
#include <vector>

// Rows of the small tables: tuning values, loading quotes, hero levels, stats, perks, ultimates, combos.
namespace Cindervault::Storages::Datas
{

// value stays text so that one table can mix whole numbers, decimals and words. A JSON number cell
// becomes text too: 0.50 arrives as "0.5" and 3.0 as "3.0", which FloatValue accepts and IntValue
// refuses.
#define CV_FIELDS_GENERAL_CONFIG_DATA(X)                                                                     \
    X(std::string, key)                                                                                      \
    X(std::string, value)

struct GeneralConfigData
{
    CV_RECORD_FIELDS(GeneralConfigData, CV_FIELDS_GENERAL_CONFIG_DATA)
    // Not a table key: the row's place in the table, so that a bad value can be named where it is.
    int row_index = -1;

    // Both throw a ConfigError naming the table, row and key when the value is not such a number; the
    // readers rely on these keys.
    int IntValue() const;
    float FloatValue() const;
};

// quote_position may be written as a member name, in either letter case, or as a number; a null is
// refused rather than read as Top.
#define CV_FIELDS_LOADING_QUOTE_CONFIG_DATA(X)                                                               \
    X(int, level, 0)                                                                                         \
    X(std::string, quote_key)                                                                                \
    X(GlobalEnums::PositionAlign, quote_position, GlobalEnums::PositionAlign::Top)

struct LoadingQuoteConfigData
{
    CV_RECORD_FIELDS(LoadingQuoteConfigData, CV_FIELDS_LOADING_QUOTE_CONFIG_DATA)
};

// The reader compares keys character for character, so the timeToMax names must keep their mixed
// spelling. The fields from hp to def are texts, and a cell of 120 reaches them as "120"; the int
// fields take 120, 120.0 or "120" and refuse 120.5.
#define CV_FIELDS_PLAYER_LEVEL_CONFIG_DATA(X)                                                                \
    X(int, level, 0)                                                                                         \
    X(int, exp, 0) /* the experience total at which the hero moves to the next level */                      \
    X(std::string, hp)                                                                                       \
    X(std::string, mp)                                                                                       \
    X(std::string, ep)                                                                                       \
    X(std::string, atk)                                                                                      \
    X(std::string, def)                                                                                      \
    X(int, timeToMaxHp, 0)                                                                                   \
    X(int, timeToMaxMp, 0)                                                                                   \
    X(int, timeToMaxEp, 0)                                                                                   \
    X(int, reward_drop_id, 0)

struct PlayerLevelConfigData
{
    CV_RECORD_FIELDS(PlayerLevelConfigData, CV_FIELDS_PLAYER_LEVEL_CONFIG_DATA)
};

// is_percent_value accepts a JSON flag or the words true and false as text, whatever their letter
// case; the numbers 0 and 1 are refused.
#define CV_FIELDS_PLAYER_STAT_CONFIG_DATA(X)                                                                 \
    X(int, stat_level, 0)                                                                                    \
    X(GlobalEnums::PlayerStatType, stat_type, GlobalEnums::PlayerStatType::None)                             \
    X(int, points_required, 0)                                                                               \
    X(std::string, stat_value)                                                                               \
    X(bool, is_percent_value, false)

struct PlayerStatConfigData
{
    CV_RECORD_FIELDS(PlayerStatConfigData, CV_FIELDS_PLAYER_STAT_CONFIG_DATA)
};

// perk_value is a float here, unlike the textual stat_value, so a malformed number already fails
// while the row is read.
#define CV_FIELDS_PLAYER_PERK_CONFIG_DATA(X)                                                                 \
    X(GlobalEnums::PlayerPerkType, perk_type, GlobalEnums::PlayerPerkType::None)                             \
    X(float, perk_value, 0)                                                                                  \
    X(bool, is_percent_value, false)

struct PlayerPerkConfigData
{
    CV_RECORD_FIELDS(PlayerPerkConfigData, CV_FIELDS_PLAYER_PERK_CONFIG_DATA)
};

// The float lists keep the order of the JSON array, and their length is not checked on reading; an
// absent or null cell leaves a list empty, so test the size before indexing. A row without a class
// reads as Any, whereas stat_type and perk_type fall back to None.
#define CV_FIELDS_PLAYER_ULTIMATE_CONFIG_DATA(X)                                                             \
    X(GlobalEnums::PlayerClassType, player_class_type, GlobalEnums::PlayerClassType::Any)                    \
    X(int, ultimate_duration, 0)                                                                             \
    X(std::vector<float>, ultimate_value_high) /* minimum and maximum factor */                              \
    X(std::vector<float>, ultimate_value_mid)                                                                \
    X(std::vector<float>, ultimate_value_low)                                                                \
    X(float, ultimate_progress_step, 0)                                                                      \
    X(float, ultimate_progress_step_boss, 0)                                                                 \
    X(std::vector<float>, ultimate_value_modifier_boss) /* high, middle, low */

struct PlayerUltimateConfigData
{
    CV_RECORD_FIELDS(PlayerUltimateConfigData, CV_FIELDS_PLAYER_ULTIMATE_CONFIG_DATA)
};

// An unknown number in combo_type passes through unchanged, so a switch over it needs a default
// branch; an unknown name fails.
#define CV_FIELDS_COMBO_CONFIG_DATA(X)                                                                       \
    X(int, combo_count, 0)                                                                                   \
    X(float, combo_value, 0)                                                                                 \
    X(float, reset_combo_time, 0)                                                                            \
    X(GlobalEnums::ComboType, combo_type, GlobalEnums::ComboType::Default)

struct ComboConfigData
{
    CV_RECORD_FIELDS(ComboConfigData, CV_FIELDS_COMBO_CONFIG_DATA)
};

} // namespace Cindervault::Storages::Datas
