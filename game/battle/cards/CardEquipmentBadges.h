#pragma once

#include "engine/core/Geometry.h"
#include "game/battle/cards/CardColorByRarityItem.h"
#include "game/foundation/GlobalEnums.h"

#include <map>

namespace Engine
{
class GameObject;
class Image;
class Text;
} // namespace Engine

namespace Cindervault::Storages
{
class LocalizationConfigStorage;
}

namespace Cindervault::GameLogic::Cards
{

// The rarity and allowed-class badges weapons and armour share, with their colours.
struct CardEquipmentBadges
{
    Engine::Image* InnerBackImageGlow = nullptr;
    Engine::Text* RarityTypeText = nullptr;
    Engine::Image* RarityTypeBack = nullptr;
    Engine::GameObject* AllowedClassContainer = nullptr;
    Engine::Text* AllowedClassText = nullptr;
    Engine::Image* AllowedClassBack = nullptr;

    std::map<GlobalEnums::CardRarityType, CardColorByRarityItem> ColorsByRarity;
    std::map<GlobalEnums::PlayerClassType, Engine::Color> ColorsByClass;

    // The class badge shows only for an item that not every class may wear.
    void Show(GlobalEnums::CardRarityType rarity, GlobalEnums::PlayerClassType playerClass,
              Engine::Image* cardBack) const;
    void WriteNames(const Storages::LocalizationConfigStorage& localization,
                    GlobalEnums::CardRarityType rarity, GlobalEnums::PlayerClassType playerClass) const;
};

} // namespace Cindervault::GameLogic::Cards
