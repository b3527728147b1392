/*
 * Common ground for ultimate kinds: subclasses say which hero class they serve and when to call
 * AddUltimateProgress, while the base keeps the config, the services and the last mini-game drawn.
 * An override of Inject or Setup should call the base version, which fills these fields.
 */
#pragma once

#include "game/data/PlayerUltimatesConfigStorage.h"
#include "game/foundation/GlobalEnums.h"

namespace Engine
{
class Container;
class SignalBus;
} // namespace Engine

namespace Cindervault::GameLogic::Player
{

class IOnboardingProgress;
class IUltimateUi;
class PlayerUltimateManager;

// A kind of ultimate: what charges it and which mini-game it opens.
class PlayerUltimateBase
{
public:
    virtual ~PlayerUltimateBase() = default;

    virtual void Inject(Engine::Container& container);

    virtual bool IsValid(GlobalEnums::PlayerClassType playerClass) const = 0;
    virtual void Setup(GlobalEnums::PlayerClassType playerClass);
    virtual void StartUltimate();
    // Undoes what a subclass's Setup has started, such as a signal subscription.
    virtual void Reset() = 0;

    GlobalEnums::PlayerClassType CurrentUltimateClass() const { return _currentUltimateClass; }

protected:
    void AddUltimateProgress();

    const Storages::Datas::PlayerUltimateConfigData* _ultimateConfig = nullptr;
    // The last mini-game drawn, not the class given to Setup; Any until the first start, so
    // nothing is excluded then.
    GlobalEnums::PlayerClassType _currentUltimateClass = GlobalEnums::PlayerClassType::Any;
    PlayerUltimateManager* UltimateManager = nullptr;
    IUltimateUi* UIManager = nullptr;
    Engine::SignalBus* SignalBus = nullptr;
    Storages::PlayerUltimatesConfigStorage _ownUltimatesConfigStorage;
    // Points at the own storage until Inject swaps in the container's.
    const Storages::PlayerUltimatesConfigStorage* _ultimatesConfigStorage = &_ownUltimatesConfigStorage;
    IOnboardingProgress* _tutorialManager = nullptr;
};

} // namespace Cindervault::GameLogic::Player
