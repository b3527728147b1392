#pragma once

#include "engine/async/Task.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/signals/ScopedSubscription.h"
#include "engine/signals/SignalBus.h"
#include "game/battle/monsters/IMonsterLootDrop.h"
#include "game/data/DropDatas.h"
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

// Deals a beaten monster's, an opened chest's or a won boss's loot into the Drop zone one card at a time,
// the others waiting face down beside it; when the last card has been taken the drop ends.
class DropManager : public Engine::Component,
                    public Installers::ISceneInjectable,
                    public GameLogic::IMonsterLootDrop
{
public:
    struct SceneData
    {
        Engine::GameObject* DropsContainer = nullptr;
        GameLogic::DropZoneController* DropsDropZone = nullptr;
        Engine::GameObject* Blocker = nullptr;
        Engine::GameObject* Effect = nullptr;
        Engine::Vec2 CenterPosition{};
        std::vector<Engine::Vec2> SpawnPositions;
        double CardDropDelay = 0.5;
        double CardMoveTime = 0.5;
        double CardScaleTime = 0.5;
    };

    explicit DropManager(SceneData sceneData) : _scene(std::move(sceneData)) {}

    void Inject(Engine::Container& container) override;
    void Initialize();

    void ShowDropFromCard(GameLogic::CardMonsterAnimationController* cardAnimation, int dropId,
                          std::function<void()> onDropEnded, int level) override;
    void ShowDrop(GameLogic::Cards::CardAnimationController* animationController, int dropId,
                  std::function<void()> onDropEnded, int cardLevel);
    void Clear();
    std::vector<Storages::Datas::DropConfigData> GetDrop(int dropId) const;
    Engine::Task<GameLogic::Cards::CardBase*>
    SetupCardByDetails(const Storages::Datas::DropConfigDetails& details, int cardLevel, int dropId);

    // A loot level of "the hero's level": one below, at or one above it, equally often.
    static int AroundPlayerLevel(int playerLevel);

    bool IsDropProcessing() const { return _isDropProcessing; }
    void SetDisableTableCard(bool disable) { _disableTableCard = disable; }
    const std::vector<GameLogic::Cards::CardBase*>& SpawnedCards() const { return _spawnedCards; }
    GameLogic::Cards::CardBase* CurrentDropCard() const { return _curDropCard; }

private:
    Engine::Task<void> ShowDropFlow(GameLogic::Cards::CardAnimationController* animationController,
                                    int dropId, int cardLevel);
    Engine::Task<void> ProcessNextDropCard();
    Engine::Task<void> PlayWaitingCardsAnimation();
    void OnCardChangedZone(const GameEvents::CardChangedZoneSignal& signal);
    void SetCardPosition(GameLogic::Cards::CardBase& card);
    void SetBlocker(bool isOn);
    void EndDrop();
    void RemoveTableCard(GameLogic::Cards::CardAnimationController* animationController);
    int CardIdOf(GlobalEnums::CardType cardType, int chainId, int level, int dropId) const;

    SceneData _scene;
    const Storages::DropConfigStorage* _drops = nullptr;
    const Storages::CardsConfigStorage* _cards = nullptr;
    GameLogic::Cards::CardsPoolManager* _pool = nullptr;
    Engine::SignalBus* _bus = nullptr;
    ILootDropContext* _context = nullptr;
    Engine::ScopedSubscription _zoneChanges;

    bool _isDropProcessing = false;
    bool _disableTableCard = true;
    std::vector<GameLogic::Cards::CardBase*> _spawnedCards;
    GameLogic::Cards::CardBase* _curDropCard = nullptr;
    std::function<void()> _onDropEnded;
};

} // namespace Cindervault::Dungeon
