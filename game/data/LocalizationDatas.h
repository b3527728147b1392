/*
 * Defines the row of the localization tables, a key with one string column per language, from a
 * single X-macro list. LocalizationConfigStorage merges these rows by key, and its Column function
 * maps a language id to a field, so a column added here stays unread there until Column knows it.
 */
#pragma once

#include "game/data/RecordFields.h"

#include <string>

namespace Cindervault::Storages::Datas
{

// One text in every language, side by side.
#define CV_FIELDS_LOCALIZATION_CONFIG_DATA(X)                                                                \
    X(std::string, key)                                                                                      \
    X(std::string, en_US)                                                                                    \
    X(std::string, uk_UA)                                                                                    \
    X(std::string, fr_FR)                                                                                    \
    X(std::string, es_ES)                                                                                    \
    X(std::string, de_DE)                                                                                    \
    X(std::string, it_IT)                                                                                    \
    X(std::string, ja_JP)                                                                                    \
    X(std::string, ko_KR)

struct LocalizationConfigData
{
    CV_RECORD_FIELDS(LocalizationConfigData, CV_FIELDS_LOCALIZATION_CONFIG_DATA)
};

// Adds no fields, so a dialogue row has the same columns and can be passed to Column, yet it
// remains a distinct type for templates and overloads.
struct DialogueLocalizationConfigData : LocalizationConfigData
{
};

} // namespace Cindervault::Storages::Datas
