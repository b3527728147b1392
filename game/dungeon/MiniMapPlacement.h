#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"
#include "game/foundation/injection/ISceneInjectable.h"

namespace Cindervault::UI
{
class UIManager;
}

namespace Cindervault::Dungeon
{

// Keeps the mini-map in sight: the top player panel (hero, bars, gold and its buttons) spans the top of the
// screen where the mini-map stands, and neither may hide the other, so while that panel is up the mini-map
// stands just below it, and goes back to its corner when it hides.
class MiniMapPlacement : public Engine::Component, public Installers::ISceneInjectable
{
public:
    MiniMapPlacement(Engine::Vec2 home, Engine::Vec2 underTopPanel, float moveTime)
        : _home(home), _underTopPanel(underTopPanel), _moveTime(moveTime)
    {
    }

    void Inject(Engine::Container& container) override;
    void Update(float dt) override;

    bool IsUnderTopPanel() const { return _isUnder; }

private:
    Engine::Vec2 _home;
    Engine::Vec2 _underTopPanel;
    float _moveTime;
    UI::UIManager* _ui = nullptr;
    bool _isUnder = false;
    float _progress = 0; // 0 at home, 1 under the top panel
};

} // namespace Cindervault::Dungeon
