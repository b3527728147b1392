#pragma once

#include "engine/ui/Button.h"
#include "game/player/save/PlayerCardsSaveData.h"
#include "game/windows/EquipmentReplaceWindowItemBase.h"

#include <functional>
#include <memory>

namespace Cindervault::Libraries
{
class WeaponImagesLibrary;
}

namespace Cindervault::UI
{

// An equipped weapon in the replacement window: its row's words and picture, and, where the player picks
// the hand, a tap to select it.
class EquipmentReplaceWindowItemWeapon : public EquipmentReplaceWindowItemBase
{
public:
    struct Parts
    {
        Engine::Ref<Engine::Text> AtkText;
        Engine::Ref<Engine::Text> HandTypeText;
        // Optional: a view without them is never selectable and shows no selection.
        Engine::Ref<Engine::Button> ItemBtn;
        Engine::Ref<Engine::GameObject> Selection;
    };

    void SetParts(Parts parts);
    const Parts& GetParts() const { return _parts; }
    void Inject(Engine::Container& container) override;

    Engine::Task<void> SetupWeapon(std::shared_ptr<const SaveLoadLogic::WeaponCardSaveData> saveData);
    void SetSelectable(bool isSelectable, std::function<void(EquipmentReplaceWindowItemWeapon&)> clickAction);
    void ChangeSelection(bool isSelected);
    bool IsSelected() const;

    const std::shared_ptr<const SaveLoadLogic::WeaponCardSaveData>& WeaponSaveData() const
    {
        return _weaponSaveData;
    }

private:
    void OnItemClick();

    Parts _parts;
    std::shared_ptr<const SaveLoadLogic::WeaponCardSaveData> _weaponSaveData;
    std::function<void(EquipmentReplaceWindowItemWeapon&)> _clickAction;
    Libraries::WeaponImagesLibrary* _weaponImagesLibrary = nullptr;
};

} // namespace Cindervault::UI
