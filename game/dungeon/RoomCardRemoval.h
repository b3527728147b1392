#pragma once

#include "game/battle/cards/CardBase.h"
#include "game/battle/cards/CardsPoolManager.h"
#include "game/battle/zones/DropZoneController.h"

namespace Cindervault::Dungeon
{

// Takes a card off the zone it was set up in and hands it back to the pool. The table gives its room card
// back itself; a plain zone only counts it out, so the pool takes it here (a card handed back twice is
// pooled once).
inline void RemoveCardFromItsZone(GameLogic::Cards::CardBase& card, GameLogic::Cards::CardsPoolManager* pool)
{
    if (auto* zone = dynamic_cast<GameLogic::DropZoneController*>(card.InitialDropZone()))
        zone->RemoveCard();
    if (pool)
        pool->ReturnCard(&card);
}

} // namespace Cindervault::Dungeon
