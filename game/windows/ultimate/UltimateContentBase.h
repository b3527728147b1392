#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/injection/ISceneInjectable.h"

namespace Cindervault::UI
{

class UltimateWindow;

// One class's mini-game inside the ultimate window. It only reports scores; the window owns the damage,
// the timer and the apply step. A content is made once per class and restarted at every opening.
class UltimateContentBase : public Engine::Component, public Installers::ISceneInjectable
{
public:
    void Inject(Engine::Container&) override {}

    // Begins the game for this opening; the content keeps the window to report its scores to.
    virtual void StartUltimate(UltimateWindow& window) = 0;
    // Time is up: no more input, the game hides, and a score still pending is reported now.
    virtual void EndUltimate() = 0;
};

} // namespace Cindervault::UI
