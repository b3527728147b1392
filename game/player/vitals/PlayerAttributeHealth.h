#pragma once

#include "game/player/vitals/PlayerAttributeBase.h"

#include <optional>
#include <string>

namespace Cindervault::Storages
{
class LocalizationConfigStorage;
}

namespace Cindervault::GameLogic::Player
{

class IDeathDialogueServices;
class PlayerPerksManager;

// Health never reaches zero for good: the KissOfDeath perk saves the hero once per run of the app, otherwise
// health stays at "1", the death signal fires and the death dialogue offers a revival or running away.
class PlayerAttributeHealth final : public PlayerAttributeBase
{
public:
    static constexpr int DeathDialogueGroupId = 112;
    static constexpr const char* MeditateActionKey = "meditate";
    static constexpr const char* LeaveActionKey = "leave";
    static constexpr const char* AdFailedMessageKey = "floating_message_something_went_wrong";

    void Inject(Engine::Container& container);

    void Initialize(PlayerAttributeManager& attributeManager) override;
    void ChangeAttribute(const std::string& value) override;
    void OnMaxAttributeChanged(const GameEvents::MaxAttributeChangedSignal& signal) override;

    bool CanShowDeathDialogue();
    void HandleDialogueReply(const std::optional<std::string>& actionKey);
    void OnAdShown(bool isSuccess);

private:
    PlayerPerksManager* PerksManager();
    IDeathDialogueServices* DeathDialogueServices();

    bool _isPerkHandled = false;
    Engine::Container* _container = nullptr;
    Storages::LocalizationConfigStorage* _localization = nullptr;
    // Found on first use: they belong to the scene and may be bound after the vitals.
    PlayerPerksManager* _perksManager = nullptr;
    IDeathDialogueServices* _deathDialogueServices = nullptr;
};

} // namespace Cindervault::GameLogic::Player
