/*
 * Turns level changes into quest progress, measured against a target level or, for -1, against a
 * single level-up.
 */
#include "game/player/quests/LevelUpQuest.h"

#include "engine/di/Container.h"
#include "game/foundation/signals/PlayerSignals.h"
#include "game/player/profile/PlayerProfile.h"

namespace Cindervault::GameLogic::Player
{

void LevelUpQuest::Initialize(const Storages::Datas::QuestConfigData& questData,
                              CompleteAction onQuestComplete, UpdateAction onQuestUpdate)
{
    QuestBase::Initialize(questData, std::move(onQuestComplete), std::move(onQuestUpdate));
    const auto* details = dynamic_cast<const Storages::Datas::LevelUpDetails*>(questData.details.get());
    if (!details)
        return;
    _targetLevel = details->player_level;
    // -1 asks for any one level-up from wherever the hero stands.
    SetNeededProgress(_targetLevel == -1 ? 1 : _targetLevel);
    // For target 5 and a hero at level 3 the quest starts at 3 of 5, and two level changes finish
    // it. For -1 there is no preset, so the next change gives 1 of 1.
    if (_targetLevel != -1)
        if (auto& profile = _container->Resolve<PlayerProfile>(); profile.GetProfileSaveData())
            PresetProgress(profile.Level());
}

void LevelUpQuest::Activate()
{
    Listen<GameEvents::PlayerLevelChangedSignal>([this] { AddProgress(1, true); });
}

} // namespace Cindervault::GameLogic::Player
