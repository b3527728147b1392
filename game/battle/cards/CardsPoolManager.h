#pragma once

#include "engine/assets/TemplateInstantiator.h"
#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/battle/cards/CardBase.h"
#include "game/data/libraries/CardsLibrary.h"
#include "game/foundation/injection/ISceneInjectable.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace Cindervault::GameLogic::Cards
{

// The one factory of card objects. A returned card is reset and parked for the next request of its kind,
// so a template is instantiated only when no idle card of the kind exists.
class CardsPoolManager : public Engine::Component, public Installers::ISceneInjectable
{
public:
    using CardTemplate = Engine::GameObject&(Engine::GameObject& parent);

    void Inject(Engine::Container& container) override;
    // Where idle cards wait, and where handed-out cards go when the caller names no parent.
    void SetUnusedCardsContainer(Engine::GameObject* container) { _unusedCardsContainer = container; }
    Engine::GameObject* UnusedCardsContainer() const { return _unusedCardsContainer; }

    template <typename T = CardBase> Engine::Task<T*> GetCard(GlobalEnums::CardType cardType)
    {
        return GetCard<T>(cardType, _unusedCardsContainer ? *_unusedCardsContainer : Object());
    }

    template <typename T = CardBase>
    Engine::Task<T*> GetCard(GlobalEnums::CardType cardType, Engine::GameObject& parent)
    {
        if (T* pooled = TakeFromPool<T>(cardType, parent))
            co_return pooled;
        if (!_cardsLibrary || !_diContainer)
            throw std::runtime_error("The card pool has no card library or container");
        const auto* build = co_await _cardsLibrary->GetCard<CardTemplate>(cardType);
        if (!build)
            throw std::runtime_error("No card template for " + GlobalEnums::ToString(cardType));
        Engine::TemplateInstantiator instantiator(*_catalog, *_diContainer);
        Engine::GameObject& created = instantiator.Instantiate(*build, parent);
        T* card = created.GetComponent<T>();
        if (!card)
            throw std::runtime_error("The card template for " + GlobalEnums::ToString(cardType) +
                                     " lacks the requested card class");
        co_return card;
    }

    void ReturnCard(CardBase* cardToReturn);
    // Stops every tween that moves, scales or fades the card or one of its parts, so a card that goes
    // idle mid-flight or mid-animation stays as its reset left it.
    static void KillTweens(CardBase& card);

    std::size_t IdleCount() const { return _cardsPool.size(); }

private:
    template <typename T> T* TakeFromPool(GlobalEnums::CardType cardType, Engine::GameObject& parent)
    {
        // A parked card destroyed along with its parent leaves a null entry behind.
        std::erase_if(_cardsPool, [](const Engine::Ref<CardBase>& idle) { return !idle; });
        for (auto it = _cardsPool.begin(); it != _cardsPool.end(); ++it)
        {
            T* card = dynamic_cast<T*>(it->Get());
            if (!card || card->CardType != cardType)
                continue;
            _cardsPool.erase(it);
            card->Object().SetActive(true);
            card->Object().SetParent(&parent, true);
            return card;
        }
        return nullptr;
    }

    Engine::GameObject* _unusedCardsContainer = nullptr;
    std::vector<Engine::Ref<CardBase>> _cardsPool;
    Engine::Container* _diContainer = nullptr;
    Libraries::CardsLibrary* _cardsLibrary = nullptr;
    const Engine::AssetCatalog* _catalog = nullptr;
};

} // namespace Cindervault::GameLogic::Cards
