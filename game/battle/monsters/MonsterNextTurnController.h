/*
 * Declares the component that holds a monster's announced move, its turn count and an optional
 * override, along with the coroutines that carry the move out. Callers supply the view, card and
 * values, then call Initialize to start listening and Release to stop. The services and card parts
 * are plain pointers that it does not own and that may be null.
 */
#pragma once

#include "engine/async/Task.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/signals/ScopedSubscription.h"
#include "game/battle/monsters/MonsterNextTurnType.h"
#include "game/battle/monsters/MonsterSceneValues.h"
#include "game/foundation/injection/ISceneInjectable.h"

#include <map>

namespace Engine
{
class Button;
class Image;
class SignalBus;
class Text;
} // namespace Engine

namespace Cindervault::Storages
{
class LocalizationConfigStorage;
}

namespace Cindervault::GameLogic
{

class CardMonster;
class IMonsterBattleContext;
class IMonsterUi;
class MonsterAbilityController;
class MonsterDebuffController;

// The monster's turn: announces the next move on the card, performs it when the player ends the turn, then
// announces the next one and hands the turn back.
class MonsterNextTurnController : public Engine::Component, public Installers::ISceneInjectable
{
public:
    struct View
    {
        Engine::Image* NextTurnIcon = nullptr;
        Engine::Text* TurnsText = nullptr;
        Engine::Button* InfoButton = nullptr;
        // A move with no entry here leaves the previous icon in place.
        std::map<MonsterNextTurnType, Engine::Sprite> NextTurnIcons;
    };

    void Inject(Engine::Container& container) override;
    void SetView(View view) { _view = std::move(view); }
    const View& GetView() const { return _view; }
    void SetCard(CardMonster* cardMonster, MonsterDebuffController* debuffController);
    void SetValues(const MonsterSceneValues& values) { _values = values; }

    void Initialize(MonsterAbilityController* abilityController);
    void Release();
    // Takes effect at once by announcing a new move.
    void SetNextTurnTypeOverride(MonsterNextTurnType type);
    void SetupNextTurn();
    // Changes nothing itself; SetupNextTurn stores the result. It does not return None, even for
    // an empty weight table.
    MonsterNextTurnType GetRandomNextTurnType() const;
    void OnPlayerTurnEnded();
    // Performs the announced move, then announces another and fires the turn-end signal, so
    // calling it directly also hands the turn back.
    Engine::Task<void> ProcessNextTurn();
    Engine::Task<void> ProcessAttack();
    Engine::Task<void> ProcessDefence();
    Engine::Task<void> ProcessBuff();
    Engine::Task<void> ProcessPause();
    void OnInfoButtonClick();

    MonsterNextTurnType NextTurnType() const { return _nextTurnType; }
    int TurnsCount() const { return _turnsCount; }
    MonsterNextTurnType NextTurnTypeOverride() const { return _nextTurnTypeOverride; }
    bool IsListening() const { return _playerTurnEndedSubscription.IsActive(); }

protected:
    void OnDestroy() override { _playerTurnEndedSubscription.Reset(); }

private:
    // Shared body of the defence and buff moves, which differ in percent range, debuff type and
    // animation.
    Engine::Task<void> AddSelfBuff(bool isDefence);

    View _view;
    MonsterSceneValues _values;
    CardMonster* _cardMonster = nullptr;
    MonsterDebuffController* _debuffController = nullptr;
    MonsterAbilityController* _abilityController = nullptr;
    // Doubles as the previous move during a roll. None at the start means that the first roll
    // excludes no real move.
    MonsterNextTurnType _nextTurnType = MonsterNextTurnType::None;
    int _turnsCount = 0;
    MonsterNextTurnType _nextTurnTypeOverride = MonsterNextTurnType::None;

    Engine::SignalBus* _signalBus = nullptr;
    IMonsterBattleContext* _battleContext = nullptr;
    IMonsterUi* _uiManager = nullptr;
    const Storages::LocalizationConfigStorage* _localization = nullptr;
    // Holds a callback that captures this, so it is reset on both Release and destruction.
    Engine::ScopedSubscription _playerTurnEndedSubscription;
};

} // namespace Cindervault::GameLogic
