#pragma once

#include "engine/core/Geometry.h"
#include "game/battle/cards/CardChestAnimationController.h"
#include "game/foundation/GlobalEnums.h"

#include <map>
#include <vector>

namespace Cindervault::GameLogic::Cards
{

// The room, loot and trade cards' tuning, set by the scene (assets/scene/roomcards.json). The defaults are
// the shipped values, so a card built without the file still plays.
struct RoomCardsSceneValues
{
    ChestOpenTimings ChestOpen;
    // Where the opened chest sits in the card's art window, per grade (top-left corner and size).
    std::map<GlobalEnums::CardChestType, Engine::RectF> OpenedChestParams = {
        {GlobalEnums::CardChestType::WoodenChest, {16, 40, 256, 320}},
        {GlobalEnums::CardChestType::SilverChest, {16, 30, 256, 330}},
        {GlobalEnums::CardChestType::GoldenChest, {16, 20, 256, 340}},
    };

    struct ResourceSpawn
    {
        int MaxParticles = 5;
        // Card-local points (from the card's centre, y down) the coins start from.
        std::vector<Engine::Vec2> Positions;
    };
    std::map<GlobalEnums::ResourceType, ResourceSpawn> ResourceSpawns = {
        {GlobalEnums::ResourceType::Gold, {5, {{-60, 0}, {0, -40}, {60, 0}}}},
        {GlobalEnums::ResourceType::Crystals, {4, {{-40, -10}, {40, -10}}}},
        {GlobalEnums::ResourceType::Exp, {5, {{0, -20}}}},
    };
    float ParticleIntervalStep = 0.12f;

    float AdScaleTime = 0.25f;
};

} // namespace Cindervault::GameLogic::Cards
