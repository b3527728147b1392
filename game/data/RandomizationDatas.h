/*
 * Holds the options that a random draw picks from. A group bundles weighted card ids, weighted
 * card levels and plain drop ids under a chance of its own, while a separate record gives a range
 * of resource values for one card level.
 */
#pragma once

#include "game/data/RecordFields.h"

#include <string>
#include <vector>

// Weighted options for the random draws of drops and rooms.
namespace Cindervault::Storages::Datas
{

#define CV_FIELDS_CARD_RANDOMIZATION_DATA(X)                                                                 \
    X(int, value, 0)                                                                                         \
    X(float, chance, 0) /* the option's weight */

// Serves for both ids and levels, so what value means depends on the list that holds the record.
struct CardRandomizationData
{
    CV_RECORD_FIELDS(CardRandomizationData, CV_FIELDS_CARD_RANDOMIZATION_DATA)
};

#define CV_FIELDS_CARD_RESOURCE_RANDOMIZATION_DATA(X)                                                        \
    X(int, card_level, 0)                                                                                    \
    X(std::vector<std::string>, resource_value) /* minimum and maximum, as large numbers */

// The bounds stay text here and must be parsed before any arithmetic.
struct CardResourceRandomizationData
{
    CV_RECORD_FIELDS(CardResourceRandomizationData, CV_FIELDS_CARD_RESOURCE_RANDOMIZATION_DATA)
};

// Unlike the other two lists, drop_id holds bare ints with no weights.
#define CV_FIELDS_CARD_GROUP_RANDOMIZATION_DATA(X)                                                           \
    X(std::vector<CardRandomizationData>, card_id)                                                           \
    X(std::vector<CardRandomizationData>, card_level)                                                        \
    X(std::vector<int>, drop_id)                                                                             \
    X(float, group_chance, 0)

struct CardGroupRandomizationData
{
    CV_RECORD_FIELDS(CardGroupRandomizationData, CV_FIELDS_CARD_GROUP_RANDOMIZATION_DATA)
};

} // namespace Cindervault::Storages::Datas
