/*
 * Selects the tutorial types offered by the stage commands, filtering the enum's values through
 * CheatCommand::ValuesOf. The three lists drop different types, so an index taken from one must
 * not be used with another.
 */
#include "game/cheats/CheatTutorialStages.h"

#include "game/cheats/CheatCommand.h"

namespace Cindervault::Cheats
{

using Tutorial::TutorialType;

std::vector<TutorialType> CheatTutorialStages::All()
{
    return CheatCommand::ValuesOf<TutorialType>(
        [](TutorialType type) { return type != TutorialType::Undefined && type != TutorialType::Test; });
}

std::vector<TutorialType> CheatTutorialStages::Startable()
{
    // The first death tutorial stays in this list, unlike in Completable.
    return CheatCommand::ValuesOf<TutorialType>(
        [](TutorialType type)
        {
            return type != TutorialType::Undefined && type != TutorialType::Test &&
                   type != TutorialType::BossShortTutorial && type != TutorialType::BossLongTutorial;
        });
}

std::vector<TutorialType> CheatTutorialStages::Completable()
{
    // Both boss tutorials stay in this list, unlike in Startable.
    return CheatCommand::ValuesOf<TutorialType>(
        [](TutorialType type)
        {
            return type != TutorialType::Undefined && type != TutorialType::Test &&
                   type != TutorialType::FirstDeathTutorial;
        });
}

} // namespace Cindervault::Cheats
