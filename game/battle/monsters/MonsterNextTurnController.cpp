/*
 * Runs the monster's side of the turn loop. SetupNextTurn picks a move with its turn count and
 * shows both on the card; the player's turn-end signal then starts ProcessNextTurn, which performs
 * that move, picks the following one and fires MonsterTurnEndedSignal. The move and its count are
 * shared state: the roll reads the last move to avoid repeats, and a self buff takes the count as
 * its duration. Inject and SetView must come before Initialize, which shows the first move and
 * subscribes through the bus.
 */
#include "game/battle/monsters/MonsterNextTurnController.h"

#include "engine/async/Awaiters.h"
#include "engine/async/Scheduler.h"
#include "engine/di/Container.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/monsters/CardMonster.h"
#include "game/battle/monsters/CardMonsterAnimationController.h"
#include "game/battle/monsters/IMonsterBattleContext.h"
#include "game/battle/monsters/IMonsterUi.h"
#include "game/battle/monsters/MonsterAbilityController.h"
#include "game/battle/monsters/MonsterDebuffController.h"
#include "game/battle/monsters/MonsterDebuffStatIncrease.h"
#include "game/data/LocalizationConfigStorage.h"
#include "game/foundation/BalanceConverterExtensions.h"
#include "game/foundation/EnumReflection.h"
#include "game/foundation/RandomUtils.h"
#include "game/foundation/signals/BattleSignals.h"
#include "game/ui/args/InfoPopupArgs.h"

#include <cfenv>
#include <cmath>

namespace Cindervault::GameLogic
{

using Utils::BalanceConverterExtensions;

void MonsterNextTurnController::Inject(Engine::Container& container)
{
    _signalBus = container.TryResolve<Engine::SignalBus>();
    _battleContext = container.TryResolve<IMonsterBattleContext>();
    _uiManager = container.TryResolve<IMonsterUi>();
    _localization = container.TryResolve<Storages::LocalizationConfigStorage>();
    // The values are copied, so later changes to the registered object do not reach this monster.
    // With none registered, the current values stay.
    if (auto* values = container.TryResolve<MonsterSceneValues>())
        _values = *values;
}

void MonsterNextTurnController::SetCard(CardMonster* cardMonster, MonsterDebuffController* debuffController)
{
    _cardMonster = cardMonster;
    _debuffController = debuffController;
}

void MonsterNextTurnController::Initialize(MonsterAbilityController* abilityController)
{
    _abilityController = abilityController;
    SetupNextTurn();
    // A monster set up twice without a reset holds one listener of each kind.
    if (_view.InfoButton)
    {
        _view.InfoButton->OnClick.RemoveAllListeners();
        _view.InfoButton->OnClick.AddListener([this] { OnInfoButtonClick(); });
    }
    _playerTurnEndedSubscription.Reset();
    if (_signalBus)
        _playerTurnEndedSubscription =
            _signalBus->SubscribeScoped<GameEvents::PlayerTurnEndedSignal>([this] { OnPlayerTurnEnded(); });
}

void MonsterNextTurnController::Release()
{
    // Clears only the override. The move already announced stays until the next SetupNextTurn.
    _nextTurnTypeOverride = MonsterNextTurnType::None;
    if (_view.InfoButton)
        _view.InfoButton->OnClick.RemoveAllListeners();
    _playerTurnEndedSubscription.Reset();
}

void MonsterNextTurnController::SetNextTurnTypeOverride(MonsterNextTurnType type)
{
    // The override replaces the announced move at once and holds for every later turn until
    // Release. Passing None goes back to rolling.
    _nextTurnTypeOverride = type;
    SetupNextTurn();
}

void MonsterNextTurnController::SetupNextTurn()
{
    // The roll reads the old _nextTurnType as the move just made, so the field must not be cleared
    // before this call.
    _nextTurnType = GetRandomNextTurnType();
    // For a defence or buff the number shown on the card is also how many turns the effect gets in
    // AddSelfBuff. An attack or pause shows 1.
    _turnsCount = _nextTurnType == MonsterNextTurnType::Attack || _nextTurnType == MonsterNextTurnType::Pause
                      ? 1
                      : Utils::RandomUtils::RandomInt(_values.TurnsRangeMin, _values.TurnsRangeMax, false);
    if (_view.NextTurnIcon)
        if (auto it = _view.NextTurnIcons.find(_nextTurnType); it != _view.NextTurnIcons.end())
            _view.NextTurnIcon->SetSprite(it->second);
    if (_view.TurnsText)
        _view.TurnsText->SetText(std::to_string(_turnsCount));
}

MonsterNextTurnType MonsterNextTurnController::GetRandomNextTurnType() const
{
    if (_nextTurnTypeOverride != MonsterNextTurnType::None)
        return _nextTurnTypeOverride;
    std::vector<std::pair<MonsterNextTurnType, float>> candidates;
    float total = 0;
    for (const auto& [type, weight] : _values.NextTurnChances)
    {
        // Added before the skips below, so the total also holds the weight of moves that cannot be
        // chosen.
        total += weight;
        if (type == MonsterNextTurnType::None)
            continue;
        // Only an attack may follow itself.
        if (type == _nextTurnType && _nextTurnType != MonsterNextTurnType::Attack)
            continue;
        candidates.emplace_back(type, weight);
    }
    // A table that leaves nothing to choose from still makes the monster act.
    if (candidates.empty())
        return MonsterNextTurnType::Attack;
    // With the default weights after a defence, the candidates are attack 60, buff 15 and pause
    // 10, but the total is 100. A roll of 70 passes attack, leaves 10 and picks buff; a roll of 90
    // leaves 5 after all three and falls through to attack, which so gets 75 in 100.
    float r = total * Utils::RandomUtils::RandomValue();
    for (const auto& [type, weight] : candidates)
    {
        if (r < weight)
            return type;
        r -= weight;
    }
    // What the excluded moves weigh goes to the first candidate.
    return candidates.front().first;
}

void MonsterNextTurnController::OnPlayerTurnEnded()
{
    // The end-turn discard may have killed the monster, or the player ran away: no move then, and the
    // turn is not handed back.
    if (!_cardMonster || !_cardMonster->IsInBattle())
        return;
    // The signal handler returns without waiting; the move goes on as a detached task.
    Engine::Forget(ProcessNextTurn());
}

Engine::Task<void> MonsterNextTurnController::ProcessNextTurn()
{
    // Taken before the first wait, because the component may be destroyed while the move is
    // suspended. Once the token has expired, no member may be touched.
    const auto alive = LifetimeToken();
    switch (_nextTurnType)
    {
    case MonsterNextTurnType::Attack:
        co_await ProcessAttack();
        break;
    case MonsterNextTurnType::Defence:
        co_await ProcessDefence();
        break;
    case MonsterNextTurnType::Buff:
        co_await ProcessBuff();
        break;
    case MonsterNextTurnType::Pause:
        co_await ProcessPause();
        break;
    case MonsterNextTurnType::None:
        break;
    }
    if (alive.expired())
        co_return;
    // The next move is chosen before the signal goes out, so listeners already find it announced.
    // This also has to follow the move itself, which still needs the old turn count.
    SetupNextTurn();
    if (_signalBus)
        _signalBus->Fire(GameEvents::MonsterTurnEndedSignal{});
}

Engine::Task<void> MonsterNextTurnController::ProcessAttack()
{
    if (!_cardMonster)
        co_return;
    // Decreases are applied first and increases work on their result. Without a debuff controller
    // the card's plain attack is used.
    const std::string monsterAtk =
        _debuffController ? _debuffController->HandleAtkWithIncreaseDebuffs(
                                _debuffController->GetAtkWithDecreaseDebuffs(_cardMonster->Atk()))
                          : _cardMonster->Atk();
    const std::string playerDef = _battleContext ? _battleContext->GetPlayerGeneralDef() : std::string("0");
    // Adding the defence with a minus sign subtracts it: attack 120 against defence 50 leaves 70.
    // Attack 30 against 50 would give -20, which is raised to 0 so that a strong defence does not
    // heal the player.
    std::string damage = BalanceConverterExtensions::ChangeNumberWithPrefix(monsterAtk, "-" + playerDef);
    if (BalanceConverterExtensions::IsNegative(damage))
        damage = "0";
    if (_battleContext && _battleContext->HasActivePerk(GlobalEnums::PlayerPerkType::DiamondSkeleton))
    {
        const float perkValue =
            _battleContext->GetActivePerkValue(GlobalEnums::PlayerPerkType::DiamondSkeleton);
        // The share is taken of the perk's size and then added or taken away: a percent of a negative
        // share would read as "0" and the perk would do nothing.
        const std::string share = BalanceConverterExtensions::GetPercent(damage, std::fabs(perkValue));
        // With damage 200, a perk value of -10 gives a share of 20 and ends at 180, while +10 ends
        // at 220.
        damage = BalanceConverterExtensions::RoundNumberWithPrefix(
            BalanceConverterExtensions::ChangeNumberWithPrefix(damage, (perkValue < 0 ? "-" : "") + share),
            "0.##");
    }
    // The health change comes before the animation, so it does not depend on the animation
    // finishing.
    if (_battleContext)
        _battleContext->ChangePlayerHealth("-" + damage);
    if (_abilityController)
        _abilityController->OnMonsterAttack();
    if (_battleContext)
        _battleContext->PlayHitMaceSound();
    const auto alive = LifetimeToken();
    if (auto* animation = _cardMonster->MonsterAnimation())
        co_await animation->PlayAttackAnimation(damage, playerDef);
    // The delay below is read from a member, so the lifetime check has to come first.
    if (alive.expired())
        co_return;
    co_await Engine::Delay(_values.AfterAttackDelay);
}

Engine::Task<void> MonsterNextTurnController::AddSelfBuff(bool isDefence)
{
    if (!_cardMonster || !_debuffController)
        co_return;
    const float low = isDefence ? _values.DefencePercentRangeMin : _values.AtkPercentRangeMin;
    const float high = isDefence ? _values.DefencePercentRangeMax : _values.AtkPercentRangeMax;
    // A draw of 17.25 is scaled to 172.5, rounded to the even 172 and stored as 17.2.
    const float drawn = Utils::RandomUtils::RandomFloat(low, high);
    // One decimal, halves to even, written with a "." whatever the locale.
    const double rounded = std::nearbyint(static_cast<double>(drawn) * 10.0) / 10.0;
    auto data = std::make_shared<Storages::Datas::CardDebuffData>(
        isDefence ? GlobalEnums::DebuffType::MonsterDefence : GlobalEnums::DebuffType::MonsterBuff,
        BalanceConverterExtensions::FormatNumber(rounded), _turnsCount, 1.0f, 100.0f);
    // The buff is in force before its animation starts. Nothing after the waits below touches a
    // member, so the lifetime check is left to ProcessNextTurn.
    _debuffController->AddDebuff(std::make_shared<MonsterDebuffStatIncrease>(std::move(data)));
    if (auto* animation = _cardMonster->MonsterAnimation())
    {
        if (isDefence)
            co_await animation->PlayDefenceAnimation();
        else
            co_await animation->PlayBuffAnimation();
    }
}

Engine::Task<void> MonsterNextTurnController::ProcessDefence()
{
    co_await AddSelfBuff(true);
}

Engine::Task<void> MonsterNextTurnController::ProcessBuff()
{
    co_await AddSelfBuff(false);
}

Engine::Task<void> MonsterNextTurnController::ProcessPause()
{
    co_await Engine::Delay(_values.PauseDelay);
}

void MonsterNextTurnController::OnInfoButtonClick()
{
    if (!_uiManager)
        return;
    // The text follows the move announced at the time of the click. Without localization the popup
    // still opens, with an empty title and description.
    const std::string key = GlobalEnums::ToLocalizationKey(_nextTurnType);
    std::string description;
    std::string title;
    if (_localization)
    {
        description = _localization->GetText(key + "_desc");
        title = _localization->GetText(key + "_title");
    }
    Engine::Forget(_uiManager->ShowWindow(GlobalEnums::WindowType::InfoPopup,
                                          std::make_shared<UI::InfoPopupArgs>(description, title)));
}

} // namespace Cindervault::GameLogic
