#pragma once

#include "engine/async/Task.h"

#include <string>

namespace Cindervault::Dungeon
{

// The shared services the start-up brings up, one call per thing it asks of them. The composition root
// binds them to the game's services; the start-up only decides the order.
class IStartUpServices
{
public:
    virtual ~IStartUpServices() = default;

    virtual Engine::Task<void> LoadStorages() = 0;
    // Whether no player is stored yet: the profile and the cards are then made new.
    virtual bool IsFirstOpen() const = 0;
    virtual Engine::Task<void> InitializePlayerProfile(bool isFirstOpen) = 0;
    // The language of the player's settings record, once the profile is loaded.
    virtual std::string PlayerLanguageId() const = 0;
    virtual Engine::Task<void> InitializePlayerCards(bool isFirstOpen) = 0;

    virtual bool IsRemoteConfigInitialized() const = 0;
    virtual bool IsAppUpdateAvailable() const = 0;
    virtual Engine::Task<void> ProcessGameUpdates() = 0;

    virtual void InitializePlayerAttributes() = 0;
    virtual void InitializePlayerPerks() = 0;
    virtual void InitializeCombo() = 0;
    virtual void InitializeCritMiss() = 0;
    virtual void InitializeDialogueGlobalParameters() = 0;
    virtual Engine::Task<void> InitializeUi() = 0;
    virtual void InitializeAudio() = 0;
    virtual void InitializeQuests() = 0;
    // Once the managers are up: tells the player when this folder cannot keep their progress.
    virtual Engine::Task<void> CheckProgressCanBeKept() = 0;

    virtual void FireLevelLoaded() = 0;
    virtual void PlayBackgroundMusic() = 0;

    // Ordinary save requests of the two save files: dropped while saving is switched off.
    virtual void SavePlayer() = 0;
    virtual void SavePlayerCards() = 0;
};

} // namespace Cindervault::Dungeon
