/*
 * Counts monster deaths towards a needed amount. Initialize takes the chains and the amount from
 * the quest row and may fill the progress at once from the stored rooms; Activate then adds one
 * for each death signal whose monster is dead and of a wanted chain.
 */
#include "game/player/quests/KillMonsterQuest.h"

#include "engine/di/Container.h"
#include "engine/storage/Prefs.h"
#include "game/data/CardsConfigStorage.h"
#include "game/data/LevelRoomsConfigStorage.h"
#include "game/foundation/PlayerPrefsExtensions.h"
#include "game/foundation/PrefsNames.h"
#include "game/foundation/signals/BattleSignals.h"
#include "game/player/quests/IQuestCardReader.h"

#include <algorithm>

namespace Cindervault::GameLogic::Player
{

void KillMonsterQuest::Initialize(const Storages::Datas::QuestConfigData& questData,
                                  CompleteAction onQuestComplete, UpdateAction onQuestUpdate)
{
    // The base call resets the progress to 0, so it has to come before the preset below.
    QuestBase::Initialize(questData, std::move(onQuestComplete), std::move(onQuestUpdate));
    const auto* details = dynamic_cast<const Storages::Datas::KillMonsterDetails*>(questData.details.get());
    if (!details)
        return;
    // The needed amount must be set before PresetProgress, which clamps to it.
    _targetChainIds = details->monster_chain_id;
    SetNeededProgress(details->monster_amount);

    // A level already cleared has no monster left to kill, so the quest counts as done there.
    auto& prefs = _container->Resolve<Engine::Prefs>();
    auto& levels = _container->Resolve<Storages::LevelRoomsConfigStorage>();
    const int level = prefs.GetInt(Utils::PrefsNames::CurrentDungeonLevel, 0);
    if (level <= 0)
        return;
    const auto passed =
        Utils::PlayerPrefsExtensions::LoadIntListPlayerPrefs(prefs, Utils::PrefsNames::PassedRoomsList);
    const auto rooms = levels.GetLevelRooms(level);
    // With 5 rooms in the level and 5 passed, the preset equals the goal and the manager completes
    // the quest without waiting for a kill; with 4 passed it starts at 0. An empty room list gives
    // no preset.
    if (!rooms.empty() && passed.size() >= rooms.size())
        PresetProgress(NeededProgress());
}

void KillMonsterQuest::Activate()
{
    Listen<GameEvents::MonsterDeathSignal>(
        [this](const GameEvents::MonsterDeathSignal& signal)
        {
            // Optional until the battle's cards join the scene: no card, no progress.
            auto* reader = _container->TryResolve<IQuestCardReader>();
            const auto monster = reader ? reader->GetMonster(signal.Monster) : std::nullopt;
            if (!monster || monster->IsAlive)
                return;
            const auto* row = _container->Resolve<Storages::CardsConfigStorage>().GetCardConfigById(
                GlobalEnums::CardType::Monster, monster->CardId);
            if (!row)
                return;
            // With chains {2, 5} a monster of chain 5 adds one and a monster of chain 3 adds
            // nothing.
            if (_targetChainIds.empty() ||
                std::ranges::find(_targetChainIds, row->chain_id) != _targetChainIds.end())
                AddProgress(1, true);
        });
}

} // namespace Cindervault::GameLogic::Player
