#pragma once

#include "engine/scene/Component.h"

namespace Cindervault::Cheats
{

class CheatManager;

// One control of the cheat menu, made from its template under the window's content.
class CheatItemBase : public Engine::Component
{
public:
    void Configurate(CheatManager& cheatManager) { _cheatManager = &cheatManager; }
    // Destroys the item's own object.
    virtual void Dispose();

protected:
    CheatManager* _cheatManager = nullptr;
};

} // namespace Cindervault::Cheats
