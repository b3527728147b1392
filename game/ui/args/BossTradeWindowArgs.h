#pragma once

#include "game/foundation/GlobalEnums.h"
#include "game/ui/IUIWindowArgs.h"

#include <functional>
#include <string>

namespace Cindervault::UI
{

// A boss's trade: who asks (its name already localised), the card it wants (by type and id: the tray takes
// only that type), how many fill its gratitude bar, and what to do with the number of cards given.
class BossTradeWindowArgs : public IUIWindowArgs
{
public:
    using ConfirmCallback = std::function<void(int)>;

    BossTradeWindowArgs(std::string bossName, int maxCards, GlobalEnums::CardType cardType, int cardId,
                        ConfirmCallback confirmAction)
        : _bossName(std::move(bossName)), _maxCards(maxCards), _cardType(cardType), _cardId(cardId),
          _confirmAction(std::move(confirmAction))
    {
    }

    const std::string& BossName() const { return _bossName; }
    int MaxCards() const { return _maxCards; }
    GlobalEnums::CardType CardType() const { return _cardType; }
    int CardId() const { return _cardId; }
    const ConfirmCallback& ConfirmAction() const { return _confirmAction; }

private:
    std::string _bossName;
    int _maxCards;
    GlobalEnums::CardType _cardType;
    int _cardId;
    ConfirmCallback _confirmAction;
};

} // namespace Cindervault::UI
