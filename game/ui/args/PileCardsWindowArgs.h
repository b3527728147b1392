#pragma once

#include "game/ui/IUIWindowArgs.h"

#include <string>
#include <utility>
#include <vector>

namespace Cindervault::UI
{

// A pile of battle cards by id, shown as it stands: the window reads the owner's live list (which outlives
// every window showing it) and never changes it. One id may stand several times.
struct PileCardsWindowArgs : IUIWindowArgs
{
    PileCardsWindowArgs(std::string titleKey, std::string infoLabelKey, const std::vector<int>& cards)
        : TitleKey(std::move(titleKey)), InfoLabelKey(std::move(infoLabelKey)), _cards(&cards)
    {
    }

    const std::vector<int>& CardsId() const { return *_cards; }

    std::string TitleKey;
    std::string InfoLabelKey;

private:
    const std::vector<int>* _cards;
};

} // namespace Cindervault::UI
