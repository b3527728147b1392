#pragma once

#include "engine/async/Task.h"
#include "engine/core/Geometry.h"
#include "engine/di/IInitializable.h"
#include "engine/scene/Component.h"
#include "engine/signals/ScopedSubscription.h"
#include "engine/signals/SignalBus.h"
#include "game/battle/cards/ILootDrop.h"
#include "game/data/DropDatas.h"
#include "game/dungeon/ILootDropState.h"
#include "game/foundation/injection/ISceneInjectable.h"

#include <functional>
#include <memory>
#include <vector>

namespace Cindervault::Storages
{
class CardsConfigStorage;
class DropConfigStorage;
} // namespace Cindervault::Storages

namespace Cindervault::GameLogic
{
class DragAndDropManager;
class DropZoneController;
namespace Cards
{
class CardAnimationController;
class CardBase;
class CardsPoolManager;
} // namespace Cards
} // namespace Cindervault::GameLogic

namespace Cindervault::GameEvents
{
class CardChangedZoneSignal;
}

namespace Cindervault::Dungeon
{

class ILootDropContext;
class ILootDropInventory;

// Deals a beaten monster's, an opened chest's or a won boss's loot into the Drop zone one card at a time,
// the others waiting face down beside it; when the last card has been taken the drop ends.
class DropManager : public Engine::Component,
                    public Engine::IInitializable,
                    public Installers::ISceneInjectable,
                    public GameLogic::Cards::ILootDrop,
                    public ILootDropState
{
public:
    // Timings of the deal, in seconds (assets/scene/loot.json).
    struct SceneValues
    {
        double CardDropDelay = 0.5;
        double CardMoveTime = 0.5;
        double CardScaleTime = 0.5;
    };
    // The room screen's Drop zone with the layer that holds the cards before they land in it, the blocker
    // of the drop, the effect behind the current card, its place and the places of the waiting cards.
    struct SceneObjects
    {
        Engine::GameObject* DropsContainer = nullptr;
        GameLogic::DropZoneController* DropsDropZone = nullptr;
        Engine::GameObject* Blocker = nullptr;
        Engine::GameObject* Effect = nullptr;
        // Places, not points: their world positions are read when a card goes there, after the layout.
        Engine::RectTransform* CenterPlace = nullptr;
        std::vector<Engine::RectTransform*> SpawnPlaces;
        // The discard area: open only while a dealt card waits to be taken, so that a card no container
        // can hold (a full backpack, a full memory store) can still leave the Drop zone.
        Engine::GameObject* Discard = nullptr;
    };

    DropManager();
    explicit DropManager(SceneValues values);
    DropManager(SceneValues values, SceneObjects objects);

    void Inject(Engine::Container& container) override;
    void Initialize() override;
    // The room screen hands over its objects once it is built; a Drop zone left out is looked up among the
    // registered zones when a drop starts.
    void SetSceneObjects(SceneObjects objects);

    void ShowDropFromCard(GameLogic::Cards::CardAnimationController* animationController, int dropId,
                          std::function<void()> onDropEnded, int cardLevel) override;
    void Clear();
    std::vector<Storages::Datas::DropConfigData> GetDrop(int dropId) const;
    Engine::Task<GameLogic::Cards::CardBase*>
    SetupCardByDetails(const Storages::Datas::DropConfigDetails& details, int cardLevel, int dropId);

    // A loot level of "the hero's level": one below, at or one above it, equally often.
    static int AroundPlayerLevel(int playerLevel);

    bool IsDropProcessing() const override { return _isDropProcessing; }
    void SetDisableTableCard(bool disable) override { _disableTableCard = disable; }
    const std::vector<GameLogic::Cards::CardBase*>& SpawnedCards() const { return _spawnedCards; }
    GameLogic::Cards::CardBase* CurrentDropCard() const { return _curDropCard; }
    const SceneValues& Values() const { return _values; }

private:
    Engine::Task<void> ShowDropFlow(GameLogic::Cards::CardAnimationController* animationController,
                                    int dropId, int cardLevel);
    Engine::Task<void> EndWithoutCards(GameLogic::Cards::CardAnimationController* animationController);
    Engine::Task<GameLogic::Cards::CardBase*> SetupCard(GlobalEnums::CardType cardType, int chainId,
                                                        int level, int dropId);
    Engine::Task<GameLogic::Cards::CardBase*>
    SetupResourceCard(const Storages::Datas::DropConfigResourceDetails& details, int cardLevel, int dropId);
    Engine::Task<GameLogic::Cards::CardBase*>
    SetupAdCard(const Storages::Datas::DropConfigAdCardDetails& details, int dropId);
    Engine::Task<void> ProcessNextDropCard();
    Engine::Task<void> TurnUpAtCentre(GameLogic::Cards::CardBase& card);
    Engine::Task<void> PlayWaitingCardsAnimation();
    void OnCardChangedZone(const GameEvents::CardChangedZoneSignal& signal);
    void SetCardPosition(GameLogic::Cards::CardBase& card);
    void SetBlocker(bool isOn);
    void OfferPlaceFor(const GameLogic::Cards::CardBase& card);
    void EndDrop();
    void ReturnToPool(GameLogic::Cards::CardBase* card);
    void RemoveTableCard(GameLogic::Cards::CardAnimationController* animationController);
    int CardIdOf(GlobalEnums::CardType cardType, int chainId, int level, int dropId) const;
    int PlayerLevel() const;
    GameLogic::DropZoneController* DropZone() const;
    Engine::Vec2 CenterPosition() const;

    SceneValues _values;
    SceneObjects _objects;
    const Storages::DropConfigStorage* _drops = nullptr;
    const Storages::CardsConfigStorage* _cards = nullptr;
    GameLogic::Cards::CardsPoolManager* _pool = nullptr;
    GameLogic::DragAndDropManager* _dragAndDrop = nullptr;
    Engine::SignalBus* _bus = nullptr;
    ILootDropContext* _context = nullptr;
    ILootDropInventory* _inventory = nullptr;
    Engine::ScopedSubscription _zoneChanges;

    bool _isDropProcessing = false;
    bool _disableTableCard = true;
    std::vector<GameLogic::Cards::CardBase*> _spawnedCards;
    GameLogic::Cards::CardBase* _curDropCard = nullptr;
    std::function<void()> _onDropEnded;
};

} // namespace Cindervault::Dungeon
