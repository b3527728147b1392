#include "game/cheats/CheatGameServices.h"

#include "engine/di/Container.h"
#include "engine/signals/SignalBus.h"
#include "game/battle/cards/CardBase.h"
#include "game/battle/cards/CardsPoolManager.h"
#include "game/battle/monsters/CardMonster.h"
#include "game/battle/zones/DragAndDropManager.h"
#include "game/battle/zones/DraggableCardController.h"
#include "game/battle/zones/DropZoneController.h"
#include "game/battle/zones/DropZoneTableController.h"
#include "game/dungeon/DropManager.h"
#include "game/dungeon/RoomsManager.h"
#include "game/foundation/signals/CardSignals.h"
#include "game/ui/UIManager.h"

namespace Cindervault::Cheats
{

using GlobalEnums::DropZoneType;

void CheatGameServices::Inject(Engine::Container& container)
{
    _roomsManager = container.TryResolve<Dungeon::RoomsManager>();
    _dragAndDropManager = container.TryResolve<GameLogic::DragAndDropManager>();
    _cardsPool = container.TryResolve<GameLogic::Cards::CardsPoolManager>();
    _uiManager = container.TryResolve<UI::UIManager>();
    _dropManager = container.TryResolve<Dungeon::DropManager>();
    _signalBus = container.TryResolve<Engine::SignalBus>();
}

GameLogic::DropZoneController* CheatGameServices::Zone(DropZoneType zoneType) const
{
    return _dragAndDropManager ? _dragAndDropManager->GetDropZoneController(zoneType) : nullptr;
}

GameLogic::CardMonster* CheatGameServices::CurrentMonster() const
{
    const auto* table = dynamic_cast<GameLogic::DropZoneTableController*>(Zone(DropZoneType::Table));
    return table ? dynamic_cast<GameLogic::CardMonster*>(table->CurrentCard()) : nullptr;
}

void CheatGameServices::ClearTable()
{
    if (_dropManager)
        _dropManager->Clear();
    // Through the table, so it no longer counts the card it gave back to the pool as lying on it.
    if (auto* table = dynamic_cast<GameLogic::DropZoneTableController*>(Zone(DropZoneType::Table)))
        table->RemoveCard();
}

Engine::Task<void> CheatGameServices::HideInterface()
{
    if (!_uiManager)
        co_return;
    co_await _uiManager->HideAllWindows();
    co_await _uiManager->HideAllPanels();
}

Engine::Task<GameLogic::Cards::CardBase*>
CheatGameServices::SpawnCard(GlobalEnums::CardType cardType, GameLogic::DropZoneController& zone, int cardId)
{
    if (!_cardsPool)
        co_return nullptr;
    GameLogic::Cards::CardBase* card = co_await _cardsPool->GetCard(cardType);
    if (!card)
        co_return nullptr;
    zone.AddCard(card->Transform());
    co_await card->Initialize(cardId, &zone);
    if (_signalBus)
        _signalBus->Fire(GameEvents::CardChangedZoneSignal(
            dynamic_cast<GameLogic::DraggableCardController*>(card->DraggableController()),
            DropZoneType::None, zone.DropZoneType()));
    co_return card;
}

} // namespace Cindervault::Cheats
