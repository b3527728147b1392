/*
 * Carries a monster card's requests to the service that handles them, looking that service up in
 * the container on each call. When the lookup gives null, queries answer with a neutral value and
 * commands do nothing, apart from the rewarded ad, which hands the null on. Nothing is cached
 * between calls, and the object holds only a reference to the container, which must outlive it.
 */
#include "game/battle/monsters/MonsterBattleContext.h"

#include "engine/di/Container.h"
#include "engine/storage/Prefs.h"
#include "game/battle/ComboManager.h"
#include "game/battle/PlayerUltimateManager.h"
#include "game/foundation/PrefsNames.h"
#include "game/foundation/modules/AdsModule.h"
#include "game/foundation/modules/AnalyticsModule.h"
#include "game/foundation/modules/AudioModule.h"
#include "game/foundation/modules/IFloatingMessageService.h"
#include "game/foundation/modules/RewardedAd.h"
#include "game/player/debuffs/PlayerDebuffManager.h"
#include "game/player/perks/PlayerPerksManager.h"
#include "game/player/perks/PlayerStatsManager.h"
#include "game/player/profile/PlayerProfile.h"
#include "game/player/saveload/SaveLoadManager.h"
#include "game/player/vitals/PlayerAttributeManager.h"

namespace Cindervault::GameLogic
{

using namespace GameLogic::Player;

// Attack and defence travel as text numbers, so the fallback without a profile is the text "0",
// which number code can still read.
std::string MonsterBattleContext::GetPlayerGeneralAtk()
{
    auto* profile = _container.TryResolve<PlayerProfile>();
    return profile ? profile->GetPlayerGeneralAtk() : "0";
}

std::string MonsterBattleContext::GetPlayerGeneralDef()
{
    auto* profile = _container.TryResolve<PlayerProfile>();
    return profile ? profile->GetPlayerGeneralDef() : "0";
}

float MonsterBattleContext::GetPlayerStealth() const
{
    auto* stats = _container.TryResolve<PlayerStatsManager>();
    return stats ? stats->GetStatFloatValue(GlobalEnums::PlayerStatType::Stealth) : 0.0f;
}

// The null test comes first, so without a perks manager no perk counts as active.
bool MonsterBattleContext::HasActivePerk(GlobalEnums::PlayerPerkType perkType) const
{
    auto* perks = _container.TryResolve<PlayerPerksManager>();
    return perks && perks->HasActivePerk(perkType);
}

// A 0 alone does not tell a missing manager from a perk worth 0; HasActivePerk answers whether the
// perk is active.
float MonsterBattleContext::GetActivePerkValue(GlobalEnums::PlayerPerkType perkType) const
{
    auto* perks = _container.TryResolve<PlayerPerksManager>();
    return perks ? perks->GetActivePerkValue(perkType) : 0.0f;
}

// The delta is handed on as it came, so its sign and number format are up to the caller.
void MonsterBattleContext::ChangePlayerHealth(const std::string& delta)
{
    if (auto* attributes = _container.TryResolve<PlayerAttributeManager>())
        attributes->ChangeAttribute(GlobalEnums::PlayerAttributeType::Health, delta);
}

void MonsterBattleContext::AddPlayerDebuff(const Storages::Datas::CardDebuffData& debuffData)
{
    if (auto* debuffs = _container.TryResolve<PlayerDebuffManager>())
        debuffs->AddDebuff(debuffData);
}

void MonsterBattleContext::ChangeSaveEnabled(bool isEnabled)
{
    if (auto* saves = _container.TryResolve<SaveLoadLogic::SaveLoadManager>())
        saves->ChangeSaveEnabled(isEnabled);
}

void MonsterBattleContext::FinishCombo()
{
    if (auto* combo = _container.TryResolve<Battle::ComboManager>())
        combo->OnFinishBattle();
}

void MonsterBattleContext::PlayHitMaceSound()
{
    if (auto* audio = _container.TryResolve<Utils::Modules::AudioModule>())
        audio->Play(Utils::Modules::AudioTypeSound::HitMace);
}

void MonsterBattleContext::LogBossKill()
{
    if (auto* analytics = _container.TryResolve<Utils::Modules::AnalyticsModule>())
        analytics->LogEvent(Utils::Modules::AnalyticsEvent::MonsterKill, "Boss");
}

void MonsterBattleContext::TryShowUltimatePanel()
{
    if (auto* ultimate = _container.TryResolve<PlayerUltimateManager>())
        ultimate->TryShowUltimatePanel();
}

// Gives an empty string when the preferences are not bound, so callers must be ready for one.
std::string MonsterBattleContext::GetBossRootKey() const
{
    auto* prefs = _container.TryResolve<Engine::Prefs>();
    return prefs ? prefs->GetString(Utils::PrefsNames::BossRootKeySave) : std::string();
}

// The module is passed on as found, null included, so the outcome without one is decided by the
// helper and not here. The callback is moved into it and is not called from this method.
void MonsterBattleContext::ShowRewardedAd(std::function<void(bool)> onComplete)
{
    Utils::Modules::ShowRewardedAdOrFail(_container.TryResolve<Utils::Modules::AdsModule>(),
                                         std::move(onComplete));
}

void MonsterBattleContext::ShowFloatingMessage(const std::string& text)
{
    if (auto* overlay = _container.TryResolve<Utils::Modules::IFloatingMessageService>())
        overlay->ShowFloatingMessage(text);
}

} // namespace Cindervault::GameLogic
