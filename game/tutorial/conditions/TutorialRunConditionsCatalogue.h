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

class TutorialRunConditionBase;

// The run conditions by class name, made through the container. The controller makes the first nine, in
// this order; the test condition is made only by hand.
class TutorialRunConditionsCatalogue
{
public:
    struct Row
    {
        std::string_view ClassName;
        std::unique_ptr<TutorialRunConditionBase> (*Make)(Engine::Container& container);
    };

    static std::span<const Row> ControllerRows();
    static const Row* Find(std::string_view className);
};

} // namespace Cindervault::Tutorial
