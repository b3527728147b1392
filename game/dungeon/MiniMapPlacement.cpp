/*
 * Slides the mini-map between two anchored positions, moving a progress from 0 to 1 or back each
 * frame according to whether the top panel is up.
 */
#include "game/dungeon/MiniMapPlacement.h"

#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "game/ui/UIManager.h"

#include <algorithm>

namespace Cindervault::Dungeon
{

void MiniMapPlacement::Inject(Engine::Container& container)
{
    _ui = container.TryResolve<UI::UIManager>();
}

void MiniMapPlacement::Update(float dt)
{
    if (!_ui)
        return;
    _isUnder = _ui->IsPanelActive(GlobalEnums::PanelType::TopPlayerPanel);
    const float target = _isUnder ? 1.0f : 0.0f;
    // The exact compare works because the clamping below lands on the target itself.
    if (_progress == target)
        return;
    // With a move time of 0.5, a dt of 0.1 gives a step of 0.2; a move time of zero jumps at once.
    const float step = _moveTime > 0 ? dt / _moveTime : 1.0f;
    _progress = _progress < target ? std::min(target, _progress + step) : std::max(target, _progress - step);
    Transform().SetAnchoredPosition({_home.X + (_underTopPanel.X - _home.X) * _progress,
                                     _home.Y + (_underTopPanel.Y - _home.Y) * _progress});
}

} // namespace Cindervault::Dungeon
