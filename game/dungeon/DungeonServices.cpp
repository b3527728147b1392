/*
 * Forwards dungeon requests to the hero's services, each fetched from the container at the moment
 * of the call. When a service is not bound, the actions do nothing and the queries answer with a
 * default, so callers need no checks of their own. The object holds nothing but a reference to the
 * container, which must therefore outlive it.
 */
#include "game/dungeon/DungeonServices.h"

#include "engine/di/Container.h"
#include "game/battle/ComboManager.h"
#include "game/battle/monsters/ITutorialProgress.h"
#include "game/foundation/modules/AdsModule.h"
#include "game/foundation/modules/AnalyticsModule.h"
#include "game/foundation/modules/IFloatingMessageService.h"
#include "game/foundation/modules/RewardedAd.h"
#include "game/player/debuffs/PlayerDebuffManager.h"
#include "game/player/profile/PlayerProfile.h"
#include "game/player/saveload/SaveLoadManager.h"
#include "game/player/vitals/PlayerAttributeManager.h"

namespace Cindervault::Dungeon
{

void DungeonServices::ChangeSaveEnabled(bool isEnabled)
{
    // Without a bound save manager the request is dropped and the caller gets no sign of it; both
    // save methods below behave the same way.
    if (auto* saves = _container.TryResolve<SaveLoadLogic::SaveLoadManager>())
        saves->ChangeSaveEnabled(isEnabled);
}

void DungeonServices::SavePlayer(bool isForceSave)
{
    if (auto* saves = _container.TryResolve<SaveLoadLogic::SaveLoadManager>())
        saves->SavePlayer(isForceSave);
}

void DungeonServices::SavePlayerCards(bool isForceSave)
{
    if (auto* saves = _container.TryResolve<SaveLoadLogic::SaveLoadManager>())
        saves->SavePlayerCards(isForceSave);
}

bool DungeonServices::IsAnyTutorialInProgress() const
{
    auto* tutorials = _container.TryResolve<GameLogic::ITutorialProgress>();
    // With no tutorial service bound the answer is false, so callers carry on as if no tutorial
    // were running.
    return tutorials && tutorials->IsAnyTutorialInProgress();
}

int DungeonServices::PlayerLevel() const
{
    auto* profile = _container.TryResolve<GameLogic::Player::PlayerProfile>();
    // The save data is tested before the level is read, because a profile can be bound before its
    // data exists. Either gap gives level 1, so loot scaled by level still gets a usable number.
    return profile && profile->GetProfileSaveData() ? profile->Level() : 1;
}

void DungeonServices::AddPlayerDebuff(const Storages::Datas::CardDebuffData& debuffData)
{
    if (auto* debuffs = _container.TryResolve<GameLogic::Player::PlayerDebuffManager>())
        debuffs->AddDebuff(debuffData);
}

void DungeonServices::RestorePlayerAttributes()
{
    auto* attributes = _container.TryResolve<GameLogic::Player::PlayerAttributeManager>();
    if (!attributes)
        return;
    // The same amount goes to each of the three attributes, one call apiece; other attribute types
    // are left alone.
    for (auto type : {GlobalEnums::PlayerAttributeType::Health, GlobalEnums::PlayerAttributeType::Mana,
                      GlobalEnums::PlayerAttributeType::Energy})
        attributes->ChangeAttribute(type, 100.0f);
}

void DungeonServices::ResetCombo()
{
    if (auto* combo = _container.TryResolve<GameLogic::Battle::ComboManager>())
        combo->ResetCombo();
}

void DungeonServices::FinishBattleCombo()
{
    if (auto* combo = _container.TryResolve<GameLogic::Battle::ComboManager>())
        combo->OnFinishBattle();
}

void DungeonServices::LogBossRootReached(const std::string& rootKey)
{
    if (auto* analytics = _container.TryResolve<Utils::Modules::AnalyticsModule>())
        analytics->LogEvent(Utils::Modules::AnalyticsEvent::BossRootReached, rootKey);
}

void DungeonServices::ShowRewardedAd(std::function<void(bool)> onComplete)
{
    // Unlike the other methods, this one passes the pointer on even when it is null, leaving the
    // missing module to the helper, which also receives onComplete. The callback is moved, so it
    // must not be used here afterwards.
    Utils::Modules::ShowRewardedAdOrFail(_container.TryResolve<Utils::Modules::AdsModule>(),
                                         std::move(onComplete));
}

void DungeonServices::ShowFloatingMessage(const std::string& text)
{
    if (auto* overlay = _container.TryResolve<Utils::Modules::IFloatingMessageService>())
        overlay->ShowFloatingMessage(text);
}

} // namespace Cindervault::Dungeon
