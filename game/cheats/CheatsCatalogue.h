#pragma once

#include <memory>
#include <span>
#include <string_view>

namespace Engine
{
class Container;
}

namespace Cindervault::Cheats
{

class ICheat;

// The cheat commands by class name, each made through the container with its services filled.
class CheatsCatalogue
{
public:
    struct Row
    {
        std::string_view ClassName;
        std::unique_ptr<ICheat> (*Make)(Engine::Container& container);
    };

    static std::span<const Row> Rows();
};

} // namespace Cindervault::Cheats
