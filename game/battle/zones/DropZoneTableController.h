#pragma once

#include "engine/scene/Ref.h"
#include "game/battle/cards/CardsPoolManager.h"
#include "game/battle/zones/DropZoneController.h"

#include <string>

namespace Engine
{
class CanvasGroup;
}

namespace Cindervault::Storages
{
class CardsConfigStorage;
}

namespace Cindervault::GameLogic::Cards
{
class CardChest;
}

namespace Cindervault::GameLogic
{

// The table in the middle of the room: prepares the room's card hidden while the room loads, turns it up
// when the room shows, and hosts the chest bought in the shop over it.
class DropZoneTableController : public DropZoneController
{
public:
    struct Parts
    {
        Engine::CanvasGroup* CanvasGroup = nullptr;
        Engine::GameObject* ShopChestBackground = nullptr;
    };

    DropZoneTableController(Settings settings, Parts parts)
        : DropZoneController(std::move(settings)), _parts(parts)
    {
    }

    void Inject(Engine::Container& container) override;
    void SetCardsConfig(const Storages::CardsConfigStorage* config) { _cardsConfigStorage = config; }

    // True when a room card now lies hidden on the table; false for a kind that brings none or a card whose
    // row is missing (the table is left bare then).
    Engine::Task<bool> PrepareCardToSpawn(GlobalEnums::RoomCardType cardType, int randomChainId,
                                          int randomLevel, std::string backKey, int dropId);
    // The card of the kind's chain and level, hidden on the table as its current card; null (and the card
    // back in the pool) when the row is missing.
    template <typename T = Cards::CardBase>
    Engine::Task<T*> PrepareCard(GlobalEnums::CardType cardType, int cardChainId, int level)
    {
        BeginPrepare();
        if (!PoolManager)
            co_return nullptr;
        T* card = co_await PoolManager->GetCard<T>(cardType);
        const bool isReady = co_await FinishPrepare(card, cardType, cardChainId, level);
        co_return isReady ? card : nullptr;
    }
    using DropZoneController::SpawnCard;
    // Turns the prepared card up, unless a tutorial holds the spawn lock or the table is bare.
    Engine::Task<void> SpawnCard();

    void AddCard(Engine::RectTransform& cardTransform) override;
    void RemoveCard() override;
    void UpdateCanvasGroup();
    void ChangeCanvasGroupBlock(bool isBlocked);
    void AddForceSpawnLock(bool isLocked) { _isSpawnLocked = isLocked; }
    bool IsSpawnLocked() const { return _isSpawnLocked; }

    Engine::Task<Cards::CardChest*> PrepareShopChestCard(int cardId);
    void RemoveShopChestCard();

    Cards::CardBase* CurrentCard() const { return _currentCard.Get(); }
    void SetCurrentCard(Cards::CardBase* card) { _currentCard = Engine::Ref<Cards::CardBase>(card); }
    Engine::CanvasGroup* CanvasGroup() const { return _parts.CanvasGroup; }

private:
    void BeginPrepare();
    Engine::Task<bool> FinishPrepare(Cards::CardBase* card, GlobalEnums::CardType cardType, int cardChainId,
                                     int level);
    // Takes a card that cannot lie on the table off it again, leaving the table bare and uncounted.
    void DropUnreadyCard(Cards::CardBase* card);
    // Room cards lie still on the table but answer taps (the chest's tap, the monster's info and debuffs).
    static void MakeRoomCard(Cards::CardBase& card);
    // The loot table a beaten monster or boss drops.
    static void SetRoomCardDropId(Cards::CardBase& card, int dropId);

    Parts _parts;
    const Storages::CardsConfigStorage* _cardsConfigStorage = nullptr;
    Engine::Ref<Cards::CardBase> _currentCard;
    bool _isSpawnLocked = false;
};

} // namespace Cindervault::GameLogic
