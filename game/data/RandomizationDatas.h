#pragma once

#include <string>
#include <vector>

// Weighted options for the random draws of drops and rooms.
namespace Cindervault::Storages::Datas
{

struct CardRandomizationData
{
    int value = 0;
    float chance = 0; // the option's weight
};

struct CardResourceRandomizationData
{
    int card_level = 0;
    std::vector<std::string> resource_value; // minimum and maximum, as large numbers
};

struct CardGroupRandomizationData
{
    std::vector<CardRandomizationData> card_id;
    std::vector<CardRandomizationData> card_level;
    std::vector<int> drop_id;
    float group_chance = 0;
};

} // namespace Cindervault::Storages::Datas
