#pragma once

namespace Cindervault::Dungeon
{

// What a loot drop needs of the hero's side: the save switch and the saves, whether a tutorial owns the
// switch, and the hero's level that negative levels of the loot table count from.
class ILootDropContext
{
public:
    virtual ~ILootDropContext() = default;
    virtual void ChangeSaveEnabled(bool isEnabled) = 0;
    virtual void SavePlayer(bool isForceSave) = 0;
    virtual void SavePlayerCards(bool isForceSave) = 0;
    virtual bool IsAnyTutorialInProgress() const = 0;
    virtual int PlayerLevel() const = 0;
};

} // namespace Cindervault::Dungeon
