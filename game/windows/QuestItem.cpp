/*
 * Draws one quest row and carries out its claim. Initialize stores the quest, switches every look
 * off and then turns on the one for the given status; the completed look also gathers the rewards
 * that a later click will pay. OnClaimBtnClick pays them, shows the claimed look at once and
 * starts RecordClaim, which waits for the player save, adds the quest to the stored list of
 * claimed ids and fires the signal. Inject has to run before Initialize, because the injected
 * services are used without a check.
 */
#include "game/windows/QuestItem.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/signals/SignalBus.h"
#include "engine/storage/Prefs.h"
#include "game/data/DropConfigStorage.h"
#include "game/data/LocalizationConfigStorage.h"
#include "game/foundation/BalanceConverterExtensions.h"
#include "game/foundation/PlayerPrefsExtensions.h"
#include "game/foundation/PrefsNames.h"
#include "game/foundation/signals/QuestSignals.h"
#include "game/player/profile/PlayerProfile.h"
#include "game/player/quests/QuestBase.h"
#include "game/player/quests/QuestManager.h"
#include "game/player/saveload/SaveLoadManager.h"
#include "game/ui/ClickBinding.h"
#include "game/ui/LocalizedFormat.h"

#include <algorithm>

namespace Cindervault::UI
{

using GameLogic::Player::QuestStatus;
using Utils::BalanceConverterExtensions;
namespace Datas = Storages::Datas;

namespace
{

// The progress line and the bar's fill of the active quest, by the kind of its goal.
std::pair<std::string, float> Progress(const Datas::QuestConfigDetails* details, int progress)
{
    if (const auto* spend = dynamic_cast<const Datas::SpendResourceDetails*>(details))
    {
        // Counted in tenths of a percent of the amount to spend.
        const std::string spent = BalanceConverterExtensions::RoundNumberWithPrefix(
            BalanceConverterExtensions::GetPercent(spend->spend_amount, static_cast<float>(progress) / 10.0f),
            "0.##");
        // A progress of 250 stands for 25.0 percent: the text shows a quarter of the amount and
        // the fill is 0.25. A progress of 1000 fills the bar.
        return {spent + "/" + spend->spend_amount, static_cast<float>(progress) / 1000.0f};
    }
    // Below zero means that no target was found, which differs from a target of 0, a goal of
    // nothing.
    int needed = -1;
    // The details' own class decides where the target comes from. A level goal with player_level
    // -1 takes a target of 1 in place of a level number.
    if (const auto* collect = dynamic_cast<const Datas::CollectItemDetails*>(details))
        needed = collect->item_amount;
    else if (const auto* kill = dynamic_cast<const Datas::KillMonsterDetails*>(details))
        needed = kill->monster_amount;
    else if (const auto* level = dynamic_cast<const Datas::LevelUpDetails*>(details))
        needed = level->player_level == -1 ? 1 : level->player_level;
    else if (const auto* rooms = dynamic_cast<const Datas::PassRoomsDetails*>(details))
        needed = rooms->rooms_amount;
    else if (dynamic_cast<const Datas::PassSpecificRoomsDetails*>(details))
        needed = 1;
    // Reached for a kind not listed above and for null details, since dynamic_cast of null gives
    // null. The text stays empty and the raw progress becomes the fill, which SetActive clamps: 0
    // is an empty bar, 1 or more a full one.
    if (needed < 0)
        return {std::string(), static_cast<float>(progress)};
    // A goal of nothing (a damaged row) reads as done rather than dividing by zero.
    const float fill = needed > 0 ? static_cast<float>(progress) / static_cast<float>(needed) : 1.0f;
    // A progress of 3 towards 12 gives "3/12" and 0.25. A progress past the target is not cut
    // here: 15 of 12 reads "15/12" with a fill of 1.25, and the caller clamps the fill.
    return {LocalizedFormat::Format("{0}/{1}", progress, needed), fill};
}

} // namespace

void QuestItem::SetParts(Parts parts)
{
    _parts = std::move(parts);
    // Read from the member, because the argument has just been moved from.
    BindClick(_parts.ClaimButton.Get(), *this, &QuestItem::OnClaimBtnClick);
}

void QuestItem::Inject(Engine::Container& container)
{
    _container = &container;
    _questManager = &container.Resolve<GameLogic::Player::QuestManager>();
    _dropConfigStorage = &container.Resolve<Storages::DropConfigStorage>();
    _localization = &container.Resolve<Storages::LocalizationConfigStorage>();
    _playerProfile = &container.Resolve<GameLogic::Player::PlayerProfile>();
    _saveLoadManager = &container.Resolve<SaveLoadLogic::SaveLoadManager>();
    _prefs = &container.Resolve<Engine::Prefs>();
    _signalBus = &container.Resolve<Engine::SignalBus>();
}

// Both the completed look and the payment take their amount from here, so the number shown is the
// number paid.
std::string QuestItem::RewardAmount(const Datas::DropConfigResourceDetails& reward)
{
    // Either level can be empty, a reward without ranges or a range without values; both count as
    // "0".
    if (reward.resource_value.empty() || reward.resource_value.front().resource_value.empty())
        return "0";
    return reward.resource_value.front().resource_value.front();
}

// Clears the row before one look is switched on, both when it is drawn and when a claim changes
// its look.
void QuestItem::HideLooks()
{
    for (const auto& look : {_parts.ActiveContainer, _parts.CompletedContainer, _parts.ClaimedContainer})
        if (look)
            look->SetActive(false);
    if (_parts.Notification)
        _parts.Notification->SetActive(false);
}

void QuestItem::Initialize(QuestStatus status, const Datas::QuestConfigData& questData)
{
    // Only the address is kept, so the quest's data must stay alive while the row can still be
    // claimed.
    _questData = &questData;
    // SetCompleted only appends, so rewards left from an earlier quest would otherwise be paid
    // again with this one.
    _currentRewards.clear();
    if (_parts.TitleText)
        _parts.TitleText->SetText(_localization->GetText(questData.title_key));
    if (_parts.DescText)
        _parts.DescText->SetText(_localization->GetText(questData.desc_key));
    HideLooks();
    switch (status)
    {
    case QuestStatus::Active:
        SetActive();
        break;
    case QuestStatus::Completed:
        SetCompleted();
        break;
    case QuestStatus::Claimed:
        SetClaimed();
        break;
    // Another status leaves the row with its title and description and no look.
    default:
        break;
    }
}

void QuestItem::SetActive()
{
    // The progress comes from the manager's active quest and is not matched to _questData by id,
    // so the Active status must be given to that same quest. With no active quest the progress is
    // 0.
    const GameLogic::Player::QuestBase* quest = _questManager->ActiveQuest();
    const int progress = quest ? quest->CurrentProgress() : 0;
    const auto [text, fill] = Progress(_questData->details.get(), progress);
    if (_parts.ProgressText)
        _parts.ProgressText->SetText(text);
    if (_parts.ProgressSlider)
        _parts.ProgressSlider->SetNormalizedValue(std::clamp(fill, 0.0f, 1.0f));
    if (_parts.ActiveContainer)
        _parts.ActiveContainer->SetActive(true);
}

void QuestItem::SetCompleted()
{
    _parts.RewardItems.HideAll();
    size_t shown = 0;
    for (const Datas::DropConfigData& row : _dropConfigStorage->GetDropById(_questData->reward_drop_id))
    {
        // The cast shares ownership, so the details stay alive in _currentRewards until the claim.
        // Rows with details of another kind give null and are skipped.
        auto reward = std::dynamic_pointer_cast<const Datas::DropConfigResourceDetails>(row.drop_details);
        // Cards and experience are not paid here: only gold and crystals are shown and claimed.
        if (!reward || reward->resource_type == GlobalEnums::ResourceType::Exp)
            continue;
        // The index grows only for rewards that pass the check above, so skipped rows leave no
        // gaps among the views.
        if (QuestRewardItem* item = _parts.RewardItems.Take(shown++, _container))
            item->Initialize(reward->resource_type, RewardAmount(*reward));
        // Moved last, as the view above still reads the reward.
        _currentRewards.push_back(std::move(reward));
    }
    if (_parts.CompletedContainer)
        _parts.CompletedContainer->SetActive(true);
    if (_parts.Notification)
        _parts.Notification->SetActive(true);
    // A claim made earlier through this row left the button off, so it is turned on again.
    if (_parts.ClaimButton)
        _parts.ClaimButton->SetInteractable(true);
}

void QuestItem::SetClaimed()
{
    if (_parts.ClaimedContainer)
        _parts.ClaimedContainer->SetActive(true);
}

namespace
{

// The rewards are on the disk before the claim is: a game closed in between loses no reward (at worst the
// quest offers its reward once more). Saving may be switched off (a battle), so the save is forced.
Engine::Task<void> RecordClaim(SaveLoadLogic::SaveLoadManager& saves, Engine::Prefs& prefs,
                               Engine::SignalBus& bus, const Datas::QuestConfigData* quest)
{
    const bool isSaved = co_await saves.SavePlayerAndWait(true);
    if (!isSaved)
        Engine::Log::Warning("[QuestItem] The rewards of quest {} are not on disk yet; the claim is recorded",
                             quest->quest_id);
    // Read after the wait, so that ids stored while the save was running are kept.
    auto claimed =
        Utils::PlayerPrefsExtensions::LoadIntListPlayerPrefs(prefs, Utils::PrefsNames::ClaimedQuestsList);
    // An id is stored once: claiming 7 with 3 and 7 already listed leaves the list as it was.
    if (std::find(claimed.begin(), claimed.end(), quest->quest_id) == claimed.end())
        claimed.push_back(quest->quest_id);
    Utils::PlayerPrefsExtensions::SaveToPlayerPrefs(prefs, claimed, Utils::PrefsNames::ClaimedQuestsList);
    // Fired after the list is written, so a listener that reads the prefs finds this quest in it.
    bus.Fire(GameEvents::QuestClaimedSignal(quest));
}

} // namespace

void QuestItem::OnClaimBtnClick()
{
    // This method is public and may run without a click, so it makes its own check. A button that
    // is off also means the claim was already taken.
    if (!_questData || !_parts.ClaimButton || !_parts.ClaimButton->IsInteractable())
        return;
    // Turned off before anything is paid, so a second click cannot pay twice.
    _parts.ClaimButton->SetInteractable(false);
    for (const auto& reward : _currentRewards)
        _playerProfile->ChangeResource(reward->resource_type, RewardAmount(*reward), true);
    HideLooks();
    SetClaimed();
    // Not awaited, so the row changes without waiting for the disk. The task gets the services and
    // the quest, not this row, and can finish after the row is gone; what it was given must live
    // until then.
    Engine::Forget(RecordClaim(*_saveLoadManager, *_prefs, *_signalBus, _questData));
}

} // namespace Cindervault::UI
