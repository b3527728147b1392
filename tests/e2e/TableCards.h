#pragma once

#include "Harness.h"

#include "engine/async/Scheduler.h"
#include "engine/scene/GameObject.h"
#include "game/battle/cards/CardBase.h"
#include "game/battle/zones/DropZoneController.h"
#include "game/battle/zones/DropZoneTemplate.h"
#include "game/foundation/GlobalEnums.h"
#include "game/foundation/injection/SceneInjector.h"

#include <gtest/gtest.h>

namespace TestSupport
{

// A plain zone on the table holding one room card, as the room cards will lie.
inline Cindervault::GameLogic::DropZoneController& BuildTableZone(Harness& game)
{
    namespace Logic = Cindervault::GameLogic;
    using Cindervault::GlobalEnums::CardType;
    Engine::GameObject* table = game.Find("UiRoot/Table");
    EXPECT_NE(table, nullptr);
    Logic::DropZoneLayout layout;
    layout.Name = "MonsterTable";
    layout.Rect = {300, 420, 480, 660};
    layout.WithVisual = false;
    layout.AreaColor = {0, 0, 0, 0};
    Logic::DropZoneController::Settings settings;
    settings.DropZoneType = Cindervault::GlobalEnums::DropZoneType::Table;
    settings.MaxCardsAmount = 1;
    settings.CardScale = {1.6f, 1.6f};
    settings.SupportedCardTypes = {CardType::Monster, CardType::Boss};
    auto& zone = Logic::DropZoneTemplate::Build(*table, layout, settings);
    Cindervault::Installers::SceneInjector::InjectTree(game.App().GetContainer(), zone.Object());
    return zone;
}

// The card the zone spawns, once it has; null when it could not.
template <typename T>
T* Spawn(Harness& game, Cindervault::GameLogic::DropZoneController& zone,
         Cindervault::GlobalEnums::CardType type, int id)
{
    using Cindervault::GameLogic::DropZoneController;
    using Cindervault::GameLogic::Cards::CardBase;
    bool done = false;
    CardBase* card = nullptr;
    Engine::Forget(
        [](DropZoneController& z, Cindervault::GlobalEnums::CardType t, int i, CardBase*& out,
           bool& flag) -> Engine::Task<void>
        {
            out = co_await z.SpawnCard(t, i);
            flag = true;
        }(zone, type, id, card, done));
    EXPECT_TRUE(game.WaitUntil([&] { return done; }, 5));
    return dynamic_cast<T*>(card);
}

} // namespace TestSupport
