#pragma once

// The Drop zone a loot is dealt into, over the room's table, with its waiting places, glow and blocker,
// handed to the game's loot drop. The room screen brings its own once it is part of the game; until then
// the flows that drop loot stage it here.
#include "Harness.h"

#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/battle/zones/DropZoneTemplate.h"
#include "game/dungeon/DropManager.h"
#include "game/foundation/injection/SceneInjector.h"
#include "game/ui/kit/WindowKit.h"

#include <gtest/gtest.h>

namespace TestSupport
{

struct LootStage
{
    Cindervault::GameLogic::DropZoneController* Zone = nullptr;
    Engine::GameObject* Blocker = nullptr;
    Engine::GameObject* Effect = nullptr;
    Cindervault::Dungeon::DropManager* Drops = nullptr;
};

inline LootStage BuildLootStage(Harness& game)
{
    using namespace Cindervault;
    using GlobalEnums::CardType;
    LootStage stage;
    Engine::GameObject* table = game.Find("UiRoot/Table");
    EXPECT_NE(table, nullptr);
    if (!table)
        return stage;
    Engine::GameObject& root = table->CreateChild("LootStage");
    root.Transform().Stretch();
    // The table's place (canvas units, y down): the loot is dealt where the beaten card lay.
    const Engine::RectF rect{330, 500, 420, 580};
    const Engine::Vec2 centre{rect.X + rect.W / 2, rect.Y + rect.H / 2};
    Engine::GameObject& effect = UI::WindowKit::Place(root, "DropEffect", {0, 0}, {0.5f, 0.5f},
                                                      {rect.W * 1.5f, rect.W * 1.5f}, centre);
    auto& glow = effect.AddComponent<Engine::Image>();
    glow.SetColor({1.0f, 0.78f, 0.35f, 0.18f});
    glow.SetRaycastTarget(false);
    effect.SetActive(false);

    GameLogic::DropZoneController::Settings settings;
    settings.DropZoneType = GlobalEnums::DropZoneType::Drop;
    settings.MaxCardsAmount = 1;
    settings.CardScale = {1.3f, 1.3f};
    settings.IsNeedToAddPlaceholder = false;
    settings.SupportedCardTypes = {CardType::Memory, CardType::Weapon, CardType::Armor,    CardType::Potion,
                                   CardType::Spell,  CardType::Junk,   CardType::Resource, CardType::Ad};
    GameLogic::DropZoneLayout layout{"DropZone", rect, -1, false};
    layout.AreaColor = {0, 0, 0, 0};
    stage.Zone = &GameLogic::DropZoneTemplate::Build(root, layout, settings);
    // Nothing is ever dropped into it: over the table, its area must leave the room card's touches alone.
    if (auto* area = stage.Zone->Object().GetComponent<Engine::Image>())
        area->SetRaycastTarget(false);
    Installers::SceneInjector::InjectTree(game.App().GetContainer(), stage.Zone->Object());

    Dungeon::DropManager::SceneObjects objects;
    objects.DropsContainer = &root.CreateChild("DropCards");
    objects.DropsContainer->Transform().Stretch();
    objects.DropsDropZone = stage.Zone;
    objects.Effect = &effect;
    objects.CenterPlace =
        &UI::WindowKit::Place(root, "DropCenter", {0, 0}, {0.5f, 0.5f}, {0, 0}, centre).Transform();
    int index = 0;
    // Beside the table, clear of the inventory strip below it; further cards pile up on the right.
    for (const Engine::Vec2 offset : {Engine::Vec2{-375, 150}, Engine::Vec2{375, 150}})
    {
        const std::string name = "DropSpawn" + std::to_string(index++);
        objects.SpawnPlaces.push_back(&UI::WindowKit::Place(root, name.c_str(), {0, 0}, {0.5f, 0.5f}, {0, 0},
                                                            {centre.X + offset.X, centre.Y + offset.Y})
                                           .Transform());
    }
    Engine::GameObject& blocker = root.CreateChild("DropBlocker");
    blocker.Transform().Stretch();
    blocker.AddComponent<Engine::Image>().SetColor({0, 0, 0, 0});
    objects.Blocker = &blocker;
    stage.Blocker = &blocker;
    stage.Effect = &effect;
    stage.Drops = &game.App().GetContainer().Resolve<Dungeon::DropManager>();
    stage.Drops->SetSceneObjects(objects);
    return stage;
}

} // namespace TestSupport
