#pragma once

#include "game/player/save/TutorialType.h"
#include "game/tutorial/HeroReset.h"
#include "game/tutorial/steps/TutorialStep.h"

#include <string_view>

namespace Engine
{
class Container;
}

namespace Cindervault::Dungeon
{
class RoomsManager;
}

namespace Cindervault::Utils::Modules
{
class AudioModule;
}

namespace Cindervault::Tutorial
{

class TutorialScriptKit;

// How both boss branches end the tutorial dungeon: the boss strikes the hero down (-25M health, an
// explosion, dialogue 52), the fight's panels go and the room darkens; then the borrowed veteran becomes a
// fresh level-1 hero, the boss card leaves the table, the hero goes down to the next level and both branches
// are recorded complete with the boss's reply keys cleared.
class BossStrikeDown
{
public:
    static constexpr int StrikeDialogue = 52;
    static constexpr const char* StrikeDamage = "25M";
    static constexpr const char* StrikeDefence = "11M";

    void Inject(Engine::Container& container);

    // The five rows S1 to S5 (S5 runs the exit) of the branch played. The long branch shows the boss's
    // attack first.
    TutorialSteps Steps(const TutorialScriptKit& kit, TutorialType played, bool withAttackAnimation) const;

private:
    void Strike(const TutorialScriptKit& kit, bool withAttackAnimation) const;
    void Exit(const TutorialScriptKit& kit, TutorialType played) const;

    HeroReset _heroReset;
    Dungeon::RoomsManager* _roomsManager = nullptr;
    Utils::Modules::AudioModule* _audio = nullptr;
};

} // namespace Cindervault::Tutorial
