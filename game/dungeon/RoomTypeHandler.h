#pragma once

#include "engine/async/Task.h"
#include "game/data/LevelRoomDatas.h"
#include "game/foundation/GlobalEnums.h"

#include <string>
#include <vector>

namespace Cindervault::GameLogic
{
class DropZoneTableController;
}

namespace Cindervault::UI
{
class UIManager;
}

namespace Cindervault::Dungeon
{

class RoomsManager;

// Runs a room's content as the hero enters it (or taps the central button of a passed room): a card room's
// card is drawn from its configuration, prepared face down on the table and turned up, then the HUD panels
// that fit it open; an altar or a campfire room opens its window. Owned by the rooms manager.
class RoomTypeHandler
{
public:
    static constexpr float AltarShowDelay = 0.3f;

    // What a card room's configuration drew.
    struct CardPick
    {
        GlobalEnums::RoomCardType CardType = GlobalEnums::RoomCardType::RandomMonster;
        int ChainId = -1;
        int Level = 1;
        int DropId = 1;
        friend bool operator==(const CardPick&, const CardPick&) = default;
    };

    RoomTypeHandler(RoomsManager& roomsManager, GameLogic::DropZoneTableController& tableController,
                    UI::UIManager& uiManager)
        : _roomsManager(roomsManager), _tableController(tableController), _uiManager(uiManager)
    {
    }

    void Setup(std::vector<GlobalEnums::RoomCardType> noPanelCardTypes, float bottomPanelShowDelay);

    // Completes once the content has been started, not when the player is done with the room.
    Engine::Task<void> HandleRoomType(const Storages::Datas::LevelRoomConfigData& roomData);
    Engine::Task<GlobalEnums::RoomCardType> PrepareCardByInfo(const Storages::Datas::LevelRoomTypeInfo* info,
                                                              std::string backKey);

    // The draw itself: the kind, a weighted chain id and level and a drop id of a simple room, or of one
    // weighted group of a group room; the defaults (a monster of no chain, level 1, drop 1) for anything
    // else, and for a room whose lists are empty (logged, naming `where`).
    static CardPick PickCard(const Storages::Datas::LevelRoomTypeInfo* info, const std::string& where = {});

    const std::vector<GlobalEnums::RoomCardType>& NoPanelCardTypes() const { return _noPanelCardTypes; }
    float BottomPanelShowDelay() const { return _bottomPanelShowDelay; }

private:
    Engine::Task<GlobalEnums::RoomCardType> PrepareCard(const Storages::Datas::LevelRoomTypeInfo* info,
                                                        std::string backKey, std::string where);
    Engine::Task<void> HandleCardRoom(const Storages::Datas::LevelRoomConfigData& roomData);
    Engine::Task<void> HandleAltarRoom(const Storages::Datas::LevelRoomConfigData& roomData);
    Engine::Task<void> HandleCampfireRoom(const Storages::Datas::LevelRoomConfigData& roomData);

    RoomsManager& _roomsManager;
    GameLogic::DropZoneTableController& _tableController;
    UI::UIManager& _uiManager;
    std::vector<GlobalEnums::RoomCardType> _noPanelCardTypes;
    float _bottomPanelShowDelay = 0.5f;
};

} // namespace Cindervault::Dungeon
