#pragma once

#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/signals/ScopedSubscription.h"
#include "game/battle/IUltimateTable.h"
#include "game/foundation/GlobalEnums.h"

#include <memory>
#include <vector>

namespace Engine
{
class Container;
class SignalBus;
} // namespace Engine

namespace Cindervault::GameLogic::Player
{

class IUltimateUi;
class PlayerUltimateBase;

// The hero's ultimate charge, 0 to 1. Not saved: every start of the game begins empty.
class PlayerUltimateManager : public Engine::IInitializable, public Engine::IDisposable
{
public:
    PlayerUltimateManager();
    ~PlayerUltimateManager() override;

    void Inject(Engine::Container& container);

    void Initialize() override;
    void Dispose() override;

    void Setup();
    void UpdateUltimateProgress(float updateValue);
    // Asks the handler for its mini-game; the charge stays until the window really opens.
    void StartUltimate(bool isForce);
    // The ultimate window opened: the charge is used up (and the panel hears it).
    void SpendCharge();
    void EndUltimate() {}
    void TryShowUltimatePanel();
    void SetupUltimateHandler(GlobalEnums::PlayerClassType playerClassType);

    bool CanStartUltimate() const;
    // A monster or boss lies on the table and still lives.
    bool IsMonsterInBattle() const;
    float CurUltimateProgress() const { return _curUltimateProgress; }
    TableCardKind CurrentTableCardKind() const;
    PlayerUltimateBase* CurrentUltimateHandler() const { return _curUltimateHandler; }

private:
    std::vector<std::unique_ptr<PlayerUltimateBase>> _ultimateHandlers;
    PlayerUltimateBase* _curUltimateHandler = nullptr;
    float _curUltimateProgress = 0;
    IUltimateTable* _dropZoneTable = nullptr;

    Engine::Container* _instantiator = nullptr;
    Engine::SignalBus* _signalBus = nullptr;
    IUltimateUi* _uiManager = nullptr;
    Engine::ScopedSubscription _levelLoadedSubscription;
};

} // namespace Cindervault::GameLogic::Player
