/*
 * Passes a typed quest id to a QuestManager method. Each subclass picks that method by giving the
 * constructor a member pointer, and the button's callback sends the field's text to Apply, which
 * parses it and makes the call.
 */
#include "game/cheats/CheatQuestById.h"

#include "engine/di/Container.h"
#include "game/cheats/CheatButtonInputField.h"
#include "game/player/quests/QuestManager.h"

namespace Cindervault::Cheats
{

using GameLogic::Player::QuestManager;

CheatStartQuest::CheatStartQuest() : CheatQuestById(&QuestManager::ForceStartQuest, "Start Quest") {}

CheatCompleteQuest::CheatCompleteQuest() : CheatQuestById(&QuestManager::ForceCompleteQuest, "Complete Quest")
{
}

void CheatQuestById::Inject(Engine::Container& container)
{
    _questManager = container.TryResolve<QuestManager>();
}

void CheatQuestById::AddCheat(CheatManager& cheatManager)
{
    AddView<CheatButtonInputField>(cheatManager, _label, true,
                                   [this](CheatButtonInputField& view) { Apply(view.InputText()); });
}

bool CheatQuestById::Apply(const std::string& questId)
{
    const auto id = ParseInt(questId);
    // Without a quest manager the result is false too. True means the call was made, not that a
    // quest with this id exists.
    if (!_questManager || !id)
        return false;
    (_questManager->*_action)(*id);
    return true;
}

} // namespace Cindervault::Cheats
