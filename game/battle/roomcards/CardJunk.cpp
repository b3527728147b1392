/*
 * Fills an item card from its junk row: the base setup first, then the picture, then the title and
 * the hidden gold price. A language change rewrites the title after the base has handled it.
 */
#include "game/battle/roomcards/CardJunk.h"

#include "engine/di/Container.h"
#include "engine/ui/Image.h"
#include "game/battle/cards/CardImage.h"
#include "game/battle/cards/CardPriceContainer.h"
#include "game/data/CardsConfigStorage.h"
#include "game/data/libraries/JunkImagesLibrary.h"

namespace Cindervault::GameLogic::Cards
{

void CardJunk::Inject(Engine::Container& container)
{
    CardBase::Inject(container);
    _junkImagesLibrary = container.TryResolve<Libraries::JunkImagesLibrary>();
}

Engine::Task<void> CardJunk::Initialize(int cardId, ICardDropZone* initialDropZone)
{
    co_await CardBase::Initialize(cardId, initialDropZone);
    // Null for a missing row or one of another kind; the card then keeps just what the base set
    // up.
    const auto* config = dynamic_cast<const Storages::Datas::CardJunkConfigData*>(CardConfigData());
    if (!config)
        co_return;
    if (_junkImagesLibrary)
    {
        const auto alive = LifetimeToken();
        auto sprite = co_await _junkImagesLibrary->GetCardImageById(config->image_key);
        if (alive.expired())
            co_return;
        // A missing sprite or widget costs only the picture; title and price are still written
        // below.
        if (sprite && GetWidgets().CardImage)
            CardImage::Show(*GetWidgets().CardImage, *sprite);
    }
    WriteTitleWithoutLevel();
    if (auto* price = GetCardPriceContainer())
        price->ConfigureHiddenGoldPrice(config->price);
}

void CardJunk::OnLanguageChange()
{
    CardBase::OnLanguageChange();
    WriteTitleWithoutLevel();
}

} // namespace Cindervault::GameLogic::Cards
