#pragma once

#include <memory>
#include <span>
#include <string_view>

namespace Engine
{
class Container;
}

namespace Cindervault::Tutorial
{

class ITutorial;

// The scripted tutorials by class name, each made through the container with its dependencies filled.
class TutorialScriptsCatalogue
{
public:
    struct Row
    {
        std::string_view ClassName;
        std::shared_ptr<ITutorial> (*Make)(Engine::Container& container);
    };

    static std::span<const Row> Rows();
    static const Row* Find(std::string_view className);
};

} // namespace Cindervault::Tutorial
