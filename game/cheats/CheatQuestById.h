#pragma once

#include "game/cheats/CheatCommand.h"

#include <string>

namespace Cindervault::GameLogic::Player
{
class QuestManager;
}

namespace Cindervault::Cheats
{

// A field for a quest id and a button that hands the id to the quest manager; the menu closes after it.
class CheatQuestById : public CheatCommand
{
public:
    void Inject(Engine::Container& container) override;
    void AddCheat(CheatManager& cheatManager) override;

    // False, with nothing changed, for text that is no integer.
    bool Apply(const std::string& questId);

protected:
    using Action = void (GameLogic::Player::QuestManager::*)(int);
    CheatQuestById(Action action, const char* label) : _action(action), _label(label) {}

private:
    Action _action;
    const char* _label;
    GameLogic::Player::QuestManager* _questManager = nullptr;
};

// The quest becomes the active one, whatever was active.
class CheatStartQuest final : public CheatQuestById
{
public:
    static constexpr const char* Name = "CheatStartQuest";
    CheatStartQuest();
};

// The quest counts as completed (an active quest stays as it is).
class CheatCompleteQuest final : public CheatQuestById
{
public:
    static constexpr const char* Name = "CheatCompleteQuest";
    CheatCompleteQuest();
};

} // namespace Cindervault::Cheats
