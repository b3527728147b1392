/*
 * Fills a weapon card from its config. Initialize waits for the base card and the image, then
 * writes the attack, names, badges, hand colour and hidden sell price. The localized names have
 * their own method, so a language change can rewrite them without loading anything again.
 */
#include "game/battle/cards/CardWeapon.h"

#include "engine/di/Container.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/cards/CardImage.h"
#include "game/battle/cards/CardPriceContainer.h"
#include "game/data/LocalizationConfigStorage.h"
#include "game/data/libraries/WeaponImagesLibrary.h"

namespace Cindervault::GameLogic::Cards
{

void CardWeapon::Inject(Engine::Container& container)
{
    CardBase::Inject(container);
    _weaponImagesLibrary = container.TryResolve<Libraries::WeaponImagesLibrary>();
}

const Storages::Datas::CardWeaponConfigData* CardWeapon::WeaponConfig() const
{
    // Null when the config is missing or belongs to another kind; both callers then leave the card
    // as it is.
    return dynamic_cast<const Storages::Datas::CardWeaponConfigData*>(CardConfigData());
}

Engine::Task<void> CardWeapon::Initialize(int cardId, ICardDropZone* initialDropZone)
{
    co_await CardBase::Initialize(cardId, initialDropZone);
    const auto* config = WeaponConfig();
    if (!config)
        co_return;
    // When loading reports false, nothing below is written and the card gets no sell price.
    if (!co_await CardImage::Load(*this, _weaponImagesLibrary))
        co_return;
    // An attack of "12" reads "ATK +12". The label is not localized, so it is written here only
    // and not on a language change.
    if (_weaponWidgets.AtkText)
        _weaponWidgets.AtkText->SetText("ATK +" + config->atk);
    WriteNames();
    _weaponWidgets.Badges.Show(config->rarity_type, config->player_class, GetWidgets().CardBack);
    // A hand type without an entry in the map keeps the colour the back already had.
    if (auto found = _weaponWidgets.ColorsByHandType.find(config->hand_type);
        found != _weaponWidgets.ColorsByHandType.end() && _weaponWidgets.HandTypeBack)
        _weaponWidgets.HandTypeBack->SetColor(found->second);
    if (auto* price = GetCardPriceContainer())
        price->ConfigureHiddenGoldPrice(config->price);
}

void CardWeapon::OnLanguageChange()
{
    CardBase::OnLanguageChange();
    WriteNames();
}

void CardWeapon::WriteNames()
{
    const auto* config = WeaponConfig();
    // A language change can come before the card has its config, and then there are no names to
    // write yet.
    if (!config || !Localization)
        return;
    if (_weaponWidgets.HandTypeText)
        _weaponWidgets.HandTypeText->SetText(Localization->GetTextByEnum(config->hand_type));
    _weaponWidgets.Badges.WriteNames(*Localization, config->rarity_type, config->player_class);
}

} // namespace Cindervault::GameLogic::Cards
