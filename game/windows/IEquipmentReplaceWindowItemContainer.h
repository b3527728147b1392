#pragma once

#include "game/foundation/GlobalEnums.h"

namespace Cindervault::GameLogic::Cards
{
class CardBase;
}

namespace Cindervault::UI
{

// The two ways the replacement window equips the new card over what blocks it. Each answers whether it
// went through: a refusal (no room in the backpack) has changed nothing.
class IEquipmentReplaceWindowItemContainer
{
public:
    virtual ~IEquipmentReplaceWindowItemContainer() = default;
    virtual bool OnMoveToBackPack(GameLogic::Cards::CardBase& card,
                                  GlobalEnums::DirectionType handArrangement) = 0;
    virtual bool OnDiscard(GameLogic::Cards::CardBase& card, GlobalEnums::DirectionType handArrangement) = 0;
};

} // namespace Cindervault::UI
