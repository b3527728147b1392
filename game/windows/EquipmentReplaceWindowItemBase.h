#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/GlobalEnums.h"
#include "game/foundation/injection/ISceneInjectable.h"

namespace Cindervault::Storages
{
class CardsConfigStorage;
class LocalizationConfigStorage;
namespace Datas
{
struct CardConfigData;
}
} // namespace Cindervault::Storages
namespace Cindervault::Libraries
{
class CardImagesLibrary;
}

namespace Cindervault::UI
{

// What the weapon and armour views of the replacement window share: the card's name, level, rarity and
// class, and its picture, all from its row.
class EquipmentReplaceWindowItemBase : public Engine::Component, public Installers::ISceneInjectable
{
public:
    struct CommonParts
    {
        Engine::Ref<Engine::Text> Name;
        Engine::Ref<Engine::Text> LevelText;
        Engine::Ref<Engine::Text> RarityText;
        Engine::Ref<Engine::Text> ClassText;
        Engine::Ref<Engine::Image> Image;
    };

    void SetCommonParts(CommonParts parts) { _common = std::move(parts); }
    const CommonParts& GetCommonParts() const { return _common; }
    void Inject(Engine::Container& container) override;

protected:
    // The row of the card, or null (logged) when it is missing or of another kind.
    const Storages::Datas::CardConfigData* FindRow(GlobalEnums::CardType cardType, int cardId) const;
    // Name, level, rarity, class; the picture is loaded from the library.
    Engine::Task<void> ShowCommon(const Storages::Datas::CardConfigData& row,
                                  GlobalEnums::CardRarityType rarity,
                                  GlobalEnums::PlayerClassType playerClass,
                                  Libraries::CardImagesLibrary* images);
    static void Write(const Engine::Ref<Engine::Text>& text, const std::string& value);

    Storages::CardsConfigStorage* CardsConfig = nullptr;
    Storages::LocalizationConfigStorage* Localization = nullptr;

private:
    CommonParts _common;
};

} // namespace Cindervault::UI
