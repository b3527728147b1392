#pragma once

#include "game/tutorial/ITutorial.h"
#include "game/tutorial/scripts/TutorialScriptKit.h"

#include <string_view>

namespace Engine
{
class Prefs;
}

namespace Cindervault::Storages::Datas
{
struct DialogueReplyData;
}

namespace Cindervault::Tutorial
{

class TutorialObjectBlocker;

// Room 3 of the tutorial dungeon: the boss is talked about, turned up, and asks how the fight shall go.
// The reply's key is stored for the branch conditions ("tutorial_short" or "tutorial_long"); the boss is made
// to attack next and the fight's panels come up. The card file is written at the start, with the state the
// second battle left, and not again here.
class BossMeetTutorial final : public ITutorial
{
public:
    static constexpr std::string_view Name = "BossMeetTutorial";
    static constexpr int IntroDialogue = 7;
    static constexpr int BranchDialogue = 8;

    void Inject(Engine::Container& container);
    void Configure() override;
    TutorialSteps GetSteps() override;

    // The branch dialogue's replies: an action-key reply is stored and closes the dialogue; any other
    // leaves the dialogue on its replies.
    void OnBossDialogueReply(const Storages::Datas::DialogueReplyData* reply) const;

private:
    TutorialScriptKit _kit;
    Engine::Prefs* _prefs = nullptr;
    TutorialObjectBlocker* _blocker = nullptr;
};

} // namespace Cindervault::Tutorial
