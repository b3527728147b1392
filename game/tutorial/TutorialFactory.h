#pragma once

#include "game/player/save/TutorialType.h"

#include <memory>
#include <string>

namespace Engine
{
class Container;
}

namespace Cindervault::Tutorial
{

class ITutorial;
class TutorialDataContainer;

// Makes a fresh scripted tutorial of a type, through the container, by the class the data names.
class TutorialFactory
{
public:
    TutorialFactory(Engine::Container& diContainer, const TutorialDataContainer& tutorialConfig)
        : _diContainer(diContainer), _tutorialConfig(tutorialConfig)
    {
    }

    struct Made
    {
        std::shared_ptr<ITutorial> Tutorial;
        std::string ClassName;
    };
    // Throws naming the type when the data has no record of it, or the class when no script is registered.
    Made GetTutorial(TutorialType type) const;

private:
    Engine::Container& _diContainer;
    const TutorialDataContainer& _tutorialConfig;
};

} // namespace Cindervault::Tutorial
