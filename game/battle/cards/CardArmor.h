#pragma once

#include "game/battle/cards/CardBase.h"
#include "game/battle/cards/CardEquipmentBadges.h"
#include "game/data/CardConfigDatas.h"

namespace Cindervault::Libraries
{
class ArmorImagesLibrary;
}

namespace Cindervault::GameLogic::Cards
{

// A piece of armour for one body part: its defence and health bonuses, rarity and the class allowed to wear
// it, and its price.
class CardArmor : public CardBase
{
public:
    struct ArmorWidgets
    {
        CardEquipmentBadges Badges;
        Engine::GameObject* DefContainer = nullptr;
        Engine::Text* DefText = nullptr;
        Engine::GameObject* HpContainer = nullptr;
        Engine::Text* HpText = nullptr;
    };

    explicit CardArmor(GlobalEnums::CardType cardType = GlobalEnums::CardType::Armor) : CardBase(cardType) {}

    void Inject(Engine::Container& container) override;
    void SetArmorWidgets(ArmorWidgets widgets) { _armorWidgets = std::move(widgets); }

    Engine::Task<void> Initialize(int cardId, ICardDropZone* initialDropZone) override;
    void OnLanguageChange() override;

    const Storages::Datas::CardArmorConfigData* ArmorConfig() const;
    const ArmorWidgets& GetArmorWidgets() const { return _armorWidgets; }

private:
    ArmorWidgets _armorWidgets;
    Libraries::ArmorImagesLibrary* _armorImagesLibrary = nullptr;
};

} // namespace Cindervault::GameLogic::Cards
