#pragma once

#include "engine/async/Task.h"

namespace Engine
{
class Container;
class DataFolder;
class Prefs;
} // namespace Engine

namespace Cindervault::SaveLoadLogic
{

class SaveLoadManager;

// Decides whether a start makes a new hero. The preference store is not trusted with that on its own: it
// can be damaged, emptied, deleted or unusable while both save files are whole, and a new hero would then be
// written over the player's. A start is a first start only when no save file of the current format is
// there; files of the earlier format (the welcome-back case) do not count.
class FirstOpenResolver
{
public:
    void Inject(Engine::Container& container);

    // Before the profile and the cards are initialised.
    bool IsFirstOpen() const;

    // Once the profile and the cards are initialised and the data migrations have run (which run none
    // while "First Open" is not set, so a hero kept this way is not taken for an old one and reset): when
    // the hero came from the save files but "First Open" was missing or unreadable, it is stored again.
    void RestoreFirstOpen(bool isLoadedFromSave);

    // Whether what the player does now will be there at the next start: the preference store is on disk
    // and a file can be written in the data folder. Writes a small probe file on a worker.
    Engine::Task<bool> CanKeepProgress() const;

private:
    const Engine::DataFolder* _dataFolder = nullptr;
    Engine::Prefs* _prefs = nullptr;
    SaveLoadManager* _saveLoadManager = nullptr;
};

} // namespace Cindervault::SaveLoadLogic
