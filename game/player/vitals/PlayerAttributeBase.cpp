#include "game/player/vitals/PlayerAttributeBase.h"

#include "engine/async/Awaiters.h"
#include "engine/di/Container.h"
#include "engine/signals/SignalBus.h"
#include "game/foundation/BalanceConverterExtensions.h"
#include "game/foundation/signals/PlayerSignals.h"
#include "game/player/profile/PlayerProfile.h"
#include "game/player/saveload/SaveLoadManager.h"

#include <cmath>

namespace Cindervault::GameLogic::Player
{

using Utils::BalanceConverterExtensions;

PlayerAttributeBase::~PlayerAttributeBase()
{
    *_isAlive = false;
}

void PlayerAttributeBase::Inject(Engine::Container& container)
{
    _playerProfile = &container.Resolve<PlayerProfile>();
    _saveLoadManager = &container.Resolve<SaveLoadLogic::SaveLoadManager>();
    _signalBus = &container.Resolve<Engine::SignalBus>();
}

void PlayerAttributeBase::InitializeBase(PlayerAttributeManager& attributeManager)
{
    _attributeManager = &attributeManager;
    // The stored value is kept even above a maximum that has since fallen: the next change clamps it.
    _attributeValue =
        _playerProfile->GetProfileSaveData()->GetAttributeSave(_attributeType, _attributeMaxValue);
    SaveAttribute();
    _maxChangedSubscription = _signalBus->SubscribeScoped<GameEvents::MaxAttributeChangedSignal>(
        [this](const GameEvents::MaxAttributeChangedSignal& signal) { OnMaxAttributeChanged(signal); });
}

int PlayerAttributeBase::RestoreTimeLeft() const
{
    // A hair above a whole second is that second, not the next one.
    return static_cast<int>(std::ceil(_restoreTimeLeft - 1e-4f));
}

float PlayerAttributeBase::GetProgressValue() const
{
    std::string maxPrefix;
    double current = 0;
    double max = 0;
    BalanceConverterExtensions::GetValueToMaxValueRelation(_attributeValue, _attributeMaxValue, maxPrefix,
                                                           current, max);
    // A maximum of nothing (a damaged level row) counts as full rather than dividing by zero.
    if (max <= 0)
        return 1.0f;
    return static_cast<float>(current / max);
}

void PlayerAttributeBase::ChangeAttribute(const std::string& value)
{
    std::string maxPrefix;
    double current = 0;
    double max = 0;
    BalanceConverterExtensions::GetValueToMaxValueRelation(_attributeValue, _attributeMaxValue, maxPrefix,
                                                           current, max);
    const double change = BalanceConverterExtensions::GetNumberToPrefix(value, maxPrefix);
    const double sum = current + change;
    if (sum > max)
        _attributeValue = _attributeMaxValue;
    else
        _attributeValue = BalanceConverterExtensions::CheckPrefix(
            BalanceConverterExtensions::FormatNumber(sum) + maxPrefix);
    FireAttributeChanged();
    SaveAttribute();
}

bool PlayerAttributeBase::IsEnoughAttribute(const std::string& value) const
{
    const std::string current = BalanceConverterExtensions::RoundNumberWithPrefix(_attributeValue, "0.##");
    std::string asked = value;
    std::erase(asked, '-');
    const double askedInUnit = BalanceConverterExtensions::GetNumberToPrefix(
        asked, BalanceConverterExtensions::GetNumberPrefix(current));
    return BalanceConverterExtensions::GetNumberValue(current) >= askedInUnit;
}

Engine::Task<void> PlayerAttributeBase::RestoreAttribute(float timeToFullRestore,
                                                         Engine::CancellationToken cancellationToken)
{
    const std::shared_ptr<bool> isAlive = _isAlive;
    const float progress = GetProgressValue();
    const float target = (1.0f - progress) * timeToFullRestore;
    if (!(target > 0))
        co_return;

    std::string maxPrefix;
    double current = 0;
    double max = 0;
    BalanceConverterExtensions::GetValueToMaxValueRelation(_attributeValue, _attributeMaxValue, maxPrefix,
                                                           current, max);
    const double stepAmount = (max - current) / target * AttributeRestoreStep;
    const std::string stepText = BalanceConverterExtensions::FormatNumber(stepAmount) + maxPrefix;
    _restoreTimeLeft = target;
    // Counted in whole steps so that float drift cannot add or drop a step at the end.
    const int steps = static_cast<int>(std::ceil(target / AttributeRestoreStep - 1e-4f));
    // The last step adds what the earlier ones left of the lack, so that float rounding of the time can
    // never leave the vital a hair short of full.
    const double lastAmount = std::max(stepAmount, (max - current) - stepAmount * (steps - 1));
    const std::string lastText = BalanceConverterExtensions::FormatNumber(lastAmount) + maxPrefix;
    for (int step = 0; step < steps; ++step)
    {
        co_await Engine::Delay(AttributeRestoreStep, cancellationToken);
        if (!*isAlive)
            co_return;
        // From the step count rather than by repeated subtraction, whose float drift would leave the
        // countdown a second behind (4 shown with 3 s to go) and 1 s left once the restore is over.
        _restoreTimeLeft =
            static_cast<float>(std::max(0.0, target - static_cast<double>(step + 1) * AttributeRestoreStep));
        ChangeAttribute(step + 1 < steps ? stepText : lastText);
    }
}

std::string PlayerAttributeBase::WithoutFloatNoise(const std::string& amount)
{
    const double value = BalanceConverterExtensions::GetNumberValue(amount);
    const double kept = std::round(value * 1e4) / 1e4;
    return BalanceConverterExtensions::FormatNumber(kept) +
           BalanceConverterExtensions::GetNumberPrefix(amount);
}

void PlayerAttributeBase::SaveAttribute()
{
    _playerProfile->GetProfileSaveData()->ChangeAttributeSave(_attributeType, _attributeValue);
    _saveLoadManager->SavePlayer(false);
}

void PlayerAttributeBase::ApplyNewMaxValue(std::string maxValue)
{
    _attributeMaxValue = std::move(maxValue);
    if (GetProgressValue() >= 1.0f)
    {
        _attributeValue = _attributeMaxValue;
        FireAttributeChanged();
        SaveAttribute();
    }
}

void PlayerAttributeBase::FireAttributeChanged()
{
    _signalBus->Fire(GameEvents::AttributeChangedSignal(_attributeType));
}

} // namespace Cindervault::GameLogic::Player
