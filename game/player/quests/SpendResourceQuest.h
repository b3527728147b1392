#pragma once

#include "game/foundation/GlobalEnums.h"
#include "game/player/quests/QuestBase.h"

#include <string>

namespace Cindervault::GameLogic::Player
{

// Progress is counted in tenths of a percent of the amount to spend, each spending rounded up.
class SpendResourceQuest final : public QuestBase
{
public:
    static constexpr int FullProgress = 1000;

    void Initialize(const Storages::Datas::QuestConfigData& questData, CompleteAction onQuestComplete,
                    UpdateAction onQuestUpdate) override;
    void Activate() override;

    static int SpendingProgress(const std::string& targetAmount, const std::string& changeAmount);

private:
    GlobalEnums::ResourceType _targetResource = GlobalEnums::ResourceType::None;
    std::string _targetAmount = "0";
};

} // namespace Cindervault::GameLogic::Player
