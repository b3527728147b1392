/*
 * Declares the weapon card on top of the common card base. The widgets are handed over once by the
 * code that builds the card, and Initialize and OnLanguageChange then write the config's values
 * into them. Widget pointers left null are skipped.
 */
#pragma once

#include "game/battle/cards/CardBase.h"
#include "game/battle/cards/CardEquipmentBadges.h"
#include "game/data/CardConfigDatas.h"

#include <map>

namespace Cindervault::Libraries
{
class WeaponImagesLibrary;
}

namespace Cindervault::GameLogic::Cards
{

// A weapon to wield: its attack bonus, hand type, rarity and the class allowed to wield it, and its price.
class CardWeapon : public CardBase
{
public:
    struct WeaponWidgets
    {
        CardEquipmentBadges Badges;
        Engine::Text* AtkText = nullptr;
        Engine::Text* HandTypeText = nullptr;
        Engine::Image* HandTypeBack = nullptr;
        // Background colour for each hand type; a type may be left out.
        std::map<GlobalEnums::CardHandType, Engine::Color> ColorsByHandType;
    };

    explicit CardWeapon(GlobalEnums::CardType cardType = GlobalEnums::CardType::Weapon) : CardBase(cardType)
    {
    }

    void Inject(Engine::Container& container) override;
    // Taken by value and moved in, because the colour map would otherwise be copied.
    void SetWeaponWidgets(WeaponWidgets widgets) { _weaponWidgets = std::move(widgets); }

    Engine::Task<void> Initialize(int cardId, ICardDropZone* initialDropZone) override;
    void OnLanguageChange() override;

    const Storages::Datas::CardWeaponConfigData* WeaponConfig() const;
    const WeaponWidgets& GetWeaponWidgets() const { return _weaponWidgets; }

private:
    // Shared by Initialize and OnLanguageChange, so it must be fit to run repeatedly and before a
    // config exists.
    void WriteNames();

    WeaponWidgets _weaponWidgets;
    // Stays null when the container has no such library.
    Libraries::WeaponImagesLibrary* _weaponImagesLibrary = nullptr;
};

} // namespace Cindervault::GameLogic::Cards
