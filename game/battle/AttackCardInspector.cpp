/*
 * Tells attack memory cards from all others by the subtype in their config.
 */
#include "game/battle/AttackCardInspector.h"

#include "game/battle/cards/CardMemory.h"
#include "game/battle/zones/DropZoneController.h"

namespace Cindervault::GameLogic
{

bool AttackCardInspector::IsAttackMemoryCard(const DraggableCardController* card) const
{
    // A card of another type casts to null, which, like a missing config, ends in false.
    const auto* memory = dynamic_cast<const Cards::CardMemory*>(CardOf(card));
    const auto* config = memory ? memory->MemoryConfig() : nullptr;
    return config && config->memory_subtype == GlobalEnums::CardMemorySubtype::Attack;
}

} // namespace Cindervault::GameLogic
