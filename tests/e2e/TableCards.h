#pragma once

#include "Harness.h"

#include "engine/async/Scheduler.h"
#include "engine/scene/GameObject.h"
#include "game/battle/cards/CardBase.h"
#include "game/battle/monsters/CardMonster.h"
#include "game/battle/monsters/MonsterDebuffController.h"
#include "game/battle/zones/DropZoneController.h"
#include "game/battle/zones/DropZoneTemplate.h"
#include "game/data/CardEffectDatas.h"
#include "game/foundation/GlobalEnums.h"
#include "game/foundation/injection/SceneInjector.h"

#include <gtest/gtest.h>

#include <memory>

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

// A monster of that row spawned into the zone and grown into view, as a room shows it; null when it could
// not be made.
inline Cindervault::GameLogic::CardMonster*
GrowMonster(Harness& game, Cindervault::GameLogic::DropZoneController& zone, int id = 1)
{
    using Cindervault::GameLogic::CardMonster;
    auto* monster = Spawn<CardMonster>(game, zone, Cindervault::GlobalEnums::CardType::Monster, id);
    if (monster)
    {
        Engine::Forget(monster->PlayAnimationIn(Cindervault::GameLogic::Cards::CardAnimationType::Scale));
        game.AdvanceSeconds(2.5);
    }
    return monster;
}

// Poison whose damage follows the hero's attack (half of it, for three turns) and a weakening of 20 % for
// two turns.
inline void PoisonAndWeaken(Cindervault::GameLogic::CardMonster& monster)
{
    namespace Datas = Cindervault::Storages::Datas;
    using Cindervault::GlobalEnums::DebuffType;
    auto poison =
        std::make_shared<Datas::CardModifiedDebuffData>(DebuffType::MonsterPoisoned, "0", 3, 1.0f, 100.0f);
    poison->damage_modifier = 0.5f;
    auto weaken =
        std::make_shared<Datas::CardDebuffData>(DebuffType::MonsterAtkDecrease, "20", 2, 1.0f, 100.0f);
    Cindervault::GameLogic::MonsterDebuffController& debuffs = *monster.DebuffController();
    debuffs.AddDebuff(debuffs.HandleDebuffData(monster, poison));
    debuffs.AddDebuff(debuffs.HandleDebuffData(monster, weaken));
}

} // namespace TestSupport
