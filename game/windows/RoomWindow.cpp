/*
 * Connects a room's window to its services and fills in its small picture. Inject has to run
 * before LoadPicture, which does nothing while the library pointer is still null.
 */
#include "game/windows/RoomWindow.h"

#include "engine/di/Container.h"
#include "game/battle/IRoomPassage.h"
#include "game/data/libraries/RoomBackgroundsLibrary.h"
#include "game/ui/UIManager.h"

#include <optional>

namespace Cindervault::UI
{

void RoomWindowServices::Inject(Engine::Container& container)
{
    _uiManager = &container.Resolve<UIManager>();
    _rooms = &container.Resolve<GameLogic::IRoomPassage>();
    _backgroundsLibrary = container.TryResolve<Libraries::RoomBackgroundsLibrary>();
}

Engine::Task<void> RoomWindowServices::LoadPicture(Engine::Ref<Engine::Image> image, std::string key)
{
    if (!_backgroundsLibrary || !image || key.empty())
        co_return;
    // The image is tested again after this wait, since it may have been destroyed while the
    // background was loading.
    const std::optional<Engine::Sprite> sprite = co_await _backgroundsLibrary->GetSmallBackground(key);
    if (sprite && image)
        image->SetSprite(*sprite);
}

} // namespace Cindervault::UI
