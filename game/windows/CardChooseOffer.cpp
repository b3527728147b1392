/*
 * Picks the card ids to offer and finds the deck card that a chosen one replaces. It keeps no
 * state: the results come from the arguments and, for the offer, from chance.
 */
#include "game/windows/CardChooseOffer.h"

#include "game/data/CardsConfigStorage.h"
#include "game/foundation/RandomizationExtensions.h"

#include <algorithm>

namespace Cindervault::UI
{

using GlobalEnums::CardType;

std::vector<int> CardChooseOffer::RandomOffer(const std::vector<int>& pool, const std::vector<int>& deck)
{
    if (pool.empty() && deck.empty())
        return {};
    std::vector<int> candidates;
    // Duplicates in the pool are dropped, so a repeated id gets no better chance.
    for (const int id : pool)
        if (std::ranges::find(deck, id) == deck.end() &&
            std::ranges::find(candidates, id) == candidates.end())
            candidates.push_back(id);
    if (candidates.empty())
        candidates = deck;
    // With pool {1, 2, 3, 4} and deck {1, 2, 3}, only 4 is new, so two more ids are drawn from the
    // pool to reach three candidates.
    while (candidates.size() < CardsToChooseCount && !pool.empty())
        candidates.push_back(Utils::RandomizationExtensions::RandomUniqueValue(pool, candidates));

    std::vector<int> offer;
    while (offer.size() < CardsToChooseCount && !candidates.empty())
        offer.push_back(Utils::RandomizationExtensions::RandomUniqueValue(candidates, offer));
    return offer;
}

std::vector<int> CardChooseOffer::Pool(const Storages::CardsConfigStorage& cards, int heroLevel)
{
    return cards.GetAllMemoryCardsIdByLevel(heroLevel - 1, heroLevel + 1);
}

std::optional<int> CardChooseOffer::LowerLevelCardId(const Storages::CardsConfigStorage& cards,
                                                     const std::vector<int>& deck, int chosenCardId)
{
    const auto* chosen = cards.GetCardConfigById(CardType::Memory, chosenCardId);
    if (!chosen)
        return std::nullopt;
    std::optional<int> found;
    // Has a meaning only once found is set.
    int foundLevel = 0;
    for (const int id : deck)
    {
        const auto* row = cards.GetCardConfigById(CardType::Memory, id);
        if (!row || row->chain_id != chosen->chain_id || row->level >= chosen->level)
            continue;
        // Strictly lower, so ties keep the earlier card: levels 3, 1, 1 in the deck end on the
        // first 1.
        if (!found || row->level < foundLevel)
        {
            found = id;
            foundLevel = row->level;
        }
    }
    return found;
}

} // namespace Cindervault::UI
