#pragma once

#include "game/dungeon/LoadingScreenController.h"

#include <string>

namespace Engine
{
class GameObject;
}

namespace Cindervault::Dungeon
{

// The loading screen's objects: full-screen art with the game's name, the loading label, one typewriter
// text per screen position, the tap-anywhere hint, the full-screen skip button and the two containers of
// its notices. Built active and opaque.
class LoadingScreenTemplate
{
public:
    // Onto the root, the game's name (the one the program gives) over the art.
    static LoadingScreenController::View Build(Engine::GameObject& root, const std::string& gameName);
};

} // namespace Cindervault::Dungeon
