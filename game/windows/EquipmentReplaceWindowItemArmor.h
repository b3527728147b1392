/*
 * Adds three stat texts and an armour picture library to the shared item view; SetParts and Inject
 * both come before SetupArmor, which writes to the parts and reads the storages.
 */
#pragma once

#include "game/player/save/PlayerCardsSaveData.h"
#include "game/windows/EquipmentReplaceWindowItemBase.h"

#include <memory>

namespace Cindervault::Libraries
{
class ArmorImagesLibrary;
}

namespace Cindervault::UI
{

// An equipped piece of armour in the replacement window: its row's words and picture.
class EquipmentReplaceWindowItemArmor : public EquipmentReplaceWindowItemBase
{
public:
    // A text may be left unset, as Write skips it.
    struct Parts
    {
        Engine::Ref<Engine::Text> DefText;
        Engine::Ref<Engine::Text> HpText;
        Engine::Ref<Engine::Text> BodyTypeText;
    };

    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }
    void Inject(Engine::Container& container) override;

    // saveData must not be null: its CardId is read at once.
    Engine::Task<void> SetupArmor(std::shared_ptr<const SaveLoadLogic::ArmorCardSaveData> saveData);

private:
    Parts _parts;
    Libraries::ArmorImagesLibrary* _armorImagesLibrary = nullptr;
};

} // namespace Cindervault::UI
