#pragma once

#include <optional>
#include <vector>

namespace Cindervault::Storages
{
class CardsConfigStorage;
}

namespace Cindervault::UI
{

// What the card choice offers and what a taken card replaces: the deck grows along chains, so a taken
// card pushes out the lowest card of its chain that the deck holds below it.
class CardChooseOffer
{
public:
    static constexpr int CardsToChooseCount = 3;

    // Three ids from the pool, new cards first: the pool ids the deck lacks, topped up from the rest of the
    // pool, or the deck's own cards when it already holds the whole pool.
    static std::vector<int> RandomOffer(const std::vector<int>& pool, const std::vector<int>& deck);
    // The pool for a hero of that level: the memory cards of the level below and of the level itself.
    static std::vector<int> Pool(const Storages::CardsConfigStorage& cards, int heroLevel);
    // The deck's card of the chosen card's chain with the lowest level below it, the first in deck order
    // among equals; none when the deck holds no lower card of that chain.
    static std::optional<int> LowerLevelCardId(const Storages::CardsConfigStorage& cards,
                                               const std::vector<int>& deck, int chosenCardId);
};

} // namespace Cindervault::UI
