#include "game/battle/cards/CardsPoolManager.h"

#include "engine/assets/AssetCatalog.h"
#include "engine/di/Container.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Graphic.h"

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
    // A card handed back twice would sit in the pool twice and be handed out to two callers at once.
    for (const Engine::Ref<CardBase>& idle : _cardsPool)
        if (idle.Get() == cardToReturn)
            return;
    KillTweens(*cardToReturn);
    cardToReturn->ResetToDefault(true);
    cardToReturn->ShowCardFront();
    if (_unusedCardsContainer)
        cardToReturn->Object().SetParent(_unusedCardsContainer, true);
    _cardsPool.emplace_back(cardToReturn);
    cardToReturn->Object().SetActive(false);
}

namespace
{

void KillTweensOf(Engine::TweenManager& tweens, const Engine::GameObject& object)
{
    tweens.KillTarget(&object.Transform());
    for (const auto& component : object.Components())
    {
        tweens.KillTarget(component.get());
        // Fades and colour tweens are aimed at the graphic, which need not sit at the component's address.
        if (const auto* graphic = dynamic_cast<const Engine::Graphic*>(component.get()))
            tweens.KillTarget(graphic);
    }
    for (const auto& child : object.Children())
        KillTweensOf(tweens, *child);
}

} // namespace

void CardsPoolManager::KillTweens(CardBase& card)
{
    KillTweensOf(Engine::TweenManager::Current(), card.Object());
}

} // namespace Cindervault::GameLogic::Cards
