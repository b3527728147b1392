#pragma once

#include "game/battle/zones/DropZoneController.h"

#include <functional>

namespace Cindervault::GameLogic
{

// The boss-trade window's tray: takes cards of the one kind the boss asks for and uses each up.
class DropZoneBossTrade : public DropZoneController
{
public:
    using DropZoneController::DropZoneController;

    // The tray takes exactly targetCardType from now on; the callback runs for each card given.
    void Setup(GlobalEnums::CardType targetCardType, std::function<void()> onCardDroppedCallback);
    void OnDrop(Engine::PointerEventData& eventData) override;

private:
    std::function<void()> _onCardDropped;
};

} // namespace Cindervault::GameLogic
