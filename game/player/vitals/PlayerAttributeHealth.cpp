/*
 * Applies changes to the hero's health and handles the moment it runs out. Each change goes
 * through the base class first; if nothing is left, an active KissOfDeath perk is spent on a
 * refill, otherwise health is held at "1", the death signal fires and, where allowed, the dialogue
 * opens. Its reply comes back through a callback, which may show an ad whose success refills all
 * three vitals through the manager.
 */
#include "game/player/vitals/PlayerAttributeHealth.h"

#include "engine/di/Container.h"
#include "engine/signals/SignalBus.h"
#include "game/data/LocalizationConfigStorage.h"
#include "game/foundation/BalanceConverterExtensions.h"
#include "game/foundation/signals/PlayerSignals.h"
#include "game/player/perks/PlayerPerksManager.h"
#include "game/player/profile/PlayerProfile.h"
#include "game/player/vitals/IDeathDialogueServices.h"
#include "game/player/vitals/PlayerAttributeManager.h"

#include <algorithm>

namespace Cindervault::GameLogic::Player
{

using GlobalEnums::PlayerAttributeType;
using GlobalEnums::PlayerPerkType;
using Utils::BalanceConverterExtensions;

void PlayerAttributeHealth::Inject(Engine::Container& container)
{
    // The base Inject is not virtual and has to be called here: it fills the profile, save manager
    // and signal bus that Initialize relies on.
    PlayerAttributeBase::Inject(container);
    _container = &container;
    _localization = &container.Resolve<Storages::LocalizationConfigStorage>();
}

void PlayerAttributeHealth::Initialize(PlayerAttributeManager& attributeManager)
{
    // The type and the maximum must be in place before InitializeBase, which passes both when it
    // reads the saved value.
    _attributeType = PlayerAttributeType::Health;
    SetMaxValue(_playerProfile->GetPlayerGeneralHp());
    InitializeBase(attributeManager);
}

void PlayerAttributeHealth::OnMaxAttributeChanged(const GameEvents::MaxAttributeChangedSignal&)
{
    ApplyNewMaxValue(_playerProfile->GetPlayerGeneralHp());
}

PlayerPerksManager* PlayerAttributeHealth::PerksManager()
{
    if (!_perksManager && _container)
        _perksManager = &_container->Resolve<PlayerPerksManager>();
    return _perksManager;
}

IDeathDialogueServices* PlayerAttributeHealth::DeathDialogueServices()
{
    // Optional until the dungeon's death dialogue joins the scene.
    if (!_deathDialogueServices && _container)
        _deathDialogueServices = _container->TryResolve<IDeathDialogueServices>();
    return _deathDialogueServices;
}

void PlayerAttributeHealth::ChangeAttribute(const std::string& value)
{
    PlayerAttributeBase::ChangeAttribute(value);
    // A maximum of zero reports a progress of 1, so a damaged level row returns here and does not
    // kill the hero.
    if (GetProgressValue() > 0)
        return;

    auto* perks = PerksManager();
    if (!_isPerkHandled && perks && perks->HasActivePerk(PlayerPerkType::KissOfDeath))
    {
        // Marked before the nested ChangeAttribute, which enters this method again; marked later,
        // a share that left health at zero would recurse without end.
        _isPerkHandled = true;
        const float percent = perks->GetActivePerkValue(PlayerPerkType::KissOfDeath);
        // A zero share falls through the inner call to the death below, since the perk is spent by then.
        ChangeAttribute(BalanceConverterExtensions::RoundNumberWithPrefix(
            WithoutFloatNoise(BalanceConverterExtensions::GetPercent(AttributeMaxValue(), percent)), "0.##"));
        return;
    }

    if (AttributeValue() == "0")
    {
        // SetAttributeValue only stores the text. The base has already announced and saved the
        // zero, so both are repeated to replace it with "1".
        SetAttributeValue("1");
        FireAttributeChanged();
        SaveAttribute();
    }
    _signalBus->Fire(GameEvents::PlayerDeathSignal());

    if (CanShowDeathDialogue())
        DeathDialogueServices()->ShowDialogueWindow(DeathDialogueGroupId,
                                                    [this](const std::optional<std::string>& actionKey)
                                                    { HandleDialogueReply(actionKey); });
}

bool PlayerAttributeHealth::CanShowDeathDialogue()
{
    const auto& completed = _playerProfile->GetProfileSaveData()->CompletedTutorials;
    // A missing tutorial list counts as the tutorial not being completed.
    if (!completed ||
        std::ranges::find(*completed, Tutorial::TutorialType::FirstDeathTutorial) == completed->end())
        return false;
    auto* services = DeathDialogueServices();
    if (!services)
        return false;
    const auto tableCard = services->GetTableCardKind();
    // The boss answers the death signal with its own dialogue.
    return tableCard != IDeathDialogueServices::TableCardKind::None &&
           tableCard != IDeathDialogueServices::TableCardKind::Boss;
}

void PlayerAttributeHealth::HandleDialogueReply(const std::optional<std::string>& actionKey)
{
    auto* services = DeathDialogueServices();
    if (!actionKey || !services)
        return;
    if (*actionKey == MeditateActionKey)
    {
        services->ChangeBlockerState(true);
        // The blocker stays up and the dialogue stays open until OnAdShown runs.
        services->ShowRewardedAd([this](bool isSuccess) { OnAdShown(isSuccess); });
        return;
    }
    if (*actionKey == LeaveActionKey)
    {
        if (services->GetTableCardKind() == IDeathDialogueServices::TableCardKind::Monster)
        {
            services->HandlePlayerRunAway();
            services->HideDialogueWindow();
        }
        return;
    }
    // A key that is neither of the two above simply closes the window.
    services->HideDialogueWindow();
}

void PlayerAttributeHealth::OnAdShown(bool isSuccess)
{
    auto* services = DeathDialogueServices();
    if (!services)
        return;
    // Lowered before the result is looked at, so a failed ad does not leave the blocker up.
    services->ChangeBlockerState(false);
    if (isSuccess)
    {
        // The float overload takes a percentage of what is missing: at "1" of "200" it adds 199,
        // which fills the vital.
        for (auto type :
             {PlayerAttributeType::Health, PlayerAttributeType::Mana, PlayerAttributeType::Energy})
            AttributeManager()->ChangeAttribute(type, 100.0f);
        services->HideDialogueWindow();
        return;
    }
    // The dialogue is not hidden here, so the player can still choose another reply.
    services->ShowFloatingMessage(_localization ? _localization->GetText(AdFailedMessageKey)
                                                : AdFailedMessageKey);
}

} // namespace Cindervault::GameLogic::Player
