#include "game/battle/cards/CardsPoolManager.h"

#include "engine/assets/AssetCatalog.h"
#include "engine/di/Container.h"

namespace Cindervault::GameLogic::Cards
{

void CardsPoolManager::Inject(Engine::Container& container)
{
    _diContainer = &container;
    _cardsLibrary = &container.Resolve<Libraries::CardsLibrary>();
    _catalog = &container.Resolve<Engine::AssetCatalog>();
}

void CardsPoolManager::ReturnCard(CardBase* cardToReturn)
{
    if (!cardToReturn)
        return;
    cardToReturn->ResetToDefault(true);
    cardToReturn->ShowCardFront();
    if (_unusedCardsContainer)
        cardToReturn->Object().SetParent(_unusedCardsContainer, true);
    _cardsPool.emplace_back(cardToReturn);
    cardToReturn->Object().SetActive(false);
}

} // namespace Cindervault::GameLogic::Cards
