#pragma once

#include "game/player/quests/QuestBase.h"

#include <vector>

namespace Cindervault::GameLogic::Player
{

// Counts monsters killed, of the named chains or of any chain when none is named; a monster left alive by
// running away does not count.
class KillMonsterQuest final : public QuestBase
{
public:
    void Initialize(const Storages::Datas::QuestConfigData& questData, CompleteAction onQuestComplete,
                    UpdateAction onQuestUpdate) override;
    void Activate() override;

private:
    std::vector<int> _targetChainIds;
};

} // namespace Cindervault::GameLogic::Player
