#pragma once

#include "game/player/quests/QuestBase.h"

#include <vector>

namespace Cindervault::GameLogic::Player
{

// Any passed room counts when the row names no rooms; otherwise only the named ones.
class PassRoomsQuest final : public QuestBase
{
public:
    void Initialize(const Storages::Datas::QuestConfigData& questData, CompleteAction onQuestComplete,
                    UpdateAction onQuestUpdate) override;
    void Activate() override;

private:
    std::vector<int> _targetRoomsId;
};

} // namespace Cindervault::GameLogic::Player
