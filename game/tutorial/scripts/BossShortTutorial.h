#pragma once

#include "game/tutorial/ITutorial.h"
#include "game/tutorial/scripts/BossStrikeDown.h"
#include "game/tutorial/scripts/TutorialScriptKit.h"

#include <string_view>

namespace Cindervault::Tutorial
{

// The boss meeting's short answer: one more word from the boss, then the strike-down and the way out of the
// tutorial dungeon.
class BossShortTutorial final : public ITutorial
{
public:
    static constexpr std::string_view Name = "BossShortTutorial";
    static constexpr int FarewellDialogue = 13;

    void Inject(Engine::Container& container);
    void Configure() override {}
    TutorialSteps GetSteps() override;

private:
    TutorialScriptKit _kit;
    BossStrikeDown _strikeDown;
};

} // namespace Cindervault::Tutorial
