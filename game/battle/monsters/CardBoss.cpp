/*
 * Puts dialogues around the ordinary monster flow. Set-up runs the base initialisation, then hands
 * the boss config to the reply handler and listens for the hero's death; the entrance asks for a
 * dialogue first and for the battle panels after it. When the boss dies, the base death flow
 * starts either directly or from the hide signal of a dialogue window. The two scoped
 * subscriptions hold that waiting state, and a reset drops both. Coroutines that go on using the
 * card after a wait take a lifetime token beforehand and recheck it, since the card may be
 * destroyed while they are suspended.
 */
#include "game/battle/monsters/CardBoss.h"

#include "engine/async/Awaiters.h"
#include "engine/async/Scheduler.h"
#include "engine/di/Container.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/battle/monsters/CardMonsterAnimationController.h"
#include "game/battle/monsters/IBossDialogueReplyHandler.h"
#include "game/battle/monsters/IMonsterBattleContext.h"
#include "game/battle/monsters/IMonsterUi.h"
#include "game/data/LocalizationConfigStorage.h"
#include "game/data/libraries/BossImagesLibrary.h"
#include "game/foundation/BalanceConverterExtensions.h"
#include "game/foundation/RandomUtils.h"
#include "game/foundation/signals/PlayerSignals.h"
#include "game/foundation/signals/UISignals.h"
#include "game/ui/args/DialogueWindowArgs.h"

namespace Cindervault::GameLogic
{

using GlobalEnums::PanelType;
using GlobalEnums::WindowType;
using Utils::BalanceConverterExtensions;

namespace
{

// The empty check comes first because an empty list has no index to draw. Callers read the -1 as
// "no dialogue", so no config may use -1 as a real dialogue id.
int RandomElement(const std::vector<int>& ids)
{
    if (ids.empty())
        return -1;
    return ids[static_cast<size_t>(Utils::RandomUtils::RandomInt(0, static_cast<int>(ids.size()), true))];
}

} // namespace

void CardBoss::Inject(Engine::Container& container)
{
    CardMonster::Inject(container);
    _replyHandler = container.TryResolve<IBossDialogueReplyHandler>();
    _bossImagesLibrary = container.TryResolve<Libraries::BossImagesLibrary>();
}

// Null when the card has no config yet or holds one of another type, so the callers here test the
// result before reading it.
const Storages::Datas::CardBossConfigData* CardBoss::BossConfig() const
{
    return dynamic_cast<const Storages::Datas::CardBossConfigData*>(CardConfigData());
}

// The base set-up asks this virtual for its picture source, so boss pictures come from the boss
// library without a second loading path. A null library makes that set-up skip the picture.
Libraries::CardImagesLibrary* CardBoss::CardImagesLibrary() const
{
    return _bossImagesLibrary;
}

Engine::Task<void> CardBoss::Initialize(int cardId, Cards::ICardDropZone* initialDropZone)
{
    const auto alive = LifetimeToken();
    // The config is read only after the base set-up has finished, the same order CardMonster keeps
    // with its own base.
    co_await CardMonster::Initialize(cardId, initialDropZone);
    if (alive.expired())
        co_return;
    const Storages::Datas::CardBossConfigData* config = BossConfig();
    if (!config)
        co_return;
    WriteBossTitle();
    if (_replyHandler)
        _replyHandler->Initialize(*config, *this, initialDropZone);
    // One listener, however often the boss is set up.
    _playerDeathSubscription.Reset();
    // The callback captures a bare this, so the subscription is a member and must not outlive the
    // card.
    if (SignalBus)
        _playerDeathSubscription =
            SignalBus->SubscribeScoped<GameEvents::PlayerDeathSignal>([this] { OnPlayerDeath(); });
}

// The text key is the image key with "_title" added: an image_key of "golem" looks up
// "golem_title". The monster death flow builds the same key for the room pass dialogue, so both
// must change together.
void CardBoss::WriteBossTitle()
{
    const Storages::Datas::CardBossConfigData* config = BossConfig();
    if (config && Localization && GetWidgets().CardTitle)
        GetWidgets().CardTitle->SetText(Localization->GetText(config->image_key + "_title"));
}

void CardBoss::OnLanguageChange()
{
    CardMonster::OnLanguageChange();
    // Written after the base handler, so the boss title stands whatever the base has just put
    // there.
    WriteBossTitle();
}

Engine::Task<void> CardBoss::PlayAnimationIn(Cards::CardAnimationType animationType)
{
    // Switched off before the first wait, so the card takes no taps while it is still entering.
    if (GetWidgets().CardButton)
        GetWidgets().CardButton->SetInteractable(false);
    const auto alive = LifetimeToken();
    co_await CardMonster::PlayAnimationIn(animationType);
    if (alive.expired())
        co_return;
    // Detached, so whoever awaits the entrance continues when the animation ends and does not wait
    // for the dialogue as well.
    Engine::Forget(OnAnimationInPlayed());
}

Engine::Task<void> CardBoss::OnAnimationInPlayed()
{
    const auto alive = LifetimeToken();
    const int dialogueId = GetStartDialogueId();
    // With no dialogue to show, the panels below come up at once.
    if (dialogueId != -1 && UiManager)
    {
        // The callback copies the handler pointer and not this: a reply may arrive after the card
        // is gone.
        IBossDialogueReplyHandler* handler = _replyHandler;
        co_await UiManager->ShowWindow(WindowType::DialogueWindow,
                                       std::make_shared<UI::DialogueWindowArgs>(
                                           dialogueId,
                                           [handler](const Storages::Datas::DialogueReplyData& reply)
                                           {
                                               if (handler)
                                                   handler->HandleDialogueReply(&reply);
                                           }));
        if (alive.expired())
            co_return;
    }
    if (UiManager)
    {
        UiManager->ShowPanel(PanelType::TopPlayerPanel);
        UiManager->ShowPanel(PanelType::BattleCardsPanel);
    }
    if (BattleContext)
        BattleContext->TryShowUltimatePanel();
}

// An empty root means no root is stored for this boss, and the fixed start dialogue plays.
// Otherwise one id is drawn from the return list: with ids {7, 9} either may come up, and an empty
// list gives -1.
int CardBoss::GetStartDialogueId() const
{
    const Storages::Datas::CardBossConfigData* config = BossConfig();
    if (!config)
        return -1;
    const std::string root = BattleContext ? BattleContext->GetBossRootKey() : std::string();
    return root.empty() ? config->start_dialogue_id : RandomElement(config->return_dialogue_ids);
}

// The stored root wins and the config's default fills in for an empty one. The result can still be
// empty when neither is set, and then matches only an entry whose key is empty too.
std::string CardBoss::CurrentRootOrDefault() const
{
    std::string root = BattleContext ? BattleContext->GetBossRootKey() : std::string();
    if (root.empty() && BossConfig())
        root = BossConfig()->default_root_key;
    return root;
}

int CardBoss::DrawRootDialogue(
    const std::vector<Storages::Datas::BossRootDependentDialogueData>& entries) const
{
    // A root without an entry, or an entry without ids, has no dialogue.
    const std::string root = CurrentRootOrDefault();
    // The first entry with the root decides, even when its list is empty: entries {"a", {}} and
    // {"a", {5}} give -1 for root "a", because the second is not reached.
    for (const auto& entry : entries)
        if (entry.root_key == root)
            return RandomElement(entry.dialogue_id);
    return -1;
}

bool CardBoss::TryHandleFinalDialogue(int& dialogueId) const
{
    // Set before any return, so the caller does not see a stale id when the answer is false.
    dialogueId = -1;
    const Storages::Datas::CardBossConfigData* config = BossConfig();
    if (!config || config->final_dialogue_ids.empty())
        return false;
    dialogueId = DrawRootDialogue(config->final_dialogue_ids);
    return dialogueId != -1;
}

void CardBoss::OnPlayerDeath()
{
    const Storages::Datas::CardBossConfigData* config = BossConfig();
    // StartDeathTest and the run-away both clear the battle flag, so a boss that has already
    // fallen or been left behind says nothing when the hero dies.
    if (!config || config->player_death_dialogue_ids.empty() || !UiManager || !IsInBattle())
        return;
    const int dialogueId = DrawRootDialogue(config->player_death_dialogue_ids);
    if (dialogueId == -1)
        return;
    IBossDialogueReplyHandler* handler = _replyHandler;
    Engine::Forget(UiManager->ShowWindow(
        WindowType::DialogueWindow,
        std::make_shared<UI::DialogueWindowArgs>(dialogueId,
                                                 [handler](const Storages::Datas::DialogueReplyData& reply)
                                                 {
                                                     if (handler)
                                                         handler->HandleDialogueReply(&reply);
                                                 })));
}

// Replaces the plain death step of the base. Each route into RunMonsterDeathFlow lowers the
// blocker just before it, because that flow opens windows the player has to touch.
Engine::Task<void> CardBoss::TryHandleMonsterDeath()
{
    if (IsAlive())
        co_return;
    const auto alive = LifetimeToken();
    if (BattleContext)
        BattleContext->LogBossKill();
    if (UiManager)
        UiManager->ChangeBlockerState(true);
    if (GetWidgets().CardButton)
        GetWidgets().CardButton->SetInteractable(false);
    co_await PlayAnimationOut(Cards::CardAnimationType::Scale);
    if (alive.expired())
        co_return;

    int dialogueId = -1;
    if (UiManager && TryHandleFinalDialogue(dialogueId))
    {
        _windowHideSubscription.Reset();
        if (SignalBus)
            _windowHideSubscription = SignalBus->SubscribeScoped<GameEvents::WindowHideSignal>(
                [this](const GameEvents::WindowHideSignal& signal) { OnWindowHide(signal.WindowType); });
        // Asked for once no other window is up, or the request would be dropped. The window up now (the
        // hero's own death dialogue, when the boss fell in the turn that felled him) must take the touches
        // that close it: the blocker waits with the final dialogue.
        if (UiManager->IsAnyWindowActive())
        {
            UiManager->ChangeBlockerState(false);
            co_await Engine::WaitUntil([this] { return !UiManager->IsAnyWindowActive(); });
            if (alive.expired())
                co_return;
            UiManager->ChangeBlockerState(true);
        }
        co_await UiManager->ShowWindow(WindowType::DialogueWindow,
                                       std::make_shared<UI::DialogueWindowArgs>(dialogueId));
        if (alive.expired())
            co_return;
        // Still dropped (the tutorial filters dialogues): the screen must not stay blocked.
        if (_windowHideSubscription.IsActive() && !UiManager->IsAnyWindowActive())
        {
            // A subscription that is still active means no hide signal has been handled, so the
            // flow has to be started from here. Releasing first keeps a later signal from starting
            // it a second time.
            ReleaseFinalDialogue();
            co_await RunMonsterDeathFlow();
        }
        co_return;
    }
    if (UiManager)
        UiManager->ChangeBlockerState(false);
    co_await RunMonsterDeathFlow();
}

// Both callers run the death flow straight afterwards. The subscription has to go first, since
// that flow waits on windows of its own and their hiding must not start it again.
void CardBoss::ReleaseFinalDialogue()
{
    _windowHideSubscription.Reset();
    if (UiManager)
        UiManager->ChangeBlockerState(false);
}

void CardBoss::OnWindowHide(GlobalEnums::WindowType windowType)
{
    // Other windows, such as the card choice, may close without effect here.
    if (windowType != WindowType::DialogueWindow || !_windowHideSubscription.IsActive())
        return;
    ReleaseFinalDialogue();
    Engine::Forget(RunMonsterDeathFlow());
}

void CardBoss::OnMonsterDropEnded()
{
    CardMonster::OnMonsterDropEnded();
    const Storages::Datas::CardBossConfigData* config = BossConfig();
    // Only the boss with config id 1 gets this window; the others end with the room arrows shown
    // by the base call.
    if (config && config->id == 1 && UiManager)
        Engine::Forget(UiManager->ShowWindow(WindowType::CongratulationsWindow, nullptr));
}

void CardBoss::ChangeStat(GlobalEnums::GeneralStatType statType, const std::string& changeValue)
{
    CardMonsterAnimationController* animation = MonsterAnimation();
    switch (statType)
    {
    case GlobalEnums::GeneralStatType::Health:
    {
        // Copied before the maximum changes, because the animation runs from the old current
        // health to the new maximum.
        const std::string oldHp = CurrentHp;
        MaxHp = BalanceConverterExtensions::ChangeNumberWithPrefix(MaxHp, changeValue);
        // A health change moves the maximum and refills the boss to it: at 40 of 100, a change of
        // "-20" gives 80 of 80, and the animation goes from 40 to 80.
        CurrentHp = MaxHp;
        if (animation)
            animation->PlayHpChangeAnim(oldHp, MaxHp);
        break;
    }
    case GlobalEnums::GeneralStatType::Attack:
        CurrentAtk = BalanceConverterExtensions::ChangeNumberWithPrefix(CurrentAtk, changeValue);
        if (animation)
            animation->PlaySimpleStatChangeAnim(statType, CurrentAtk);
        break;
    case GlobalEnums::GeneralStatType::Defence:
        CurrentDef = BalanceConverterExtensions::ChangeNumberWithPrefix(CurrentDef, changeValue);
        if (animation)
            animation->PlaySimpleStatChangeAnim(statType, CurrentDef);
        break;
    default:
        break;
    }
}

void CardBoss::ResetToDefault(bool resetAnimation)
{
    CardMonster::ResetToDefault(resetAnimation);
    // Without these resets a card taken out of play would still answer the next dialogue hide or
    // hero death as the old boss. Initialize subscribes to the death signal again.
    _windowHideSubscription.Reset();
    _playerDeathSubscription.Reset();
}

} // namespace Cindervault::GameLogic
