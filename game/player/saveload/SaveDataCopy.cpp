/*
 * Builds independent copies of the two save roots by walking their shared pointers. Each DeepCopy
 * starts from a plain copy of the root, then replaces its pointer members with copies made by one
 * GraphCopier. The copier's Copy looks an object up by address and calls MakeCopy only for one it
 * has not met, and the MakeCopy overloads call back into Copy for what the object points to.
 */
#include "game/player/saveload/SaveDataCopy.h"

#include <unordered_map>

namespace Cindervault::SaveLoadLogic
{
namespace
{

// Copies each reached object once, keyed by its address, so shared objects stay shared.
class GraphCopier
{
public:
    // T picks the MakeCopy overload, and a type without its own gets the generic one. That one
    // copies pointer members as they are, so a type that holds shared pointers needs an overload
    // here, or its copy would still share them with the live record.
    template <typename T> std::shared_ptr<T> Copy(const std::shared_ptr<T>& original)
    {
        if (!original)
            return nullptr;
        auto found = _copies.find(original.get());
        if (found != _copies.end())
            return std::static_pointer_cast<T>(found->second);
        auto copy = MakeCopy(*original);
        // The entry is made only once the copy is complete, so the saved objects must not form a
        // cycle: one that reached itself would recurse without end.
        _copies.emplace(original.get(), copy);
        return copy;
    }

    template <typename T>
    std::vector<std::shared_ptr<T>> CopyAll(const std::vector<std::shared_ptr<T>>& originals)
    {
        std::vector<std::shared_ptr<T>> copies;
        copies.reserve(originals.size());
        // Null entries are copied as null, so each element keeps its index.
        for (const auto& original : originals)
            copies.push_back(Copy(original));
        return copies;
    }

private:
    template <typename T> std::shared_ptr<T> MakeCopy(const T& original)
    {
        return std::make_shared<T>(original);
    }

    // Fields are copied one by one here and in the container, inventory and equipment overloads; a
    // field added to one of those types stays at its default in the copy until it is added here
    // too. When FirstPerk is also in AllPerks, the second visit finds the first copy in the table.
    std::shared_ptr<PlayerPerkSaveData> MakeCopy(const PlayerPerkSaveData& original)
    {
        auto copy = std::make_shared<PlayerPerkSaveData>();
        copy->FirstPerk = Copy(original.FirstPerk);
        copy->SecondPerk = Copy(original.SecondPerk);
        copy->ThirdPerk = Copy(original.ThirdPerk);
        copy->AllPerks = CopyAll(original.AllPerks);
        return copy;
    }

    // A card list may hold the derived kinds; a plain copy of the base would cut off their members.
    std::shared_ptr<CardSaveData> MakeCopy(const CardSaveData& original)
    {
        if (const auto* weapon = dynamic_cast<const WeaponCardSaveData*>(&original))
            return std::make_shared<WeaponCardSaveData>(*weapon);
        if (const auto* armor = dynamic_cast<const ArmorCardSaveData*>(&original))
            return std::make_shared<ArmorCardSaveData>(*armor);
        return std::make_shared<CardSaveData>(original);
    }

    std::shared_ptr<InventorySaveData::InventoryContainerSaveData>
    MakeCopy(const InventorySaveData::InventoryContainerSaveData& original)
    {
        auto copy = std::make_shared<InventorySaveData::InventoryContainerSaveData>();
        copy->InventoryZoneType = original.InventoryZoneType;
        copy->Cards = CopyAll(original.Cards);
        copy->MaxCardsAmount = original.MaxCardsAmount;
        copy->AdditionalCardsAmount = original.AdditionalCardsAmount;
        return copy;
    }

    std::shared_ptr<InventorySaveData> MakeCopy(const InventorySaveData& original)
    {
        auto copy = std::make_shared<InventorySaveData>();
        copy->ContainerSaveDatas = CopyAll(original.ContainerSaveDatas);
        return copy;
    }

    std::shared_ptr<EquipmentSaveData> MakeCopy(const EquipmentSaveData& original)
    {
        auto copy = std::make_shared<EquipmentSaveData>();
        copy->RightHandWeapon = CopyCard(original.RightHandWeapon);
        copy->LeftHandWeapon = CopyCard(original.LeftHandWeapon);
        copy->ArmorSaveDatas.reserve(original.ArmorSaveDatas.size());
        for (const auto& armor : original.ArmorSaveDatas)
            copy->ArmorSaveDatas.push_back(CopyCard(armor));
        return copy;
    }

    // Worn cards go through the same table as the container cards, so one object reached from both places
    // stays one object.
    template <typename Kind> std::shared_ptr<Kind> CopyCard(const std::shared_ptr<Kind>& original)
    {
        // Going through CardSaveData makes the table key and the stored pointer the same type for
        // worn and stored cards. The cast back to Kind holds because MakeCopy recreates weapons
        // and armor as their own kind.
        return std::static_pointer_cast<Kind>(Copy(std::static_pointer_cast<CardSaveData>(original)));
    }

    // Keys are bare addresses, valid only while the originals live, so a copier serves a single
    // DeepCopy call.
    std::unordered_map<const void*, std::shared_ptr<void>> _copies;
};

} // namespace

ProfileSaveData DeepCopy(const ProfileSaveData& profile)
{
    GraphCopier copier;
    // This copies the pointers too, so until the lines below replace them the copy shares those
    // objects with the original. A new pointer member of the root needs its own line here.
    ProfileSaveData copy = profile;
    copy.PerkSaveData = copier.Copy(profile.PerkSaveData);
    copy.SettingsSaveData = copier.Copy(profile.SettingsSaveData);
    copy.ActiveQuestSaveData = copier.Copy(profile.ActiveQuestSaveData);
    return copy;
}

PlayerCardsSaveData DeepCopy(const PlayerCardsSaveData& cards)
{
    // One copier for both members, so a weapon that is in the inventory and in a hand stays one
    // object in the copy.
    GraphCopier copier;
    PlayerCardsSaveData copy = cards;
    copy.inventorySaveData = copier.Copy(cards.inventorySaveData);
    copy.EquipmentSaveData = copier.Copy(cards.EquipmentSaveData);
    return copy;
}

} // namespace Cindervault::SaveLoadLogic
