/*
 * Scans the records in order and copies out the first match's class name, ignoring later
 * duplicates.
 */
#include "game/tutorial/TutorialDataContainer.h"

namespace Cindervault::Tutorial
{

std::optional<std::string> TutorialDataContainer::GetTutorialType(TutorialType type) const
{
    for (const auto& record : _tutorialData)
        if (record.Type == type)
            return record.ClassName;
    return std::nullopt;
}

} // namespace Cindervault::Tutorial
