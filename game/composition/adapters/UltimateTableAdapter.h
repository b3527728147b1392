/*
 * Answers questions about the table's current card by asking the table anew on each call. Nothing
 * is cached, so an answer holds only until the card changes, and the table must outlive this
 * object.
 */
#pragma once

#include "game/battle/IUltimateTable.h"
#include "game/battle/cards/CardBase.h"
#include "game/battle/monsters/CardMonster.h"
#include "game/battle/zones/DropZoneTableController.h"

namespace Cindervault::Composition
{

// The ultimate reads the kind of the room card lying on the table.
class UltimateTableAdapter : public GameLogic::Player::IUltimateTable
{
public:
    explicit UltimateTableAdapter(const GameLogic::DropZoneTableController& table) : _table(table) {}

    GameLogic::Player::TableCardKind CurrentCardKind() const override
    {
        using GameLogic::Player::TableCardKind;
        const GameLogic::Cards::CardBase* card = _table.CurrentCard();
        if (!card)
            return TableCardKind::None;
        // Kinds the ultimate doesn't tell apart, including card types added later, fall together
        // into Other; None is kept for an empty table.
        switch (card->CardType)
        {
        case GlobalEnums::CardType::Monster:
            return TableCardKind::Monster;
        case GlobalEnums::CardType::Boss:
            return TableCardKind::Boss;
        default:
            return TableCardKind::Other;
        }
    }

    // Goes by class rather than by CardType, so a boss built as a CardMonster is returned too.
    // Null means an empty table or another class of card.
    GameLogic::CardMonster* CurrentMonster() const override
    {
        return dynamic_cast<GameLogic::CardMonster*>(_table.CurrentCard());
    }

private:
    const GameLogic::DropZoneTableController& _table;
};

} // namespace Cindervault::Composition
