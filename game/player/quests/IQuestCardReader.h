#pragma once

#include "game/foundation/GlobalEnums.h"

#include <optional>

namespace Cindervault::GameLogic
{
class CardMonster;
class DraggableCardController;
} // namespace Cindervault::GameLogic

namespace Cindervault::GameLogic::Player
{

// Reads the cards that the card and monster signals carry, which belong to the battle scene. Without a
// reader bound, no card move or monster death counts for a quest.
class IQuestCardReader
{
public:
    struct CardInfo
    {
        GlobalEnums::CardType CardType = GlobalEnums::CardType::None;
        int CardId = 0;
    };
    struct MonsterInfo
    {
        int CardId = 0;
        bool IsAlive = false;
    };

    virtual ~IQuestCardReader() = default;
    virtual std::optional<CardInfo> GetCard(const GameLogic::DraggableCardController* cardController) = 0;
    virtual std::optional<MonsterInfo> GetMonster(const GameLogic::CardMonster* monster) = 0;
};

} // namespace Cindervault::GameLogic::Player
