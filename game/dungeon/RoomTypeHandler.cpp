#include "game/dungeon/RoomTypeHandler.h"

#include "engine/async/Awaiters.h"
#include "engine/async/Scheduler.h"
#include "engine/core/Log.h"
#include "engine/scene/Ref.h"
#include "game/battle/zones/DropZoneTableController.h"
#include "game/dungeon/RoomCardInfo.h"
#include "game/dungeon/RoomsManager.h"
#include "game/foundation/RandomUtils.h"
#include "game/foundation/RandomizationExtensions.h"
#include "game/ui/UIManager.h"
#include "game/ui/args/AltarWindowArgs.h"
#include "game/ui/args/CampfireWindowArgs.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>

namespace Cindervault::Dungeon
{

using GlobalEnums::PanelType;
using GlobalEnums::RoomCardType;
using GlobalEnums::RoomType;
using GlobalEnums::WindowType;
using Storages::Datas::LevelRoomConfigData;
using Storages::Datas::LevelRoomTypeInfo;
using Utils::RandomizationExtensions;

namespace
{

std::string Where(const LevelRoomConfigData& room)
{
    return "level " + std::to_string(room.level_id) + ", room " + std::to_string(room.room_id);
}

// An altar's or a campfire's window is the room's only way on. Asked for while another window holds the
// screen (the level-up that waited for the last fight's windows to close, a window opened during the walk
// in) it would be dropped, leaving the hero in a room with no window and no arrows; it waits for the
// screen to be free instead.
Engine::Task<void> ShowOnceTheScreenIsFree(Engine::Ref<UI::UIManager> ui, WindowType type,
                                           UI::UIWindowArgsPtr args)
{
    std::function<bool()> busy = [ui] { return ui && ui->IsUiWindowShowed(); };
    co_await Engine::WaitWhile(busy);
    if (ui)
        co_await ui->ShowWindow(type, std::move(args));
}

} // namespace

void RoomTypeHandler::Setup(std::vector<RoomCardType> noPanelCardTypes, float bottomPanelShowDelay)
{
    _noPanelCardTypes = std::move(noPanelCardTypes);
    _bottomPanelShowDelay = bottomPanelShowDelay;
}

Engine::Task<void> RoomTypeHandler::HandleRoomType(const LevelRoomConfigData& roomData)
{
    const RoomType type = roomData.room_type_info ? roomData.room_type_info->room_type : RoomType::None;
    switch (type)
    {
    case RoomType::Card:
        co_await HandleCardRoom(roomData);
        co_return;
    case RoomType::Altar:
        co_await HandleAltarRoom(roomData);
        co_return;
    case RoomType::Campfire:
        co_await HandleCampfireRoom(roomData);
        co_return;
    default:
        // The room stays dark with no way out: a table error the player cannot get past.
        Engine::Log::Error("No content for a room of kind {} ({}): the room stays dark",
                           GlobalEnums::ToString(type), Where(roomData));
        co_return;
    }
}

Engine::Task<void> RoomTypeHandler::HandleCardRoom(const LevelRoomConfigData& roomData)
{
    _tableController.ChangeCanvasGroupBlock(false);
    const RoomCardType cardType =
        co_await PrepareCard(roomData.room_type_info.get(), roomData.card_back_key, Where(roomData));
    Engine::Forget(_roomsManager.ChangeBackVisibility(true, false, false));
    Engine::Forget(_tableController.SpawnCard());
    if (std::ranges::find(_noPanelCardTypes, cardType) != _noPanelCardTypes.end())
        co_return;
    const PanelType panel =
        cardType == RoomCardType::RandomChest ? PanelType::BottomCardsPanel : PanelType::BattleCardsPanel;
    UI::UIManager* ui = &_uiManager;
    co_await Engine::Delay(_bottomPanelShowDelay);
    Engine::Forget(ui->ShowPanel(panel));
    Engine::Forget(ui->ShowPanel(PanelType::TopPlayerPanel));
}

Engine::Task<void> RoomTypeHandler::HandleAltarRoom(const LevelRoomConfigData& roomData)
{
    const auto* altar =
        dynamic_cast<const Storages::Datas::LevelRoomTypeAltar*>(roomData.room_type_info.get());
    if (!altar)
        Engine::Log::Error("An altar room without its altar ({}): the window shows its defaults",
                           Where(roomData));
    GlobalEnums::RoomAltarType type = altar ? altar->altar_type : GlobalEnums::RoomAltarType::None;
    // The window raises one named maximum and refuses any other altar, which would leave the hero in the
    // room with no window and no way on: a random altar is one of the three, drawn as the hero comes in.
    if (type == GlobalEnums::RoomAltarType::Random)
        type = static_cast<GlobalEnums::RoomAltarType>(
            Utils::RandomUtils::RandomInt(static_cast<int>(GlobalEnums::RoomAltarType::Health),
                                          static_cast<int>(GlobalEnums::RoomAltarType::Energy), false));
    auto args = std::make_shared<UI::AltarWindowArgs>(altar ? altar->small_image : std::string(), type);
    UI::UIManager* ui = &_uiManager;
    co_await _roomsManager.ChangeBackVisibility(true, false, false);
    co_await Engine::Delay(AltarShowDelay);
    Engine::Forget(ShowOnceTheScreenIsFree(ui, WindowType::AltarWindow, std::move(args)));
    Engine::Forget(ui->ShowPanel(PanelType::TopPlayerPanel));
}

Engine::Task<void> RoomTypeHandler::HandleCampfireRoom(const LevelRoomConfigData& roomData)
{
    const auto* campfire =
        dynamic_cast<const Storages::Datas::LevelRoomTypeCampfire*>(roomData.room_type_info.get());
    if (!campfire)
        Engine::Log::Error("A campfire room without its campfire ({}): the window shows its defaults",
                           Where(roomData));
    auto args = std::make_shared<UI::CampfireWindowArgs>(roomData.room_id,
                                                         campfire ? campfire->small_image : std::string(),
                                                         campfire ? campfire->desc_override : std::string());
    UI::UIManager* ui = &_uiManager;
    co_await _roomsManager.ChangeBackVisibility(true, false, false);
    Engine::Forget(ShowOnceTheScreenIsFree(ui, WindowType::CampfireWindow, std::move(args)));
}

Engine::Task<RoomCardType> RoomTypeHandler::PrepareCardByInfo(const LevelRoomTypeInfo* info,
                                                              std::string backKey)
{
    return PrepareCard(info, std::move(backKey), {});
}

Engine::Task<RoomCardType> RoomTypeHandler::PrepareCard(const LevelRoomTypeInfo* info, std::string backKey,
                                                        std::string where)
{
    const CardPick pick = PickCard(info, where);
    co_await _tableController.PrepareCardToSpawn(pick.CardType, pick.ChainId, pick.Level, std::move(backKey),
                                                 pick.DropId);
    co_return pick.CardType;
}

RoomTypeHandler::CardPick RoomTypeHandler::PickCard(const LevelRoomTypeInfo* info, const std::string& where)
{
    CardPick pick;
    const std::optional<RoomCardInfo> card = RoomCardInfo::Of(info);
    if (!card)
        return pick;
    try
    {
        CardPick drawn;
        drawn.CardType = card->CardType;
        if (const auto* simple = dynamic_cast<const Storages::Datas::LevelRoomTypeCardSimple*>(info))
        {
            drawn.ChainId = RandomizationExtensions::GetRandomValue(simple->card_id);
            drawn.Level = RandomizationExtensions::GetRandomValue(simple->card_level);
            drawn.DropId = RandomizationExtensions::RandomValue(simple->drop_id);
        }
        else if (const auto* group = dynamic_cast<const Storages::Datas::LevelRoomTypeCardGroup*>(info))
            RandomizationExtensions::GetRandomValue(group->card_groups, drawn.ChainId, drawn.Level,
                                                    drawn.DropId);
        pick = drawn;
    }
    catch (const std::invalid_argument& error)
    {
        // An empty list of chains, levels, drops or groups: the room gets the defaults rather than no
        // content.
        Engine::Log::Error("A card room's draw failed ({}): {}", where.empty() ? "a room" : where,
                           error.what());
    }
    return pick;
}

} // namespace Cindervault::Dungeon
