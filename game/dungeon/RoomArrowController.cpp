/*
 * Makes one arrow a way out of the room: Enable gives it a target id, a look and a bob, and a tap
 * passes that id to the rooms manager. Disable takes the id back and returns the arrow to rest.
 */
#include "game/dungeon/RoomArrowController.h"

#include "engine/async/Scheduler.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/data/LevelRoomDatas.h"
#include "game/dungeon/RoomArrowAnimation.h"
#include "game/dungeon/RoomsManager.h"
#include "game/foundation/PlayerPrefsExtensions.h"
#include "game/foundation/PrefsNames.h"
#include "game/ui/ClickBinding.h"

#include <algorithm>

namespace Cindervault::Dungeon
{

void RoomArrowController::Inject(Engine::Container& container)
{
    _prefs = container.TryResolve<Engine::Prefs>();
}

void RoomArrowController::Awake()
{
    UI::BindClick(_parts.Button, *this, &RoomArrowController::OnClick);
}

void RoomArrowController::OnClick()
{
    if (_roomsManager)
        Engine::Forget(_roomsManager->ChangeRoom(_roomIdIndex));
}

void RoomArrowController::Enable(int roomIdIndex)
{
    Object().SetActive(true);
    // The id is stored before RefreshHighlight, which reads it.
    _roomIdIndex = roomIdIndex;
    RefreshHighlight();
    if (_parts.Animation)
        _parts.Animation->StartAnimation();
}

void RoomArrowController::Disable()
{
    Object().SetActive(false);
    _roomIdIndex = -1;
    if (_parts.Animation)
        _parts.Animation->StopAnimation();
}

void RoomArrowController::RefreshHighlight()
{
    bool isPassed = false;
    // The next level is no room of this one, so it skips the passed list and stays highlighted, as
    // does an arrow without prefs.
    if (_roomIdIndex != Storages::Datas::RoomArrowData::NextLevelRoomIndex && _prefs)
    {
        const auto passed =
            Utils::PlayerPrefsExtensions::LoadIntListPlayerPrefs(*_prefs, Utils::PrefsNames::PassedRoomsList);
        // With rooms 3 and 5 passed, an arrow to 5 turns plain and one to 8 is highlighted.
        isPassed = std::ranges::find(passed, _roomIdIndex) != passed.end();
    }
    _isHighlighted = !isPassed;
    if (!_parts.ArrowImage)
        return;
    const std::optional<Engine::Sprite>& sprite =
        _isHighlighted ? _parts.HighlightSprite : _parts.DefaultSprite;
    // Without a sprite the present picture stays, and the tint alone tells the two states apart.
    if (sprite)
        _parts.ArrowImage->SetSprite(*sprite);
    // A way back reads quieter than a way on, whatever the pictures.
    _parts.ArrowImage->SetColor(_isHighlighted ? Engine::Color::White() : PassedTint);
}

void RoomArrowController::Pause(bool isPaused)
{
    if (_parts.Animation)
        _parts.Animation->PauseAnimation(isPaused);
}

} // namespace Cindervault::Dungeon
