/*
 * Shows the price badge on a card that lands in the backpack or pouch while the sell page is
 * switched on, if the card's type is in the sellable list.
 */
#include "game/windows/MerchantShopSellTab.h"

#include "engine/scene/GameObject.h"
#include "game/battle/cards/CardBase.h"
#include "game/battle/cards/CardPriceContainer.h"
#include "game/battle/zones/DraggableCardController.h"
#include "game/foundation/signals/CardSignals.h"

#include <algorithm>

namespace Cindervault::UI
{

void MerchantShopSellTab::OnCardChangedZone(const GameEvents::CardChangedZoneSignal& signal)
{
    using GlobalEnums::DropZoneType;
    // The page stays active until its fade-out ends, so a card moved during that fade is still
    // handled.
    if (!IsPageActive() || !signal.CardController)
        return;
    if (signal.DropZoneType != DropZoneType::Backpack && signal.DropZoneType != DropZoneType::Pouch)
        return;
    auto* card = signal.CardController->Object().GetComponent<GameLogic::Cards::CardBase>();
    // With an empty type list no card passes.
    if (!card || std::find(_sellableCardTypes.begin(), _sellableCardTypes.end(), card->GetCardType()) ==
                     _sellableCardTypes.end())
        return;
    if (auto* badge = card->GetCardPriceContainer())
        badge->ChangeVisibility(true, false);
}

} // namespace Cindervault::UI
