#pragma once

#include "engine/core/Geometry.h"
#include "game/foundation/RandomUtils.h"

#include <algorithm>
#include <concepts>
#include <iterator>
#include <ranges>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine
{
class RectTransform;
}

namespace Cindervault::Utils
{

// Configuration rows the weighted picks read; matched by field name so this library need not know the
// table records, which build on it.
template <typename R>
concept WeightedValueRow = requires(const R& row)
{
    {
        row.value
        } -> std::convertible_to<int>;
    {
        row.chance
        } -> std::convertible_to<float>;
};

template <typename R>
concept DropRow = requires(const R& row)
{
    {
        row.drop_chance
        } -> std::convertible_to<float>;
};

template <typename R>
concept CardGroupRow = requires(const R& row)
{
    {
        row.group_chance
        } -> std::convertible_to<float>;
    row.card_id;
    row.card_level;
    row.drop_id;
};

// Picks over collections and configuration rows. Empty collections are outside the tables' contract; they
// throw std::invalid_argument (ending the flow that asked) rather than read past the end.
class RandomizationExtensions
{
public:
    template <std::ranges::sized_range L> static int RandomIndex(const L& list)
    {
        return RandomUtils::RandomInt(0, static_cast<int>(std::ranges::size(list)), true);
    }

    template <std::ranges::forward_range L> static const auto& RandomValue(const L& list)
    {
        const auto count = std::ranges::distance(list);
        if (count == 0)
            throw std::invalid_argument("RandomValue over an empty collection");
        const int index = RandomUtils::RandomInt(0, static_cast<int>(count), true);
        return *std::ranges::next(std::ranges::begin(list), index);
    }

    template <typename T>
    static const T& RandomUniqueValue(const std::vector<T>& list, const std::vector<T>& excludeItems)
    {
        std::vector<const T*> candidates;
        for (const T& item : list)
        {
            if (std::ranges::find(excludeItems, item) != excludeItems.end())
                continue;
            if (std::ranges::find_if(candidates, [&](const T* c) { return *c == item; }) != candidates.end())
                continue;
            candidates.push_back(&item);
        }
        if (candidates.empty())
            return RandomValue(list);
        return *RandomValue(candidates);
    }

    // `chance` is a percentage: 100 always succeeds, 0 only on a draw of exactly 0.
    static bool GetRandomSuccess(float chance);

    // The row chosen by weight, in stored order; the last row when rounding (or all-zero weights) leaves
    // none chosen.
    template <typename Weight, typename R>
    static size_t WeightedPickIndex(const std::vector<R>& rows, Weight weightOf)
    {
        if (rows.empty())
            throw std::invalid_argument("Weighted pick over no rows");
        double sum = 0;
        for (const R& row : rows)
            sum += static_cast<double>(weightOf(row));
        const float total = static_cast<float>(sum);
        float r = total * RandomUtils::RandomValue();
        for (size_t i = 0; i < rows.size(); ++i)
        {
            const float weight = static_cast<float>(weightOf(rows[i]));
            if (r < weight)
                return i;
            r -= weight;
        }
        return rows.size() - 1;
    }

    template <WeightedValueRow R> static int GetRandomValue(const std::vector<R>& rows)
    {
        return rows[WeightedPickIndex(rows, [](const R& row) { return row.chance; })].value;
    }

    template <DropRow R> static const R& GetRandomValue(const std::vector<R>& rows)
    {
        return rows[WeightedPickIndex(rows, [](const R& row) { return row.drop_chance; })];
    }

    // The content of a card room. The generator is drawn in this order: group, card id, card level, drop id.
    template <CardGroupRow R>
    static void GetRandomValue(const std::vector<R>& groups, int& cardId, int& cardLevel, int& dropId)
    {
        const R& group = groups[WeightedPickIndex(groups, [](const R& row) { return row.group_chance; })];
        cardId = GetRandomValue(group.card_id);
        cardLevel = GetRandomValue(group.card_level);
        dropId = RandomValue(group.drop_id);
    }

    // A display-form large-number string between the magnitudes of the two strings.
    static std::string GetRandomValue(const std::vector<std::string>& valueMinMax);

    // A world point inside the element's rectangle shrunk by `offset` on every side.
    static Engine::Vec2 GetRandomPointInRectTransform(const Engine::RectTransform& rectTransform,
                                                      float offset);
};

} // namespace Cindervault::Utils
