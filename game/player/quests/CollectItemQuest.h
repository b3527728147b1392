#pragma once

#include "game/foundation/GlobalEnums.h"
#include "game/player/quests/QuestBase.h"

#include <vector>

namespace Cindervault::GameLogic::Player
{

// Counts cards of one kind and chain taken from the loot or bought from a merchant into a target zone.
class CollectItemQuest final : public QuestBase
{
public:
    void Initialize(const Storages::Datas::QuestConfigData& questData, CompleteAction onQuestComplete,
                    UpdateAction onQuestUpdate) override;
    void Activate() override;

private:
    GlobalEnums::CardType _targetType = GlobalEnums::CardType::None;
    std::vector<GlobalEnums::DropZoneType> _targetDropZones;
    std::vector<int> _targetChainIds;
};

} // namespace Cindervault::GameLogic::Player
