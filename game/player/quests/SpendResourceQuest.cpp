/*
 * Turns spendings of one resource into quest progress. Initialize takes the resource and the
 * amount from the config, Activate listens for changes of resources, and SpendingProgress converts
 * a matching loss into a share of the target. Initialize has to come first, since the defaults
 * name no real resource and a target of "0".
 */
#include "game/player/quests/SpendResourceQuest.h"

#include "game/foundation/BalanceConverterExtensions.h"
#include "game/foundation/signals/PlayerSignals.h"

#include <cmath>
#include <limits>

namespace Cindervault::GameLogic::Player
{

void SpendResourceQuest::Initialize(const Storages::Datas::QuestConfigData& questData,
                                    CompleteAction onQuestComplete, UpdateAction onQuestUpdate)
{
    QuestBase::Initialize(questData, std::move(onQuestComplete), std::move(onQuestUpdate));
    SetNeededProgress(FullProgress);
    if (const auto* details =
            dynamic_cast<const Storages::Datas::SpendResourceDetails*>(questData.details.get()))
    {
        _targetResource = details->resource_type;
        _targetAmount = details->spend_amount;
    }
}

int SpendResourceQuest::SpendingProgress(const std::string& targetAmount, const std::string& changeAmount)
{
    const double percent = Utils::BalanceConverterExtensions::GetPercentOf(targetAmount, changeAmount);
    // The negated test also sends NaN to 0, as any comparison with NaN is false; the second test
    // catches negative infinity.
    if (!(percent < 0) || !std::isfinite(percent))
        return 0;
    // Rounded to a millionth first: 7 of 1K comes out as -0.70000000000000007 percent, which must count 7,
    // not 8.
    const double tenths = std::round(10.0 * percent * 1e6) / 1e6;
    // The change is negative, so flooring rounds away from zero: -0.25 percent gives -2.5 tenths,
    // then -3, and so a progress of 3.
    const double progress = -std::floor(tenths);
    // Clamped because casting a double beyond the int range is undefined.
    return progress >= std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                                       : static_cast<int>(progress);
}

void SpendResourceQuest::Activate()
{
    Listen<GameEvents::ResourceChangedSignal>(
        [this](const GameEvents::ResourceChangedSignal& signal)
        {
            if (signal.Resource != _targetResource ||
                !Utils::BalanceConverterExtensions::IsNegative(signal.Amount))
                return;
            const int progress = SpendingProgress(_targetAmount, signal.Amount);
            if (progress > 0)
                AddProgress(progress, true);
        });
}

} // namespace Cindervault::GameLogic::Player
