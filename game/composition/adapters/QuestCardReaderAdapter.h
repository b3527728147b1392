#pragma once

#include "engine/scene/GameObject.h"
#include "game/battle/cards/CardBase.h"
#include "game/battle/monsters/CardMonster.h"
#include "game/battle/zones/DraggableCardController.h"
#include "game/player/quests/IQuestCardReader.h"

namespace Cindervault::Composition
{

// Lets the quests read the cards that the card and monster signals carry; a signal without a card reads as
// no card.
class QuestCardReaderAdapter final : public GameLogic::Player::IQuestCardReader
{
public:
    std::optional<CardInfo> GetCard(const GameLogic::DraggableCardController* cardController) override
    {
        if (!cardController || cardController->IsDestroyed())
            return std::nullopt;
        const auto* card = cardController->Object().GetComponent<GameLogic::Cards::CardBase>();
        if (!card)
            return std::nullopt;
        return CardInfo{card->GetCardType(), card->CardId()};
    }

    std::optional<MonsterInfo> GetMonster(const GameLogic::CardMonster* monster) override
    {
        if (!monster || monster->IsDestroyed())
            return std::nullopt;
        return MonsterInfo{monster->CardId(), monster->IsAlive()};
    }
};

} // namespace Cindervault::Composition
