#pragma once

// What the flows through the dungeon's rooms share: a hero stored somewhere in a level, the room screen's
// arrows read and tapped as a player would, the map's cells read by their colours, and the pictures copied
// where the looks are reviewed.
#include "GameStart.h"

#include "engine/scene/GameObject.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/battle/roomcards/CardAd.h"
#include "game/battle/roomcards/CardResource.h"
#include "game/battle/zones/DragAndDropManager.h"
#include "game/battle/zones/DropZoneController.h"
#include "game/dungeon/DropManager.h"
#include "game/dungeon/MapController.h"
#include "game/dungeon/MapRoomItemTemplate.h"
#include "game/dungeon/RoomArrowController.h"
#include "game/foundation/PrefsNames.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace TestSupport
{

// A veteran's first run over the folder that leaves the hero in that room of that level with those rooms
// passed ("0,1,4"); the set-up can change more of the hero before it closes.
inline void StoreHeroInRoom(const std::filesystem::path& folder, int level, int roomId, const char* passed,
                            const std::function<void(Harness&)>& setUp = {})
{
    Veteran veteran;
    veteran.SetUp = [&](Harness& first)
    {
        if (setUp)
            setUp(first);
        first.App().Preferences().SetInt(Cindervault::Utils::PrefsNames::CurrentDungeonLevel, level);
        first.App().Preferences().SetInt(Cindervault::Utils::PrefsNames::CurrentRoomId, roomId);
        first.App().Preferences().SetString(Cindervault::Utils::PrefsNames::PassedRoomsList, passed);
    };
    SaveAVeteran(Harness::Settings{.Seed = 3, .DataDir = folder}, veteran);
}

inline bool ArrowsReady(Harness& game)
{
    const Engine::CanvasGroup* group = Boot(game).RoomScreen().Rooms.ArrowsCanvasGroup;
    return group->Alpha() >= 1 && group->Interactable();
}

inline std::vector<Cindervault::GlobalEnums::DirectionType> ShownArrows(Harness& game)
{
    std::vector<Cindervault::GlobalEnums::DirectionType> shown;
    for (const auto& [direction, arrow] : Boot(game).RoomScreen().Rooms.Arrows)
        if (arrow->Object().ActiveInHierarchy())
            shown.push_back(direction);
    return shown;
}

// Taps the arrow once the arrows can be tapped.
inline void Walk(Harness& game, Cindervault::GlobalEnums::DirectionType direction)
{
    ASSERT_TRUE(game.WaitUntil([&] { return ArrowsReady(game); }, 5));
    game.Tap(Boot(game).RoomScreen().Rooms.Arrows.at(direction)->Object());
}

// "current", "passed", "unexplored" or "invisible" as the room's cell shows it; "none" off the map.
inline std::string MapState(const Cindervault::Dungeon::MapController& map, int roomId)
{
    using Cindervault::Dungeon::MapRoomItemTemplate;
    for (const Cindervault::Dungeon::MapRoomItem* cell : map.Cells())
        if (cell->HasRoomId() && cell->RoomId() == roomId)
        {
            if (cell->IsInvisible())
                return "invisible";
            const Engine::Color color = cell->GetParts().Underlay->GetColor();
            return color == MapRoomItemTemplate::CurrentColor  ? "current"
                   : color == MapRoomItemTemplate::PassedColor ? "passed"
                                                               : "unexplored";
        }
    return "none";
}

// Whether the loot's current card lies in the Drop zone, dealt and open to the fingers.
inline bool LootCardDealt(Harness& game)
{
    const auto& drops = game.App().GetContainer().Resolve<Cindervault::Dungeon::DropManager>();
    return drops.CurrentDropCard() && !Boot(game).RoomScreen().Drop.Blocker->ActiveSelf();
}

// Takes the running loot card by card as a player does: gold and other resources tapped, an advertisement
// declined, a battle card dragged into the memory store the strip opens for it, every other card into the
// backpack; a card whose container is full goes to the discard area. Returns how many were taken.
inline std::size_t TakeLoot(Harness& game)
{
    using namespace Cindervault::GameLogic;
    using Cindervault::GlobalEnums::CardType;
    using Cindervault::GlobalEnums::DropZoneType;
    auto& drops = game.App().GetContainer().Resolve<Cindervault::Dungeon::DropManager>();
    auto& zones = game.App().GetContainer().Resolve<DragAndDropManager>();
    std::size_t taken = 0;
    for (const std::size_t count = drops.SpawnedCards().size(); taken < count && drops.IsDropProcessing();
         ++taken)
    {
        EXPECT_TRUE(game.WaitUntil([&] { return LootCardDealt(game); }, 6));
        Cards::CardBase* card = drops.CurrentDropCard();
        if (!card)
            break;
        if (auto* ad = dynamic_cast<Cards::CardAd*>(card))
            game.Tap(ad->GetAdWidgets().CancelButton->Object());
        else if (dynamic_cast<Cards::CardResource*>(card))
            game.Tap(card->Object());
        else
        {
            DropZoneController* target = zones.GetDropZoneController(
                card->GetCardType() == CardType::Memory ? DropZoneType::Memory : DropZoneType::Backpack);
            EXPECT_NE(target, nullptr);
            if (!target)
                break;
            if (!target->CanAddCard())
                target = zones.GetDropZoneController(DropZoneType::Remove);
            EXPECT_NE(target, nullptr);
            if (!target)
                break;
            game.Drag(card->Object(), target->Object(), 12);
        }
        game.AdvanceSeconds(1.5);
    }
    return taken;
}

inline void CopyPng(const std::filesystem::path& file, const char* name)
{
    if (const char* dir = std::getenv("CV_WINDOW_PNG_DIR"); dir && *dir)
        std::filesystem::copy_file(file, std::filesystem::path(dir) / name,
                                   std::filesystem::copy_options::overwrite_existing);
}

} // namespace TestSupport
