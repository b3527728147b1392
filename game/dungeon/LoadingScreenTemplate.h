#pragma once

#include "game/dungeon/LoadingScreenController.h"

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
    // Under the parent, as its last child, so that it covers everything before it.
    static LoadingScreenController::View Build(Engine::GameObject& root);
};

} // namespace Cindervault::Dungeon
