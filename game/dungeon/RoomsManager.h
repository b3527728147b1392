#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/battle/IRoomPassage.h"
#include "game/data/LevelRoomDatas.h"
#include "game/dungeon/IRoomsManager.h"
#include "game/dungeon/RoomsSceneValues.h"
#include "game/foundation/GlobalEnums.h"
#include "game/foundation/injection/ISceneInjectable.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine
{
class Button;
class CanvasGroup;
class Image;
class Prefs;
class SignalBus;
} // namespace Engine

namespace Cindervault::GameLogic
{
class DropZoneTableController;
class ITutorialProgress;
} // namespace Cindervault::GameLogic

namespace Cindervault::Libraries
{
class RoomBackgroundsLibrary;
}

namespace Cindervault::Storages
{
class LevelRoomsConfigStorage;
class LocalizationConfigStorage;
} // namespace Cindervault::Storages

namespace Cindervault::UI
{
class UIManager;
}

namespace Cindervault::Dungeon
{

class ILoadingScreen;
class IMiniMap;
class PanelOpenButtonsController;
class RoomArrowController;
class RoomTypeHandler;

// Where the hero is in the dungeon: the level, its rooms and the current room. Loads a room (its background,
// then its content or its ways out), marks rooms passed, offers and takes away the direction arrows, moves
// the hero to another room or down to the next level, and warns once per level before the boss's room.
// Progress lives in three preferences, so a restart resumes in the same room.
class RoomsManager final : public Engine::Component,
                           public Installers::ISceneInjectable,
                           public IRoomsManager,
                           public GameLogic::IRoomPassage
{
public:
    // What the room screen is made of (RoomScreenTemplate).
    struct View
    {
        Engine::Image* Background = nullptr;
        Engine::Image* BackgroundDark = nullptr;
        std::map<GlobalEnums::DirectionType, RoomArrowController*> Arrows;
        Engine::Button* CentralActionButton = nullptr;
        Engine::CanvasGroup* ArrowsCanvasGroup = nullptr;
        PanelOpenButtonsController* PanelOpenButtons = nullptr;
        GameLogic::DropZoneTableController* TableController = nullptr;
    };

    RoomsManager(View view, RoomsSceneValues values);
    ~RoomsManager() override;

    void Inject(Engine::Container& container) override;
    // Scene references the composition root gives once they exist.
    void SetLoadingScreen(ILoadingScreen* loadingScreen) { _loadingScreenController = loadingScreen; }
    void SetMiniMap(IMiniMap* miniMap);

    // The start-up's steps.
    void Initialize() override;
    Engine::Task<void> LoadStoredRoom(int storedRoomId) override;

    // False, with "Current room is null!" logged, for a room the level does not hold: nothing is stored and
    // no signal fires then.
    Engine::Task<bool> LoadRoom(int roomId);
    Engine::Task<void> ChangeRoom(int roomId);
    Engine::Task<void> ShowArrows(bool needToPassRoom, bool isPassedRoomsOnly) override;
    Engine::Task<void> HideArrows(bool isAnimated);
    Engine::Task<void> ChangeBackVisibility(bool isVisible, bool isAsyncWait, bool isSkipAnim);
    void TryPassCurrentRoom() override;
    void TryShowRoomPassDialogue(const std::string& speakerNameKey) override;
    void ForceSetCurrentLevel(int level, int roomId);
    bool IsArrowsVisible() const override;
    bool IsNeedToHandleRoom();
    Engine::Task<void> PassToNextDungeon();
    bool TryShowBossRoomWarning(int roomId);

    int CurrentDungeonLevel() const { return _currentDungeonLevel; }
    const Storages::Datas::LevelRoomConfigData* CurrentRoom() const;
    const std::vector<Storages::Datas::LevelRoomConfigData>& LevelRooms() const { return _levelRooms; }
    RoomTypeHandler* TypeHandler() const { return _roomTypeHandler.get(); }
    const View& GetView() const { return _view; }
    const RoomsSceneValues& Values() const { return _values; }
    bool IsBossRoomWarningShowed() const { return _isBossRoomWarningShowed; }

protected:
    void Awake() override;

private:
    Engine::Task<void> RunCentralAction();
    Engine::Task<void> ShowBackground(std::string backKey);
    void OnCentralActionClick();
    std::vector<int> PassedRooms() const;
    const Storages::Datas::LevelRoomConfigData* FindRoom(int roomId) const;
    void LoadLevelRooms();
    void DisableArrows();
    void SetDarkCatchesTouches(bool isCatching);

    View _view;
    RoomsSceneValues _values;
    ILoadingScreen* _loadingScreenController = nullptr;
    IMiniMap* _miniMapController = nullptr;

    std::vector<Storages::Datas::LevelRoomConfigData> _levelRooms;
    std::optional<Storages::Datas::LevelRoomConfigData> _currentRoom;
    std::unique_ptr<RoomTypeHandler> _roomTypeHandler;
    int _currentDungeonLevel = 0;
    bool _isBossRoomWarningShowed = false;
    // Bumped by every show and hide of the arrows, so a show whose fade was overtaken leaves them alone.
    int _arrowsChange = 0;
    bool _isShowingArrows = false;
    // A move between rooms under way: the arrows' taps wait for its end.
    bool _isChangingRoom = false;
    Engine::TweenHandle _backFade;

    const Storages::LevelRoomsConfigStorage* _levelRoomsConfigStorage = nullptr;
    const Storages::LocalizationConfigStorage* _localization = nullptr;
    Libraries::RoomBackgroundsLibrary* _backgroundsLibrary = nullptr;
    UI::UIManager* _uiManager = nullptr;
    Engine::SignalBus* _signalBus = nullptr;
    Engine::Prefs* _prefs = nullptr;
    const GameLogic::ITutorialProgress* _tutorialManager = nullptr;
};

} // namespace Cindervault::Dungeon
