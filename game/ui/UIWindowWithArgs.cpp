#include "game/ui/UIWindowWithArgs.h"

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

#include <string>

namespace Cindervault::UI
{

void LogWrongArgs(const UIWindow& window, const IUIWindowArgs* args)
{
    // The class's own name, without its namespaces: the name the window is known by in the logs.
    std::string name = Engine::DemangledName(typeid(window));
    if (const auto colon = name.rfind("::"); colon != std::string::npos)
        name.erase(0, colon + 2);
    Engine::Log::Error("[{}] Wrong args! {}", name, args ? Engine::DemangledName(typeid(*args)) : "null");
}

} // namespace Cindervault::UI
