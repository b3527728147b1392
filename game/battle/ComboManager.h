#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/signals/SubscriptionSet.h"
#include "game/battle/ComboTextSettings.h"
#include "game/data/ComboConfigStorage.h"

#include <memory>
#include <optional>
#include <vector>

namespace Engine
{
class CancellationSource;
class Container;
class SignalBus;
} // namespace Engine

namespace Cindervault::GameLogic::Battle
{

class IComboPanelHost;

// Consecutive hits on a monster: each raises the count, restarts a short countdown and may climb one tier of
// the "Combo" table; the countdown running out, any window opening or the monster's death ends the combo.
class ComboManager : public Engine::Component
{
public:
    static constexpr float DefaultComboValue = 1.0f;
    static constexpr float DefaultResetComboTime = 1.0f;
    static constexpr float ResetComboTimeStep = 0.05f;
    static constexpr int ShowUiComboValue = 2;

    explicit ComboManager(std::vector<ComboTextSettings> comboTextSettingsList = {});
    ~ComboManager() override;

    void Inject(Engine::Container& container) override;

    void Initialize();
    void ChangeCombo();
    void ResetCombo();
    void OnFinishBattle();
    void Reload();
    std::optional<ComboTextSettings> GetCurrentComboTextSettings(GlobalEnums::ComboType comboType) const;

    int CurComboCount() const { return _curComboCount; }
    float CurComboValue() const { return _curComboValue; }
    float CurResetComboTime() const { return _curResetComboTime; }
    GlobalEnums::ComboType CurComboType() const;
    bool IsCountdownRunning() const { return _countdown != nullptr; }

protected:
    void OnDestroy() override;

private:
    void TryUpdateComboConfigs();
    void RestartCountdown();
    void StopCountdown();
    Engine::Task<void> RunCountdown(std::shared_ptr<Engine::CancellationSource> source);
    static Engine::Task<void> HidePanelThenForget(IComboPanelHost& panel, std::weak_ptr<bool> isUiShowed);
    void OnWindowOrMonsterGone();

    std::vector<ComboTextSettings> _comboTextSettingsList;
    int _curComboCount = 0;
    float _curComboValue = DefaultComboValue;
    float _curResetComboTime = DefaultResetComboTime;
    // Shared with a panel-hide flow still running, so that flow cannot outlive the flag it clears.
    std::shared_ptr<bool> _isUiShowed = std::make_shared<bool>(false);
    std::shared_ptr<Engine::CancellationSource> _countdown;
    const Storages::Datas::ComboConfigData* _curComboConfig = nullptr;
    const Storages::Datas::ComboConfigData* _nextComboConfig = nullptr;

    Storages::ComboConfigStorage _ownComboStorage;
    const Storages::ComboConfigStorage* _comboStorage = &_ownComboStorage;
    Engine::SignalBus* _signalBus = nullptr;
    IComboPanelHost* _uiManager = nullptr;
    // Last, so it is released first: no handler runs on a half-destroyed manager.
    Engine::SubscriptionSet _subscriptions;
};

} // namespace Cindervault::GameLogic::Battle
