#pragma once

#include "engine/async/Scheduler.h"
#include "engine/async/Task.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "game/ui/UIWindowWithArgs.h"

#include <string>

namespace Engine
{
class Container;
}
namespace Cindervault::Libraries
{
class RoomBackgroundsLibrary;
}
namespace Cindervault::GameLogic
{
class IRoomPassage;
}

namespace Cindervault::UI
{

class UIManager;

// What a room's own window (the campfire, the altar) needs of the room: the manager it closes through, the
// rooms it hands the room back to, and the room's small picture.
class RoomWindowServices
{
public:
    void Inject(Engine::Container& container);
    // Puts the room's small picture on the image; without one (or without the library) the template's
    // stays: the picture is decoration.
    Engine::Task<void> LoadPicture(Engine::Ref<Engine::Image> image, std::string key);

    UIManager* Manager() const { return _uiManager; }
    GameLogic::IRoomPassage* Rooms() const { return _rooms; }

private:
    UIManager* _uiManager = nullptr;
    GameLogic::IRoomPassage* _rooms = nullptr;
    Libraries::RoomBackgroundsLibrary* _backgroundsLibrary = nullptr;
};

// Base of a room's window: its services, and a leave that runs once per show however often it is tapped.
template <typename TArgs> class RoomWindow : public UIWindowWithArgs<TArgs>
{
public:
    void OnLeaveClick()
    {
        if (_isLeaving)
            return;
        _isLeaving = true;
        Engine::Forget(Leave());
    }

protected:
    // Every show may leave once.
    void ArmLeave() { _isLeaving = false; }
    // Hides the window and hands the room back; it runs on once the window is gone, so it keeps what it
    // needs of the services before its first wait.
    virtual Engine::Task<void> Leave() = 0;

    RoomWindowServices _room;

private:
    bool _isLeaving = false;
};

} // namespace Cindervault::UI
