/*
 * Turns a card's config row into the texts and picture that the weapon and armour views have in
 * common. A derived view gets its row from FindRow, writes its own stats with Write, then awaits
 * ShowCommon, which fills the texts at once and the picture when it has loaded. Inject must come
 * first, as both storages are used unchecked.
 */
#include "game/windows/EquipmentReplaceWindowItemBase.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "game/data/CardsConfigStorage.h"
#include "game/data/LocalizationConfigStorage.h"
#include "game/data/libraries/CardImagesLibrary.h"
#include "game/ui/LocalizedFormat.h"

namespace Cindervault::UI
{

void EquipmentReplaceWindowItemBase::Inject(Engine::Container& container)
{
    CardsConfig = &container.Resolve<Storages::CardsConfigStorage>();
    Localization = &container.Resolve<Storages::LocalizationConfigStorage>();
}

const Storages::Datas::CardConfigData* EquipmentReplaceWindowItemBase::FindRow(GlobalEnums::CardType cardType,
                                                                               int cardId) const
{
    const auto* row = CardsConfig->GetCardConfigById(cardType, cardId);
    if (!row)
        Engine::Log::Error("Trying to apply wrong config {}!", cardId);
    return row;
}

void EquipmentReplaceWindowItemBase::Write(const Engine::Ref<Engine::Text>& text, const std::string& value)
{
    // Texts are optional parts, so an unset one is skipped.
    if (text)
        text->SetText(value);
}

Engine::Task<void> EquipmentReplaceWindowItemBase::ShowCommon(const Storages::Datas::CardConfigData& row,
                                                              GlobalEnums::CardRarityType rarity,
                                                              GlobalEnums::PlayerClassType playerClass,
                                                              Libraries::CardImagesLibrary* images)
{
    // image_key serves twice: alone it finds the picture, and with "_title" added it is the key of
    // the name, so "sword" looks up "sword_title".
    Write(_common.Name, Localization->GetText(row.image_key + "_title"));
    Write(_common.LevelText,
          LocalizedFormat::Format("{0} {1}", Localization->GetText("label_level_short"), row.level));
    Write(_common.RarityText, Localization->GetTextByEnum(rarity));
    Write(_common.ClassText, Localization->GetTextByEnum(playerClass));
    // The texts are already written, so a missing library costs just the picture.
    if (!images || !_common.Image)
        co_return;
    // The view can be destroyed while the picture loads. self is tested first after the await,
    // before _common is touched, so that order has to stay.
    Engine::Ref<EquipmentReplaceWindowItemBase> self(this);
    const std::optional<Engine::Sprite> sprite = co_await images->GetCardImageById(row.image_key);
    if (self && sprite && _common.Image)
        _common.Image->SetSprite(*sprite);
}

} // namespace Cindervault::UI
