/*
 * Moves the hero through a dungeon level: it keeps the level's room list, the current room and the
 * passed-room ids, and turns a chosen arrow into a fade-out, a room load and a fade-in. Inject
 * must come before Initialize, which reads the level from the prefs; LoadStoredRoom then enters
 * the first room, and ChangeRoom drives later moves through LoadRoom. LoadRoom either hands the
 * room to the RoomTypeHandler or passes it at once and shows its arrows. Progress lives in the
 * prefs and is announced over the signal bus. The coroutines hold a Ref to the manager and test it
 * after waits, because the scene object may be destroyed meanwhile.
 */
#include "game/dungeon/RoomsManager.h"

#include "engine/async/Scheduler.h"
#include "engine/async/WhenAll.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/signals/SignalBus.h"
#include "engine/storage/Prefs.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/battle/monsters/ITutorialProgress.h"
#include "game/battle/zones/DropZoneTableController.h"
#include "game/data/LevelRoomsConfigStorage.h"
#include "game/data/LocalizationConfigStorage.h"
#include "game/data/libraries/RoomBackgroundsLibrary.h"
#include "game/dungeon/ILoadingScreen.h"
#include "game/dungeon/IMiniMap.h"
#include "game/dungeon/PanelOpenButtonsController.h"
#include "game/dungeon/RoomArrowController.h"
#include "game/dungeon/RoomCardInfo.h"
#include "game/dungeon/RoomTypeHandler.h"
#include "game/foundation/PlayerPrefsExtensions.h"
#include "game/foundation/PrefsNames.h"
#include "game/foundation/signals/LevelSignals.h"
#include "game/ui/ClickBinding.h"
#include "game/ui/UIManager.h"
#include "game/ui/args/DialogueWindowArgs.h"
#include "game/ui/args/InfoPopupArgs.h"

#include <algorithm>
#include <exception>

namespace Cindervault::Dungeon
{

using GlobalEnums::PanelType;
using GlobalEnums::RoomCardType;
using GlobalEnums::RoomType;
using GlobalEnums::WindowType;
using Storages::Datas::LevelRoomConfigData;
using Storages::Datas::RoomArrowData;
using Utils::PlayerPrefsExtensions;
using Utils::PrefsNames;

namespace
{

bool Contains(const std::vector<int>& ids, int id)
{
    return std::ranges::find(ids, id) != ids.end();
}

template <typename T> bool Contains(const std::vector<T>& kinds, T kind)
{
    return std::ranges::find(kinds, kind) != kinds.end();
}

// A fade that is over at once when it has no time.
Engine::Tween FadeOrSet(Engine::Graphic& graphic, float to, float duration)
{
    // The empty tween returned here adds no time to the sequence it joins; the alpha is already at
    // its target before that sequence starts.
    if (duration <= 0)
    {
        graphic.SetAlpha(to);
        return {};
    }
    return Engine::UiTweens::DoFade(graphic, to, duration);
}

} // namespace

RoomsManager::RoomsManager(View view, RoomsSceneValues values)
    : _view(std::move(view)), _values(std::move(values))
{
}

// Defined in this source file because the unique_ptr to RoomTypeHandler needs the complete type to
// destroy it, and RoomTypeHandler.h is included here.
RoomsManager::~RoomsManager() = default;

// Most of these are optional and tested before use. The prefs and the signal bus are used without
// a test, so both must be registered before Initialize and LoadRoom run.
void RoomsManager::Inject(Engine::Container& container)
{
    _levelRoomsConfigStorage = container.TryResolve<Storages::LevelRoomsConfigStorage>();
    _localization = container.TryResolve<Storages::LocalizationConfigStorage>();
    _backgroundsLibrary = container.TryResolve<Libraries::RoomBackgroundsLibrary>();
    _uiManager = container.TryResolve<UI::UIManager>();
    _signalBus = container.TryResolve<Engine::SignalBus>();
    _prefs = container.TryResolve<Engine::Prefs>();
    _tutorialManager = container.TryResolve<GameLogic::ITutorialProgress>();
}

// Call it before Initialize, which initializes whichever map is set at that moment; a map set
// later is still passed to the panel buttons but not initialized from here.
void RoomsManager::SetMiniMap(IMiniMap* miniMap)
{
    _miniMapController = miniMap;
    if (_view.PanelOpenButtons)
        _view.PanelOpenButtons->SetMiniMap(miniMap);
}

void RoomsManager::Awake()
{
    UI::BindClick(_view.CentralActionButton, *this, &RoomsManager::OnCentralActionClick);
    // Visibility is judged by this alpha, so starting at 0 is what lets the first ShowArrows
    // through.
    if (_view.ArrowsCanvasGroup)
        _view.ArrowsCanvasGroup->SetAlpha(0);
    for (auto& [direction, arrow] : _view.Arrows)
        arrow->SetRoomsManager(this);
}

// Replaces the whole list, so pointers got earlier from FindRoom are invalid afterwards. The
// current room is a separate copy and survives.
void RoomsManager::LoadLevelRooms()
{
    _levelRooms = _levelRoomsConfigStorage ? _levelRoomsConfigStorage->GetLevelRooms(_currentDungeonLevel)
                                           : std::vector<LevelRoomConfigData>{};
}

void RoomsManager::Initialize()
{
    _currentDungeonLevel = _prefs->GetInt(PrefsNames::CurrentDungeonLevel, 0);
    LoadLevelRooms();
    // Stopping here leaves no room handler, and with an empty list LoadRoom finds nothing and
    // returns false.
    if (_levelRooms.empty())
    {
        Engine::Log::Error("Level {} has no rooms: there is nothing to play", _currentDungeonLevel);
        return;
    }
    if (_view.BackgroundDark)
    {
        // The level starts covered and deaf to touches; the first ChangeBackVisibility(true, ...)
        // uncovers it.
        _view.BackgroundDark->SetAlpha(1);
        SetDarkCatchesTouches(true);
    }
    if (_view.TableController && _uiManager)
    {
        _roomTypeHandler = std::make_unique<RoomTypeHandler>(*this, *_view.TableController, *_uiManager);
        _roomTypeHandler->Setup(_values.NoPanelCardTypes, _values.BottomPanelShowDelay);
    }
    else
        Engine::Log::Error("The rooms have no table or no window manager: room content cannot run");
    if (_view.PanelOpenButtons)
        _view.PanelOpenButtons->Object().SetActive(true);
    if (_miniMapController)
        _miniMapController->Initialize();
}

// With an empty room list the fallback is skipped, as room 0 would be missing too, and LoadRoom
// reports the error.
Engine::Task<void> RoomsManager::LoadStoredRoom(int storedRoomId)
{
    if (!_levelRooms.empty() && !FindRoom(storedRoomId))
    {
        // A table update took the room away: the hero starts the level again at its entrance.
        Engine::Log::Warning("Level {} has no room {} any more; the hero starts at room 0",
                             _currentDungeonLevel, storedRoomId);
        storedRoomId = 0;
    }
    co_await LoadRoom(storedRoomId);
}

// The pointer leads into the level's list and is good only until the next LoadLevelRooms; copy the
// room before waiting on anything.
const LevelRoomConfigData* RoomsManager::FindRoom(int roomId) const
{
    const auto found = std::ranges::find(_levelRooms, roomId, &LevelRoomConfigData::room_id);
    return found == _levelRooms.end() ? nullptr : &*found;
}

// Null before the first load, and after ForceSetCurrentLevel was given a room the level lacks.
const LevelRoomConfigData* RoomsManager::CurrentRoom() const
{
    return _currentRoom ? &*_currentRoom : nullptr;
}

// Read from the prefs on every call with no cached copy, so a change saved there is seen by the
// next caller. The ids count for the current level only.
std::vector<int> RoomsManager::PassedRooms() const
{
    return PlayerPrefsExtensions::LoadIntListPlayerPrefs(*_prefs, PrefsNames::PassedRoomsList);
}

Engine::Task<bool> RoomsManager::LoadRoom(int roomId)
{
    // Looked up first: an id the level lacks must not be stored, or every later start would fail on it too.
    const LevelRoomConfigData* room = FindRoom(roomId);
    if (!room)
    {
        Engine::Log::Error("Current room is null! Level {} has no room {}", _currentDungeonLevel, roomId);
        co_return false;
    }
    Engine::Ref<RoomsManager> self(this);
    _prefs->SetInt(PrefsNames::CurrentRoomId, roomId);
    // Fired before the current room is replaced, so a listener asking CurrentRoom() still gets the
    // room being left.
    _signalBus->Fire(GameEvents::RoomStartedLoadingSignal());
    // Copied before the first wait, as the list behind the pointer can be reloaded while the
    // background is loading.
    _currentRoom = *room;

    co_await ShowBackground(_currentRoom->room_back_key);
    if (!self)
        co_return false;

    // IsNeedToHandleRoom stands first because it also resets the central button, which has to
    // happen even without a handler.
    if (IsNeedToHandleRoom() && _roomTypeHandler)
    {
        Engine::Forget(HideArrows(false));
        co_await _roomTypeHandler->HandleRoomType(*_currentRoom);
    }
    else
    {
        // Does not wait for the fade, so the arrows start to appear while the room is still
        // brightening. ShowArrows then marks the room as passed; that is how the entrance, which
        // has no content to run, gets into the list.
        co_await ChangeBackVisibility(true, false, false);
        co_await ShowArrows(true, false);
    }
    if (!self)
        co_return false;
    _signalBus->Fire(GameEvents::RoomLoadedSignal(roomId));
    co_return true;
}

Engine::Task<void> RoomsManager::ShowBackground(std::string backKey)
{
    if (!_backgroundsLibrary || !_view.Background)
        co_return;
    // The image is guarded by its own Ref, since it can be destroyed while the sprite loads.
    Engine::Ref<Engine::Image> background(_view.Background);
    std::optional<Engine::Sprite> sprite;
    try
    {
        sprite = co_await _backgroundsLibrary->GetBackgroundForRoomType(std::move(backKey));
    }
    catch (const std::exception& error)
    {
        // Only the picture is lost; the room is playable without it.
        Engine::Log::Error("The room background could not be shown: {}", error.what());
    }
    if (!sprite || !background)
        co_return;
    background->SetSprite(*sprite);
    background->SetType(Engine::Image::ImageType::Simple);
    // Resets the tint to white but keeps the alpha: the picture is usually faded out at this
    // point, and ChangeBackVisibility is what brings it in.
    background->SetColor({1, 1, 1, background->GetColor().A});
}

// Decides whether the room's content runs, and sets the central button as a side effect. Room 0 is
// never handled. Example: room 4 is passed and its card type is in ShowCentralButtonRoomCardTypes;
// the button comes on and the result is false, so LoadRoom shows the arrows and the player may
// replay the card by tapping.
bool RoomsManager::IsNeedToHandleRoom()
{
    if (_view.CentralActionButton)
        _view.CentralActionButton->Object().SetActive(false);
    if (!_currentRoom || _currentRoom->room_id == 0)
        return false;
    const RoomType roomType =
        _currentRoom->room_type_info ? _currentRoom->room_type_info->room_type : RoomType::None;
    const std::optional<RoomCardInfo> card = RoomCardInfo::Of(_currentRoom->room_type_info.get());
    // Tested before the passed list, so these kinds run on every visit and never get the central
    // button.
    if (Contains(_values.AlwaysHandledRoomTypes, roomType) ||
        (card && Contains(_values.AlwaysHandledRoomCardTypes, card->CardType)))
        return true;
    const bool isPassed = Contains(PassedRooms(), _currentRoom->room_id);
    if (isPassed && card && Contains(_values.ShowCentralButtonRoomCardTypes, card->CardType) &&
        _view.CentralActionButton)
        _view.CentralActionButton->Object().SetActive(true);
    return !isPassed;
}

void RoomsManager::OnCentralActionClick()
{
    // The content runs again now; the button would stand over the card it brings.
    if (_view.CentralActionButton)
        _view.CentralActionButton->Object().SetActive(false);
    Engine::Forget(RunCentralAction());
}

Engine::Task<void> RoomsManager::RunCentralAction()
{
    if (!_currentRoom || !_roomTypeHandler)
        co_return;
    Engine::Ref<RoomsManager> self(this);
    // HandleRoomType takes its room by reference and uses it across waits; this copy lives in the
    // coroutine's frame, so it stays valid even if the current room changes.
    const LevelRoomConfigData room = *_currentRoom;
    Engine::Forget(HideArrows(false));
    co_await _roomTypeHandler->HandleRoomType(room);
    // Only the loaded signal is repeated: the hero has not moved, so neither the stored room id
    // nor RoomChangedSignal is touched.
    if (self)
        _signalBus->Fire(GameEvents::RoomLoadedSignal(room.room_id));
}

// Leaves the current room and enters another, or the next level when given NextLevelRoomIndex. The
// checks come before the fade-out, so a refused move leaves the screen and the arrows as they
// were.
Engine::Task<void> RoomsManager::ChangeRoom(int roomId)
{
    // One move at a time: the panel buttons' hide gives the fading arrows their touches back before the
    // move is over, and a second tap would load a room again over the first one's card.
    if (_isChangingRoom || TryShowBossRoomWarning(roomId))
        co_return;
    if (roomId != RoomArrowData::NextLevelRoomIndex && !FindRoom(roomId))
    {
        // The arrow leads nowhere: the hero stays where the arrows are, rather than in a dark room.
        Engine::Log::Error("Current room is null! Level {} has no room {}, which room {} leads to",
                           _currentDungeonLevel, roomId, _currentRoom ? _currentRoom->room_id : -1);
        co_return;
    }
    Engine::Ref<RoomsManager> self(this);
    _isChangingRoom = true;
    // The room's fade and the arrows' fade run together, and the new room loads only when both are
    // over, so its picture is not swapped in plain sight.
    std::vector<Engine::Task<void>> leaving;
    leaving.push_back(ChangeBackVisibility(false, true, false));
    leaving.push_back(HideArrows(true));
    co_await Engine::WhenAll(std::move(leaving));
    if (!self)
        co_return;
    if (roomId == RoomArrowData::NextLevelRoomIndex)
    {
        co_await PassToNextDungeon();
        if (self)
            _isChangingRoom = false;
        co_return;
    }
    const bool loaded = co_await LoadRoom(roomId);
    if (!self)
        co_return;
    // Cleared before the signal, so a listener that asks for another move is not turned away.
    _isChangingRoom = false;
    if (loaded)
        _signalBus->Fire(GameEvents::RoomChangedSignal(roomId));
}

// The last room in the list counts as the boss room. Returns true when the move must be dropped
// for the warning; the flag lets the next tap through, once per level. Example: rooms 0, 1, 2, 3
// with 0 and 1 passed: going to 3 warns because 2 is open. With 0, 1 and 2 passed it does not.
bool RoomsManager::TryShowBossRoomWarning(int roomId)
{
    if (_isBossRoomWarningShowed || (_tutorialManager && _tutorialManager->IsAnyTutorialInProgress()) ||
        _levelRooms.empty() || _levelRooms.back().room_id != roomId)
        return false;
    const std::vector<int> passed = PassedRooms();
    std::vector<int> others;
    for (const auto& room : _levelRooms)
        others.push_back(room.room_id);
    // The find cannot fail: the check above made sure that roomId is the id of the last room.
    others.erase(std::ranges::find(others, roomId));
    const bool isEverythingElseDone =
        std::ranges::all_of(passed, [&](int id) { return Contains(others, id); }) &&
        std::ranges::all_of(others, [&](int id) { return Contains(passed, id); });
    // A passed boss room needs its own test, because its id is not in `others` and so makes the
    // comparison above false.
    if (isEverythingElseDone || Contains(passed, roomId))
        return false;
    if (_uiManager && _localization)
        Engine::Forget(_uiManager->ShowWindow(
            WindowType::InfoPopup,
            std::make_shared<UI::InfoPopupArgs>(_localization->GetText("label_boss_room_desc"),
                                                _localization->GetText("label_boss_room_title")),
            true));
    _isBossRoomWarningShowed = true;
    return true;
}

// Saves the new level, room 0 and a cleared passed list before any wait, so quitting during the
// loading screen resumes at the new level's entrance. The passed list must go because room ids
// start over in each level.
Engine::Task<void> RoomsManager::PassToNextDungeon()
{
    _isBossRoomWarningShowed = false;
    ++_currentDungeonLevel;
    _prefs->SetInt(PrefsNames::CurrentDungeonLevel, _currentDungeonLevel);
    _prefs->SetInt(PrefsNames::CurrentRoomId, 0);
    _prefs->SetString(PrefsNames::PassedRoomsList, "");
    // Sent while the old level's rooms are still loaded, so a listener calling FindRoom gets the
    // old level's data. Going from level 3 to 4 it carries 3 and 4.
    _signalBus->Fire(GameEvents::LevelChangedSignal(_currentDungeonLevel - 1, _currentDungeonLevel));
    LoadLevelRooms();
    if (_levelRooms.empty())
    {
        // The end of the playable content: the room stays faded out.
        Engine::Log::Error("Level {} has no rooms: there is nothing further to play", _currentDungeonLevel);
        co_return;
    }
    Engine::Ref<RoomsManager> self(this);
    // A local copy, so the loading screen can still be taken down after the last wait even if the
    // manager is gone by then.
    ILoadingScreen* loading = _loadingScreenController;
    if (loading)
    {
        loading->ShowLoadingScreen(false);
        co_await loading->TryStartLoadingQuotes();
        co_await loading->ShowLevelName();
    }
    if (!self)
        co_return;
    co_await LoadRoom(0);
    if (loading)
        co_await loading->HideLoadingScreen(true);
    if (self)
        _signalBus->Fire(GameEvents::RoomChangedSignal(0));
}

void RoomsManager::DisableArrows()
{
    for (auto& [direction, arrow] : _view.Arrows)
        arrow->Disable();
}

Engine::Task<void> RoomsManager::ShowArrows(bool needToPassRoom, bool isPassedRoomsOnly)
{
    // A show still hiding the panels counts as shown: a second request in the meantime changes nothing.
    if (IsArrowsVisible() || _isShowingArrows)
        co_return;
    Engine::Ref<RoomsManager> self(this);
    // Each show or hide takes a new number and gives up after a wait if the number has moved on.
    // Example: a show takes 5 and waits for the panels, a hide takes 6, and the show wakes, sees 6
    // and stops.
    const int change = ++_arrowsChange;
    _isShowingArrows = true;
    // Done before the passed list is read below, so the filter already knows the current room.
    if (needToPassRoom)
        TryPassCurrentRoom();
    if (_uiManager)
    {
        Engine::Forget(_uiManager->HidePanel(PanelType::BottomCardsPanel));
        Engine::Forget(_uiManager->HidePanel(PanelType::BattleCardsPanel));
        co_await _uiManager->HidePanel(PanelType::TopPlayerPanel);
    }
    if (!self || change != _arrowsChange)
        co_return;
    Engine::CanvasGroup* group = _view.ArrowsCanvasGroup;
    // No taps until the fade is complete; interaction comes back at the end of this method.
    if (group)
        group->SetInteractable(false);
    if (_view.TableController)
        _view.TableController->ChangeCanvasGroupBlock(true);

    const std::vector<int> passed = PassedRooms();
    // Clears the previous room's arrows first, as only the directions listed for this room are
    // enabled again.
    DisableArrows();
    if (_currentRoom)
        for (const RoomArrowData& arrowData : _currentRoom->arrows)
        {
            // With rooms 0 and 1 passed and arrows to 1 and 2, only the arrow to 1 appears.
            if (isPassedRoomsOnly && !Contains(passed, arrowData.arrow_room_id))
                continue;
            const auto arrow = _view.Arrows.find(arrowData.arrow_type);
            if (arrow == _view.Arrows.end())
            {
                Engine::Log::Error("Level {}, room {}: no arrow for the direction {} to room {}",
                                   _currentDungeonLevel, _currentRoom->room_id,
                                   GlobalEnums::ToString(arrowData.arrow_type), arrowData.arrow_room_id);
                continue;
            }
            arrow->second->Enable(arrowData.arrow_room_id);
        }
    if (_view.PanelOpenButtons)
        Engine::Forget(_view.PanelOpenButtons->Show());
    if (!group)
    {
        _isShowingArrows = false;
        co_return;
    }
    // A fade still running on the group would fight the new one over the same alpha.
    Engine::TweenManager::Current().KillTarget(group);
    group->SetAlpha(0);
    if (_values.ArrowsFadeInDuration > 0)
        co_await Engine::UiTweens::DoFade(*group, 1, _values.ArrowsFadeInDuration);
    if (!self || change != _arrowsChange)
        co_return;
    _isShowingArrows = false;
    // Also covers a zero duration, where no fade has brought the alpha up.
    group->SetAlpha(1);
    group->SetInteractable(true);
}

Engine::Task<void> RoomsManager::HideArrows(bool isAnimated)
{
    // Overtakes a show still on its way: the arrows it would bring stay away.
    const int change = ++_arrowsChange;
    // The overtaken show returns without clearing this flag, so it is cleared here; otherwise
    // later shows would be refused.
    _isShowingArrows = false;
    if (!IsArrowsVisible())
        co_return;
    Engine::Ref<RoomsManager> self(this);
    // Cannot be null here, since IsArrowsVisible is false without a group.
    Engine::CanvasGroup* group = _view.ArrowsCanvasGroup;
    group->SetInteractable(false);
    if (_view.PanelOpenButtons)
        Engine::Forget(_view.PanelOpenButtons->Hide());
    Engine::TweenManager::Current().KillTarget(group);
    // The fade-in time serves for hiding as well. Without animation there is no wait, and the
    // arrows are gone by the time the method ends.
    const float duration = isAnimated ? _values.ArrowsFadeInDuration : 0;
    if (duration > 0)
        co_await Engine::UiTweens::DoFade(*group, 0, duration);
    if (!self || change != _arrowsChange)
        co_return;
    group->SetAlpha(0);
    DisableArrows();
}

// Any alpha above 0 counts, so arrows halfway through a fade are visible.
bool RoomsManager::IsArrowsVisible() const
{
    return _view.ArrowsCanvasGroup && _view.ArrowsCanvasGroup->Alpha() > 0;
}

void RoomsManager::SetDarkCatchesTouches(bool isCatching)
{
    if (_view.BackgroundDark)
        _view.BackgroundDark->SetRaycastTarget(isCatching);
}

// Fades the picture and the dark layer in opposite directions at once. The dark layer takes
// touches before a fade-out begins and releases them after a fade-in, or right away if the caller
// does not wait. Each duration belongs to a layer, not to a direction.
Engine::Task<void> RoomsManager::ChangeBackVisibility(bool isVisible, bool isAsyncWait, bool isSkipAnim)
{
    Engine::Ref<RoomsManager> self(this);
    if (!isVisible)
        SetDarkCatchesTouches(true);
    const float backDuration = isSkipAnim ? 0 : _values.BackFadeOutDuration;
    const float darkDuration = isSkipAnim ? 0 : _values.BackFadeInDuration;
    // Only one such fade may run; an older one would keep pulling the same two alphas the other
    // way.
    _backFade.Kill();
    Engine::Sequence sequence = Engine::TweenManager::Current().CreateSequence();
    if (_view.Background)
        sequence.Join(FadeOrSet(*_view.Background, isVisible ? 1.0f : 0.0f, backDuration));
    if (_view.BackgroundDark)
        sequence.Join(FadeOrSet(*_view.BackgroundDark, isVisible ? 0.0f : 1.0f, darkDuration));
    // The link ends the fade together with the scene object, so it does not outlive the manager.
    sequence.SetTarget(this).SetLink(Object().LifetimeToken());
    _backFade = sequence;
    if (isAsyncWait)
        co_await sequence;
    if (isVisible && self)
        SetDarkCatchesTouches(false);
}

// Records the room once; a repeat visit returns early and fires nothing. During a tutorial the
// room is not recorded, so its content can run again.
void RoomsManager::TryPassCurrentRoom()
{
    if (!_currentRoom || (_tutorialManager && _tutorialManager->IsAnyTutorialInProgress()))
        return;
    std::vector<int> passed = PassedRooms();
    if (Contains(passed, _currentRoom->room_id))
        return;
    passed.push_back(_currentRoom->room_id);
    PlayerPrefsExtensions::SaveToPlayerPrefs(*_prefs, passed, PrefsNames::PassedRoomsList);
    // Sent after saving, so a listener that reads the passed list finds this room in it.
    _signalBus->Fire(GameEvents::RoomPassedSignal(_currentRoom->room_id));
}

void RoomsManager::TryShowRoomPassDialogue(const std::string& speakerNameKey)
{
    if (!_currentRoom || !_uiManager)
        return;
    const std::optional<RoomCardInfo> card = RoomCardInfo::Of(_currentRoom->room_type_info.get());
    // An id of -1 means that the card has no dialogue.
    if (!card || card->RoomPassDialogueId == -1)
        return;
    Engine::Forget(_uiManager->ShowWindow(
        WindowType::DialogueWindow,
        std::make_shared<UI::DialogueWindowArgs>(card->RoomPassDialogueId, nullptr, speakerNameKey)));
}

// Changes the state in memory only: nothing is stored, signalled or drawn. A room the level lacks
// leaves no current room.
void RoomsManager::ForceSetCurrentLevel(int level, int roomId)
{
    if (level != _currentDungeonLevel)
    {
        _currentDungeonLevel = level;
        LoadLevelRooms();
    }
    const LevelRoomConfigData* room = FindRoom(roomId);
    _currentRoom = room ? std::optional<LevelRoomConfigData>(*room) : std::nullopt;
}

} // namespace Cindervault::Dungeon
