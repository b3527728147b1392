#pragma once

namespace Engine
{
class Prefs;
}

namespace Cindervault::SaveLoadLogic
{
struct EquipmentSaveData;
struct InventorySaveData;
} // namespace Cindervault::SaveLoadLogic

namespace Cindervault::Utils::GameUpdate
{

// The steps of a progress reset that the migrations share. None of them saves.
class GameUpdateResets
{
public:
    // Back to the entrance of the first level, with no room, quote, merchant or boss seen.
    static void ClearDungeonPrefs(Engine::Prefs& prefs);
    static void ClearQuestPrefs(Engine::Prefs& prefs);
    static void ClearInventoryContainers(SaveLoadLogic::InventorySaveData& inventory);
    static void RemoveAllArmor(SaveLoadLogic::EquipmentSaveData& equipment);
    // The left-hand weapon, or the right-hand one when the left is empty: a two-handed weapon leaves both
    // hands, and of two one-handed weapons the right one stays.
    static void RemoveOneWeapon(SaveLoadLogic::EquipmentSaveData& equipment);
};

} // namespace Cindervault::Utils::GameUpdate
