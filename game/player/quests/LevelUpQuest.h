#pragma once

#include "game/player/quests/QuestBase.h"

namespace Cindervault::GameLogic::Player
{

// Progress is the hero's level, so a quest started at level 3 of 5 begins at 3.
class LevelUpQuest final : public QuestBase
{
public:
    void Initialize(const Storages::Datas::QuestConfigData& questData, CompleteAction onQuestComplete,
                    UpdateAction onQuestUpdate) override;
    void Activate() override;

private:
    int _targetLevel = 0;
};

} // namespace Cindervault::GameLogic::Player
