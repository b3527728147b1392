/*
 * Loads the picture for a card's config row and puts it on the card's image, reporting whether the
 * card still exists afterwards.
 */
#include "game/battle/cards/CardImage.h"

#include "engine/ui/Image.h"
#include "game/battle/cards/CardBase.h"
#include "game/data/CardConfigDatas.h"
#include "game/data/libraries/CardImagesLibrary.h"

namespace Cindervault::GameLogic::Cards
{

Engine::Task<bool> CardImage::Load(CardBase& card, Libraries::CardImagesLibrary* library)
{
    const auto* config = card.CardConfigData();
    if (!library || !config)
        co_return true;
    const auto alive = card.LifetimeToken();
    auto sprite = co_await library->GetCardImageById(config->image_key);
    // Once the card is gone it must not be touched past this point; callers stop on false for the
    // same reason.
    if (alive.expired())
        co_return false;
    if (sprite && card.GetWidgets().CardImage)
        Show(*card.GetWidgets().CardImage, *sprite);
    co_return true;
}

void CardImage::Show(Engine::Image& image, const Engine::Sprite& sprite)
{
    image.SetSprite(sprite);
    image.SetColor(Engine::Color::White());
}

} // namespace Cindervault::GameLogic::Cards
