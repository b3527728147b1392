#pragma once

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/signals/ScopedSubscription.h"
#include "game/foundation/GlobalEnums.h"

#include <memory>
#include <string>
#include <utility>

namespace Engine
{
class Container;
class SignalBus;
} // namespace Engine

namespace Cindervault::SaveLoadLogic
{
class SaveLoadManager;
}

namespace Cindervault::GameEvents
{
class MaxAttributeChangedSignal;
}

namespace Cindervault::GameLogic::Player
{

class PlayerAttributeManager;
class PlayerProfile;

// One vital: a current value that is never negative and never above its maximum, both large-number strings.
// The maximum is derived by the profile and never saved; the current value lives in the profile record.
class PlayerAttributeBase
{
public:
    static constexpr float AttributeRestoreStep = 0.1f;

    PlayerAttributeBase() = default;
    virtual ~PlayerAttributeBase();
    PlayerAttributeBase(const PlayerAttributeBase&) = delete;
    PlayerAttributeBase& operator=(const PlayerAttributeBase&) = delete;

    void Inject(Engine::Container& container);

    virtual void Initialize(PlayerAttributeManager& attributeManager) = 0;
    virtual void ChangeAttribute(const std::string& value);
    virtual void OnMaxAttributeChanged(const GameEvents::MaxAttributeChangedSignal& signal) = 0;

    GlobalEnums::PlayerAttributeType AttributeType() const { return _attributeType; }
    PlayerAttributeManager* AttributeManager() const { return _attributeManager; }
    const std::string& AttributeValue() const { return _attributeValue; }
    const std::string& AttributeMaxValue() const { return _attributeMaxValue; }
    int RestoreTimeLeft() const;

    float GetProgressValue() const;
    std::pair<std::string, std::string> GetCurMax() const { return {_attributeValue, _attributeMaxValue}; }
    bool IsEnoughAttribute(const std::string& value) const;
    // Each step is an ordinary change; the rate is fixed at the start, so other changes meanwhile only
    // shift where the restore ends, and the clamp keeps it at the maximum.
    Engine::Task<void> RestoreAttribute(float timeToFullRestore, Engine::CancellationToken cancellationToken);
    void SaveAttribute();

    // Amounts worked out in single precision carry noise ("30.000001") that rounding up would turn into a
    // whole extra point; a few decimals are kept and the rest dropped before any rounding.
    static std::string WithoutFloatNoise(const std::string& amount);

protected:
    // The kind's Initialize sets the type and the maximum, then calls this.
    void InitializeBase(PlayerAttributeManager& attributeManager);
    void SetMaxValue(std::string maxValue) { _attributeMaxValue = std::move(maxValue); }
    // A lowered maximum cuts the value down to it; a raised one leaves the value where it was.
    void ApplyNewMaxValue(std::string maxValue);
    void SetAttributeValue(std::string value) { _attributeValue = std::move(value); }
    void FireAttributeChanged();

    GlobalEnums::PlayerAttributeType _attributeType = GlobalEnums::PlayerAttributeType::None;
    PlayerProfile* _playerProfile = nullptr;
    SaveLoadLogic::SaveLoadManager* _saveLoadManager = nullptr;
    Engine::SignalBus* _signalBus = nullptr;

private:
    PlayerAttributeManager* _attributeManager = nullptr;
    std::string _attributeValue = "0";
    std::string _attributeMaxValue = "0";
    float _restoreTimeLeft = 0;
    Engine::ScopedSubscription _maxChangedSubscription;
    // A restore flow outlives nothing: it stops at its next step once the vital is gone.
    std::shared_ptr<bool> _isAlive = std::make_shared<bool>(true);
};

} // namespace Cindervault::GameLogic::Player
