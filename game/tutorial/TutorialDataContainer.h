#pragma once

#include "game/tutorial/TutorialSettings.h"

#include <optional>
#include <string>
#include <vector>

namespace Cindervault::Tutorial
{

// Which class plays each tutorial type, as the tutorial data says.
class TutorialDataContainer
{
public:
    TutorialDataContainer() = default;
    explicit TutorialDataContainer(std::vector<TutorialSettings::TutorialRecord> tutorialData)
        : _tutorialData(std::move(tutorialData))
    {
    }

    // The class of the first record of the type; none when the data has no record of it.
    std::optional<std::string> GetTutorialType(TutorialType type) const;
    const std::vector<TutorialSettings::TutorialRecord>& Records() const { return _tutorialData; }

private:
    std::vector<TutorialSettings::TutorialRecord> _tutorialData;
};

} // namespace Cindervault::Tutorial
