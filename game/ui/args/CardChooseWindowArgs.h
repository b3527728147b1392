#pragma once

#include "game/ui/IUIWindowArgs.h"

#include <vector>

namespace Cindervault::UI
{

// The battle cards a beaten monster offers: the card-choice window shows the first three ids. A window shown
// without a record draws its own three.
class CardChooseWindowArgs : public IUIWindowArgs
{
public:
    explicit CardChooseWindowArgs(std::vector<int> cardsIdToChoose)
        : CardsIdToChoose(std::move(cardsIdToChoose))
    {
    }

    std::vector<int> CardsIdToChoose;
};

} // namespace Cindervault::UI
