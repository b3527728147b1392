/*
 * Fills an armour card from its config: picture, bonuses, rarity, allowed class and price.
 * Initialize does the whole job once the base has finished, and OnLanguageChange later rewrites
 * only the names.
 */
#include "game/battle/cards/CardArmor.h"

#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/battle/cards/CardImage.h"
#include "game/battle/cards/CardPriceContainer.h"
#include "game/data/LocalizationConfigStorage.h"
#include "game/data/libraries/ArmorImagesLibrary.h"

namespace Cindervault::GameLogic::Cards
{

void CardArmor::Inject(Engine::Container& container)
{
    CardBase::Inject(container);
    _armorImagesLibrary = container.TryResolve<Libraries::ArmorImagesLibrary>();
}

const Storages::Datas::CardArmorConfigData* CardArmor::ArmorConfig() const
{
    // Null when there is no config or it belongs to another kind of card, so callers check the
    // result.
    return dynamic_cast<const Storages::Datas::CardArmorConfigData*>(CardConfigData());
}

Engine::Task<void> CardArmor::Initialize(int cardId, ICardDropZone* initialDropZone)
{
    co_await CardBase::Initialize(cardId, initialDropZone);
    const auto* config = ArmorConfig();
    if (!config)
        co_return;
    // When the picture does not load, the bonuses, badges and price are left unset.
    if (!co_await CardImage::Load(*this, _armorImagesLibrary))
        co_return;
    // Values are strings: "12" reads "DEF +12", and an empty one hides its container.
    auto bonus =
        [](Engine::GameObject* container, Engine::Text* text, const char* label, const std::string& value)
    {
        if (container)
            container->SetActive(!value.empty());
        if (text)
            text->SetText(label + value);
    };
    bonus(_armorWidgets.DefContainer, _armorWidgets.DefText, "DEF +", config->def);
    bonus(_armorWidgets.HpContainer, _armorWidgets.HpText, "HP +", config->hp);
    if (Localization)
        _armorWidgets.Badges.WriteNames(*Localization, config->rarity_type, config->player_class);
    // Showing the badges needs no localization, so it happens even when the names could not be
    // written.
    _armorWidgets.Badges.Show(config->rarity_type, config->player_class, GetWidgets().CardBack);
    if (auto* price = GetCardPriceContainer())
        price->ConfigureHiddenGoldPrice(config->price);
}

void CardArmor::OnLanguageChange()
{
    CardBase::OnLanguageChange();
    const auto* config = ArmorConfig();
    if (config && Localization)
        _armorWidgets.Badges.WriteNames(*Localization, config->rarity_type, config->player_class);
}

} // namespace Cindervault::GameLogic::Cards
