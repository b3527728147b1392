/*
 * Turns a chosen reply of the boss's dialogue into its consequences. HandleDialogueReply first
 * applies the branch that the reply's phrase leads to, then starts a card trade or runs the bound
 * actions, and moves the dialogue on unless a trade took over. A trade goes out through
 * ShowTradeWindow, comes back as a card count in OnTrade and returns to the dialogue through
 * ShowNextDialogue, whose window feeds HandleDialogueReply again. The reached branch is kept in
 * the preferences, and Initialize applies it to the boss it is given, so Inject has to run before
 * Initialize.
 */
#include "game/dungeon/DialogueReplyHandlerBoss.h"

#include "engine/async/Awaiters.h"
#include "engine/async/Scheduler.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/signals/SignalBus.h"
#include "engine/storage/Prefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiTweens.h"
#include "game/battle/IRoomPassage.h"
#include "game/battle/cards/CardsPoolManager.h"
#include "game/battle/cards/ILootDrop.h"
#include "game/battle/monsters/CardBoss.h"
#include "game/battle/monsters/CardMonsterAnimationController.h"
#include "game/data/CardConfigDatas.h"
#include "game/data/LocalizationConfigStorage.h"
#include "game/dungeon/IDialogueReplyServices.h"
#include "game/dungeon/RoomCardRemoval.h"
#include "game/foundation/PrefsNames.h"
#include "game/foundation/signals/BattleSignals.h"
#include "game/ui/IDialogueWindow.h"
#include "game/ui/UIManager.h"
#include "game/ui/args/BossTradeWindowArgs.h"
#include "game/ui/args/DialogueWindowArgs.h"

#include <algorithm>

namespace Cindervault::Dungeon
{

namespace Datas = Storages::Datas;
using GlobalEnums::PanelType;
using GlobalEnums::WindowType;
using Utils::PrefsNames;

DialogueReplyHandlerBoss::DialogueReplyHandlerBoss() : DialogueReplyHandlerBoss(SceneValues{}) {}

DialogueReplyHandlerBoss::DialogueReplyHandlerBoss(SceneValues values) : _values(std::move(values)) {}

void DialogueReplyHandlerBoss::Inject(Engine::Container& container)
{
    _ui = container.TryResolve<UI::UIManager>();
    _bus = container.TryResolve<Engine::SignalBus>();
    _prefs = container.TryResolve<Engine::Prefs>();
    _texts = container.TryResolve<Storages::LocalizationConfigStorage>();
    _lootDrop = container.TryResolve<GameLogic::Cards::ILootDrop>();
    _pool = container.TryResolve<GameLogic::Cards::CardsPoolManager>();
    _rooms = container.TryResolve<GameLogic::IRoomPassage>();
    _services = container.TryResolve<IDialogueReplyServices>();
}

void DialogueReplyHandlerBoss::Initialize(const Datas::CardBossConfigData& config, GameLogic::CardBoss& boss,
                                          GameLogic::Cards::ICardDropZone* initialDropZone)
{
    // The boss is held as a Ref and tested before use, while the config is kept by address and has
    // to outlive its use here.
    _boss = Engine::Ref<GameLogic::CardBoss>(&boss);
    _bossConfig = &config;
    _initialDropZone = initialDropZone;
    // A trade left over from an earlier boss is forgotten; a late confirm of it then ends in
    // OnTrade's warning.
    _tradeData.reset();
    // A branch reached earlier takes effect again on the freshly set-up boss.
    if (!_prefs)
        return;
    const std::string root = _prefs->GetString(PrefsNames::BossRootKeySave);
    const std::string impact = _prefs->GetString(PrefsNames::BossImpactKeySave);
    // The root key only gates the restore. Calling HandleDialogueImpact directly applies the
    // impact without storing it, logging the root or showing its message a second time. A stored
    // key that this boss's config lacks does nothing.
    if (!root.empty() && !impact.empty())
        HandleDialogueImpact(impact);
}

void DialogueReplyHandlerBoss::HandleDialogueReply(const Datas::DialogueReplyData* reply)
{
    if (!reply)
        return;
    // Read up front, so that nothing touches the reply again once its actions have run.
    const int nextGroup = reply->next_dialogue_group;
    // Matched by phrase key alone, so a plain, a trade or an action reply can each reach a root.
    TryHandleRootChange(*reply);
    if (const auto* trade = dynamic_cast<const Datas::DialogueReplyTrade*>(reply))
    {
        // A started trade replaces the dialogue, and the reply's next group is not used. A refused
        // one falls through to ContinueDialogue.
        if (TryStartTrade(*trade))
            return;
    }
    else if (const auto* action = dynamic_cast<const Datas::DialogueReplyActionKey*>(reply))
        RunActions(action->action_key);
    ContinueDialogue(nextGroup);
}

void DialogueReplyHandlerBoss::RunActions(const std::string& actionKey)
{
    // A key without a binding is ignored and the dialogue still goes on. The bound actions run in
    // their listed order.
    const auto bound = _values.ActionsByKey.find(actionKey);
    if (bound == _values.ActionsByKey.end())
        return;
    for (Action action : bound->second)
        switch (action)
        {
        case Action::Retry:
            OnRetry();
            break;
        case Action::Leave:
            OnLeave();
            break;
        case Action::Victory:
            OnVictory();
            break;
        }
}

void DialogueReplyHandlerBoss::ContinueDialogue(int nextDialogueGroup)
{
    if (!_ui)
        return;
    if (nextDialogueGroup == Datas::DialogueReplyData::LastDialogue)
    {
        Engine::Forget(_ui->HideWindow(WindowType::DialogueWindow));
        return;
    }
    if (auto* dialogue = _ui->GetWindow<UI::IDialogueWindow>())
    {
        dialogue->SetupDialogues(nextDialogueGroup);
        Engine::Forget(dialogue->ProcessNextDialogue());
    }
}

// The first impact with the key wins, and empty entries are skipped. The result points into the
// boss config and is valid only as long as that is.
const Datas::BossDialogueImpactData* DialogueReplyHandlerBoss::FindImpact(const std::string& impactKey) const
{
    if (!_bossConfig)
        return nullptr;
    for (const auto& impact : _bossConfig->impacts_data)
        if (impact && impact->impact_key == impactKey)
            return impact.get();
    return nullptr;
}

// One pair is kept, so a later branch replaces the earlier one. Both keys matter: Initialize
// restores nothing when either is empty.
void DialogueReplyHandlerBoss::StoreImpact(const Datas::BossDialogueImpactData& impact)
{
    if (!_prefs)
        return;
    _prefs->SetString(PrefsNames::BossImpactKeySave, impact.impact_key);
    _prefs->SetString(PrefsNames::BossRootKeySave, impact.root_key);
}

void DialogueReplyHandlerBoss::TryHandleRootChange(const Datas::DialogueReplyData& reply)
{
    if (!_bossConfig)
        return;
    const auto root = std::ranges::find_if(_bossConfig->roots_data, [&reply](const auto& entry)
                                           { return entry.dialogue_phrase_key == reply.phrase_key; });
    if (root == _bossConfig->roots_data.end())
        return;
    // A root whose impact is not in the config has no effect at all: nothing is stored, logged or
    // shown.
    const Datas::BossDialogueImpactData* impact = FindImpact(root->impact_key);
    if (!impact)
        return;
    StoreImpact(*impact);
    if (_services)
        _services->LogBossRootReached(impact->root_key);
    TryShowFloatingMessage(root->floating_message_key);
    HandleDialogueImpact(impact->impact_key);
}

// Only applies the impact; storing it is left to the callers, which lets Initialize replay a
// stored key. An impact of neither type below changes nothing.
void DialogueReplyHandlerBoss::HandleDialogueImpact(const std::string& impactKey)
{
    const Datas::BossDialogueImpactData* impact = FindImpact(impactKey);
    if (!impact)
        return;
    if (const auto* stats = dynamic_cast<const Datas::BossDialogueImpactStatChange*>(impact))
    {
        if (!_boss)
            return;
        // Types and values are paired by index, and the shorter list decides: three types with two
        // values change two stats.
        const std::size_t count = std::min(stats->stat_type.size(), stats->stat_value.size());
        for (std::size_t i = 0; i < count; ++i)
            _boss->ChangeStat(stats->stat_type[i], stats->stat_value[i]);
        return;
    }
    if (const auto* debuffs = dynamic_cast<const Datas::BossDialogueImpactPlayerDebuff*>(impact))
        if (_services)
            for (const Datas::CardDebuffData& debuff : debuffs->player_debuff)
                _services->AddPlayerDebuff(debuff);
}

void DialogueReplyHandlerBoss::TryShowFloatingMessage(const std::string& key)
{
    // An empty key means no message, which OnTrade relies on when no cards were given.
    if (!key.empty() && _services && _texts)
        _services->ShowFloatingMessage(_texts->GetText(key));
}

bool DialogueReplyHandlerBoss::TryStartTrade(const Datas::DialogueReplyTrade& trade)
{
    if (trade.card_count_range_max.empty())
    {
        // Without ranges no trade can end in a result: it is not offered, the dialogue goes on.
        Engine::Log::Error("The trade of reply \"{}\" has no card count ranges", trade.phrase_key);
        return false;
    }
    // Saving stays off while the trade window is up; OnTrade switches it on again.
    if (_services)
        _services->ChangeSaveEnabled(false);
    // Copied, because the trade is settled long after this call, when the reply may be gone. A
    // filled value also marks the trade as running.
    _tradeData = trade;
    // The window accepts up to the largest upper bound of the ranges: maxima of 2, 5 and 9 give 9.
    const int maxCards = *std::ranges::max_element(trade.card_count_range_max);
    auto args = std::make_shared<UI::BossTradeWindowArgs>(
        _texts ? _texts->GetText(BossNameKey) : std::string(), maxCards, trade.card_type, trade.card_id,
        [this](int cardsCount) { OnTrade(cardsCount); });
    Engine::Forget(ShowTradeWindow(std::move(args)));
    return true;
}

Engine::Task<void> DialogueReplyHandlerBoss::ShowTradeWindow(std::shared_ptr<UI::IUIWindowArgs> args)
{
    if (!_ui)
        co_return;
    // The dialogue window has to be closed before the trade window is asked for, hence the wait
    // here but not on the show.
    co_await _ui->HideWindow(WindowType::DialogueWindow);
    Engine::Forget(_ui->ShowWindow(WindowType::BossTradeWindow, std::move(args)));
}

// With minima 1, 4 and maxima 3, 6, two cards give index 0 and five give 1. Nine also give 1,
// since the last range ignores its maximum, and zero cards fit no range and fall back to 0. A
// range other than the last that lacks a maximum is skipped.
int DialogueReplyHandlerBoss::TradeResultIndex(const Datas::DialogueReplyTrade& trade, int cardsCount)
{
    const std::vector<int>& min = trade.card_count_range_min;
    const std::vector<int>& max = trade.card_count_range_max;
    for (std::size_t i = 0; i < min.size(); ++i)
    {
        const bool isLast = i + 1 == min.size();
        if (cardsCount >= min[i] && (isLast || (i < max.size() && cardsCount <= max[i])))
            return static_cast<int>(i);
    }
    return 0;
}

void DialogueReplyHandlerBoss::OnTrade(int cardsCount)
{
    if (!_tradeData)
    {
        Engine::Log::Warning("Trade data is not set!");
        return;
    }
    // Taken out and cleared before anything else, so a second confirm finds no trade and changes
    // nothing.
    const Datas::DialogueReplyTrade trade = std::move(*_tradeData);
    _tradeData.reset();
    if (_services)
    {
        // Saving has to be on again before the two save calls that follow.
        _services->ChangeSaveEnabled(true);
        _services->SavePlayer(true);
        _services->SavePlayerCards(true);
    }
    const int index = TradeResultIndex(trade, cardsCount);
    const auto at = static_cast<std::size_t>(index);
    // Both lists are read at the same index, so each must reach that far.
    if (at >= trade.result_dialogue_ids.size() || at >= trade.impact_keys.size())
    {
        Engine::Log::Error("The trade of reply \"{}\" has no result {} ({} results, {} impacts)",
                           trade.phrase_key, index, trade.result_dialogue_ids.size(),
                           trade.impact_keys.size());
        return;
    }
    // An unknown impact key is tolerated: the trade then has no effect on the fight, but its
    // dialogue still follows.
    if (const Datas::BossDialogueImpactData* impact = FindImpact(trade.impact_keys[at]))
    {
        StoreImpact(*impact);
        HandleDialogueImpact(impact->impact_key);
    }
    TryShowFloatingMessage(cardsCount > 0 ? "floating_message_boss_positive" : "");
    Engine::Forget(ShowNextDialogue(trade.result_dialogue_ids[at]));
}

Engine::Task<void> DialogueReplyHandlerBoss::ShowNextDialogue(int dialogueId)
{
    if (!_ui)
        co_return;
    // Asked for once the trade window has closed, or the request would be dropped.
    UI::UIManager* ui = _ui;
    co_await Engine::WaitUntil([ui] { return !ui->IsAnyWindowActive(); });
    // Replies of the reopened window come back to HandleDialogueReply, so a trade's result
    // dialogue can itself lead to actions or another trade.
    Engine::Forget(ui->ShowWindow(
        WindowType::DialogueWindow,
        std::make_shared<UI::DialogueWindowArgs>(dialogueId, [this](const Datas::DialogueReplyData& reply)
                                                 { HandleDialogueReply(&reply); })));
}

void DialogueReplyHandlerBoss::OnRetry()
{
    // The blocker stays up until OnAdShown. Without services that is called directly as a failure,
    // so the blocker still comes down.
    if (_ui)
        _ui->ChangeBlockerState(true);
    if (_services)
        _services->ShowRewardedAd([this](bool isSuccess) { OnAdShown(isSuccess); });
    else
        OnAdShown(false);
}

void DialogueReplyHandlerBoss::OnAdShown(bool isSuccess)
{
    // Released before the result is looked at, so a failed advertisement does not leave the input
    // blocked.
    if (_ui)
        _ui->ChangeBlockerState(false);
    if (!isSuccess)
    {
        TryShowFloatingMessage("floating_message_something_went_wrong");
        return;
    }
    if (_services)
        _services->RestorePlayerAttributes();
    if (_ui)
        Engine::Forget(_ui->HideWindow(WindowType::DialogueWindow));
}

void DialogueReplyHandlerBoss::OnLeave()
{
    // Only starts the flow: HandleDialogueReply moves the dialogue on while the boss is still
    // shrinking.
    Engine::Forget(LeaveFlow());
}

Engine::Task<void> DialogueReplyHandlerBoss::LeaveFlow()
{
    // A local Ref keeps this flow on the boss it started with, even if Initialize sets another one
    // during the fade.
    Engine::Ref<GameLogic::CardBoss> boss = _boss;
    if (_services)
        _services->ResetCombo();
    if (boss)
    {
        Engine::Tween fade =
            Engine::UiTweens::DoScale(boss->Object().Transform(), 0.0f, _values.LeaveScaleTime);
        co_await fade;
    }
    // Tested again because the card may have gone during the fade. Without a boss only the combo
    // is reset.
    if (!boss)
        co_return;
    RemoveCardFromItsZone(*boss, _pool);
    // The room stays unpassed: only the rooms passed before are offered.
    if (_rooms)
        Engine::Forget(_rooms->ShowArrows(false, true));
    // The battle switched saving off, and no loot drop will switch it on again.
    if (_services && !_services->IsAnyTutorialInProgress())
        _services->ChangeSaveEnabled(true);
    // Sent last, once the card has left its zone. Listeners get the same signal here as after a
    // victory.
    if (_bus)
        _bus->Fire(GameEvents::MonsterDeathSignal(boss.Get()));
}

void DialogueReplyHandlerBoss::OnVictory()
{
    Engine::Ref<GameLogic::CardBoss> boss = _boss;
    if (_ui)
    {
        Engine::Forget(_ui->HidePanel(PanelType::BattleCardsPanel));
        Engine::Forget(_ui->ShowPanel(PanelType::BottomCardsPanel));
    }
    if (_bus && boss)
        _bus->Fire(GameEvents::MonsterDeathSignal(boss.Get()));
    if (_services)
        _services->FinishBattleCombo();
    // The panels, the signal and the combo are already settled; only the loot needs both the boss
    // and the drop service.
    if (!boss || !_lootDrop)
        return;
    // The callback carries its own Ref and tests it, since the card may be gone when the drop
    // ends. Without a config the loot is dealt for level 1.
    _lootDrop->ShowDropFromCard(
        boss->MonsterAnimation(), boss->DropId(),
        [boss]
        {
            if (boss)
                boss->HandleBossDropEnded();
        },
        _bossConfig ? _bossConfig->level : 1);
}

} // namespace Cindervault::Dungeon
