/*
 * Carries a monster card from set-up through the fight to its death or the hero's escape.
 * Initialize fills the helpers and stats from the config and opens the battle as its last step.
 * Damage runs through ChangeHp into StartDeathTest, which closes the battle and starts the death
 * flow; the run-away closes it through the same flag, so a fight ends in one of the two ways.
 * Health, attack and defence are strings that may carry a number prefix, so arithmetic on them
 * goes through BalanceConverterExtensions.
 */
#include "game/battle/monsters/CardMonster.h"

#include "engine/async/Awaiters.h"
#include "engine/async/Scheduler.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/battle/IRoomPassage.h"
#include "game/battle/cards/CardImage.h"
#include "game/battle/cards/ICardDropZone.h"
#include "game/battle/cards/ILootDrop.h"
#include "game/battle/monsters/CardMonsterAnimationController.h"
#include "game/battle/monsters/CardMonsterEscapeContainer.h"
#include "game/battle/monsters/IMonsterBattleContext.h"
#include "game/battle/monsters/IMonsterEffects.h"
#include "game/battle/monsters/IMonsterUi.h"
#include "game/battle/monsters/ITutorialProgress.h"
#include "game/battle/monsters/MonsterAbilityController.h"
#include "game/battle/monsters/MonsterDebuff.h"
#include "game/battle/monsters/MonsterDebuffController.h"
#include "game/battle/monsters/MonsterDebuffTakeModifiedDamage.h"
#include "game/battle/monsters/MonsterNextTurnController.h"
#include "game/battle/zones/DropZoneController.h"
#include "game/data/libraries/AssetLoadError.h"
#include "game/data/libraries/MonsterImagesLibrary.h"
#include "game/foundation/BalanceConverterExtensions.h"
#include "game/foundation/signals/BattleSignals.h"
#include "game/ui/args/CardChooseWindowArgs.h"
#include "game/ui/args/MonsterDebuffsWindowArgs.h"

#include <algorithm>

namespace Cindervault::GameLogic
{

using GlobalEnums::PanelType;
using GlobalEnums::WindowType;
using Utils::BalanceConverterExtensions;

CardMonster::CardMonster(GlobalEnums::CardType cardType) : CardBase(cardType) {}

CardMonster::~CardMonster() = default;

void CardMonster::Inject(Engine::Container& container)
{
    CardBase::Inject(container);
    UiManager = container.TryResolve<IMonsterUi>();
    BattleContext = container.TryResolve<IMonsterBattleContext>();
    EffectsManager = container.TryResolve<IMonsterEffects>();
    DropManager = container.TryResolve<Cards::ILootDrop>();
    RoomsManager = container.TryResolve<IRoomPassage>();
    TutorialProgress = container.TryResolve<ITutorialProgress>();
    _monsterImagesLibrary = container.TryResolve<Libraries::MonsterImagesLibrary>();
    // Copied only when the scene provides them; otherwise the values already in the member stay in
    // force.
    if (auto* values = container.TryResolve<MonsterSceneValues>())
        _values = *values;
}

void CardMonster::SetMonsterWidgets(const MonsterWidgets& widgets)
{
    _monsterWidgets = widgets;
    if (_monsterWidgets.NextTurnController)
        _monsterWidgets.NextTurnController->SetCard(this, _monsterWidgets.DebuffController);
    if (_monsterWidgets.DebuffController)
        _monsterWidgets.DebuffController->SetCardMonster(this);
}

// Null when the card's animation controller is of another kind, so test it before playing
// anything.
CardMonsterAnimationController* CardMonster::MonsterAnimation() const
{
    return dynamic_cast<CardMonsterAnimationController*>(AnimationController());
}

const Storages::Datas::CardMonsterConfigData* CardMonster::MonsterConfig() const
{
    return dynamic_cast<const Storages::Datas::CardMonsterConfigData*>(CardConfigData());
}

Libraries::CardImagesLibrary* CardMonster::CardImagesLibrary() const
{
    return _monsterImagesLibrary;
}

Engine::Task<void> CardMonster::Initialize(int cardId, Cards::ICardDropZone* initialDropZone)
{
    // Off for the whole of set-up, which waits twice: a hit landing while the card is still
    // loading must not count against half-filled stats.
    _isInBattle = false;
    // Created once and kept across fights; the Initialize call further down loads it with each new
    // config.
    if (!_abilityController)
        _abilityController = std::make_unique<MonsterAbilityController>(BattleContext);

    const auto alive = LifetimeToken();
    co_await CardBase::Initialize(cardId, initialDropZone);
    if (alive.expired())
        co_return;
    const Storages::Datas::CardMonsterConfigData* config = MonsterConfig();
    // Without a config the card never enters the battle, so later damage is ignored.
    if (!config)
        co_return;

    _abilityController->Initialize(*config);
    // Follows the ability controller's own Initialize, so the next-turn display is handed one that
    // is already loaded.
    if (auto* nextTurn = NextTurnController())
        nextTurn->Initialize(_abilityController.get());
    if (auto* debuffs = DebuffController())
        debuffs->Initialize();
    // Every monster starts with a fresh escape: no ad mark inherited from the card's last fight.
    if (auto* escape = EscapeContainer())
        escape->Initialize();

    if (Libraries::CardImagesLibrary* library = CardImagesLibrary())
    {
        std::optional<Engine::Sprite> sprite;
        // A failed load costs only the picture: it is logged and the monster still gets its stats
        // and fights. Other exception types pass through and end the set-up.
        try
        {
            sprite = co_await library->GetCardImageById(config->image_key);
        }
        catch (const Libraries::AssetLoadError& error)
        {
            Engine::Log::Error("[CardMonster] {}", error.what());
        }
        if (alive.expired())
            co_return;
        if (sprite && GetWidgets().CardImage)
            Cards::CardImage::Show(*GetWidgets().CardImage, *sprite);
    }

    CurrentAtk = config->atk;
    CurrentDef = config->def;
    if (_monsterWidgets.AtkText)
        _monsterWidgets.AtkText->SetText(CurrentAtk);
    if (_monsterWidgets.DefText)
        _monsterWidgets.DefText->SetText(CurrentDef);
    CurrentHp = config->hp;
    MaxHp = config->hp;
    UpdateHp();
    // Last, once stats and health are complete: from here on damage counts.
    _isInBattle = true;
}

Engine::Task<void> CardMonster::PlayAnimationIn(Cards::CardAnimationType animationType)
{
    const auto alive = LifetimeToken();
    co_await CardBase::PlayAnimationIn(animationType);
    if (alive.expired())
        co_return;
    // The fight may have ended during the animation, and then there is nothing to escape from.
    if (auto* escape = EscapeContainer(); escape && IsInBattle())
        escape->ShowContainer();
}

// The slider and the field can differ on purpose. A fraction of 1.2 sets the slider to 1 but
// leaves 1.2 in the field; -0.1 becomes 0 in both.
void CardMonster::SetHpFraction(float fraction)
{
    _hpFraction = std::clamp(fraction, 0.0f, 1.0f);
    if (_monsterWidgets.HpSlider)
        _monsterWidgets.HpSlider->SetValueWithoutNotify(_hpFraction);
    // Above 1 is reported to ChangeHp, which brings health back to its maximum.
    if (fraction > 1)
        _hpFraction = fraction;
}

void CardMonster::UpdateHp()
{
    if (_monsterWidgets.HpText)
        _monsterWidgets.HpText->SetText(CardMonsterAnimationController::DisplayValue(CurrentHp) + "/" +
                                        CardMonsterAnimationController::DisplayValue(MaxHp));
    // Current health is converted to the maximum's prefix before dividing, or the ratio would mix
    // units: with a maximum of 2 thousand and 500 left, 0.5 / 2 gives 0.25. A maximum of zero
    // gives 0 and avoids the division.
    const double maxNumber = BalanceConverterExtensions::GetNumberValue(MaxHp);
    const double current = BalanceConverterExtensions::GetNumberToPrefix(
        CurrentHp, BalanceConverterExtensions::GetNumberPrefix(MaxHp));
    SetHpFraction(maxNumber > 0 ? static_cast<float>(current / maxNumber) : 0.0f);
}

// Keeps health between 0 and the maximum. From 40, a delta of "-100" gives -60 and is stored as
// "0". From 90 of 100, a delta of "30" gives 120, UpdateHp reports 1.2, and health is put back to
// 100; the second UpdateHp then corrects the text and the fraction.
void CardMonster::ChangeHp(const std::string& delta)
{
    CurrentHp = BalanceConverterExtensions::ChangeNumberWithPrefix(CurrentHp, delta);
    if (BalanceConverterExtensions::IsNegative(CurrentHp))
        CurrentHp = "0";
    UpdateHp();
    if (_hpFraction > 1)
    {
        CurrentHp = MaxHp;
        UpdateHp();
    }
}

void CardMonster::ApplyHpChange(const std::string& damage, GlobalEnums::EffectType effectType,
                                Engine::Vec2 effectPosition, float delay)
{
    // Damage counts only in battle: a second attack run, a tick after the death or a hit after running
    // away changes nothing and starts nothing.
    if (!IsInBattle())
        return;
    // Debuffs may alter the defence for this hit only; CurrentDef itself stays as it was.
    const std::string effectiveDef =
        DebuffController() ? DebuffController()->HandleMonsterDef(CurrentDef) : CurrentDef;
    // Damage 30 against defence 12 deals 18, while 10 against 12 gives -2 and becomes "0". The
    // floor has to come before the minus sign is put in front below, or a strong defence would
    // produce a malformed or healing delta.
    std::string dealt = BalanceConverterExtensions::ChangeNumberWithPrefix(damage, "-" + effectiveDef);
    if (BalanceConverterExtensions::IsNegative(dealt))
        dealt = "0";
    ChangeHp("-" + dealt);
    if (auto* animation = MonsterAnimation())
    {
        if (effectType != GlobalEnums::EffectType::None)
            animation->PlayHitAnimation(dealt, effectiveDef, effectType, effectPosition, delay);
        else
            animation->PlayHitAnimation(dealt, effectiveDef, true);
    }
    // Comes after the hit animation has been started, because it may launch the death flow.
    StartDeathTest();
}

// Takes the damage as given, past defence and debuffs. A "0" shows no hit but still goes through
// the death test.
void CardMonster::ApplyFixedHpChange(const std::string& damage)
{
    if (!IsInBattle())
        return;
    ChangeHp("-" + damage);
    if (damage != "0")
        if (auto* animation = MonsterAnimation())
            animation->PlayHitAnimation(damage, "0", true);
    StartDeathTest();
}

// The share is taken from maximum health, not from what is left. This does not look at the battle
// flag and starts no death test of its own.
void CardMonster::ChangeHpByPercent(float percent, bool isAdd)
{
    const std::string delta = BalanceConverterExtensions::GetPercent(MaxHp, percent);
    ChangeHp(isAdd ? delta : "-" + delta);
}

void CardMonster::StartDeathTest()
{
    if (IsAlive())
        return;
    // From here the monster is out of the battle: its death flow runs once per set-up.
    _isInBattle = false;
    // A virtual call: a boss runs its own death step here before it reaches RunMonsterDeathFlow.
    Engine::Forget(TryHandleMonsterDeath());
}

Engine::Task<void> CardMonster::TryHandleMonsterDeath()
{
    if (IsAlive())
        co_return;
    co_await RunMonsterDeathFlow();
}

// The order is what the player sees: effect and signal at once, then after a delay the room pass
// dialogue, the card choice and the loot. OnMonsterDropEnded follows from the loot's callback, not
// from this coroutine.
Engine::Task<void> CardMonster::RunMonsterDeathFlow()
{
    const auto alive = LifetimeToken();
    if (EffectsManager)
        EffectsManager->ShowEffect(_monsterWidgets.DeathEffectPosition
                                       ? _monsterWidgets.DeathEffectPosition->WorldPosition()
                                       : Transform().WorldPosition(),
                                   GlobalEnums::EffectType::MonsterDeath);
    if (auto* escape = EscapeContainer())
        escape->HideContainer();
    if (UiManager)
        UiManager->HidePanel(PanelType::BattleCardsPanel);
    if (SignalBus)
        SignalBus->Fire(GameEvents::MonsterDeathSignal(this));
    // Checked although nothing was awaited: a listener of the signal may have destroyed the card.
    if (alive.expired())
        co_return;
    if (BattleContext)
        BattleContext->FinishCombo();
    if (auto* debuffs = DebuffController())
        debuffs->Reset();

    co_await Engine::Delay(_values.DeathDelay);
    if (alive.expired())
        co_return;
    const Storages::Datas::CardMonsterConfigData* config = MonsterConfig();
    // ResetToDefault sets the drop id to -1, so it has to be given anew for each fight. Without it
    // the flow stops here, before any window or loot.
    if (_dropId == -1 || !config)
    {
        Engine::Log::Warning("Drop id for monster (id: ${0}) was not set!", config ? config->id : CardId());
        co_return;
    }
    if (RoomsManager)
        RoomsManager->TryShowRoomPassDialogue(config->image_key + "_title");
    if (UiManager)
    {
        // The room pass dialogue or another window may still be up, and the card choice waits for
        // its turn.
        co_await Engine::WaitUntil([this] { return !UiManager->IsAnyWindowActive(); });
        if (alive.expired())
            co_return;
        std::shared_ptr<UI::IUIWindowArgs> args;
        // With no cards to choose from, the window is still requested, with null arguments.
        if (!_cardsIdToChoose.empty())
            args = std::make_shared<UI::CardChooseWindowArgs>(_cardsIdToChoose);
        co_await UiManager->ShowWindow(WindowType::CardChooseWindow, std::move(args));
        if (alive.expired())
            co_return;
        // ShowWindow may return while the window is still open, so the loot waits until the choice
        // has been closed.
        co_await Engine::WaitUntil([this] { return !UiManager->IsAnyWindowActive(); });
        if (alive.expired())
            co_return;
    }
    // The drop can finish after the card is gone, so the callback carries the lifetime token and
    // checks it before touching this.
    if (DropManager)
        DropManager->ShowDropFromCard(
            MonsterAnimation(), _dropId,
            [this, alive]
            {
                if (!alive.expired())
                    OnMonsterDropEnded();
            },
            config->level);
    if (UiManager)
        UiManager->ShowPanel(PanelType::BottomCardsPanel);
}

void CardMonster::OnMonsterDropEnded()
{
    if (RoomsManager)
        Engine::Forget(RoomsManager->ShowArrows(true, false));
}

Engine::Task<void> CardMonster::HandlePlayerRunAway()
{
    // Runs once: the escape button and the death dialogue's run-away may both ask.
    if (!IsInBattle())
        co_return;
    // Cleared before the first wait, so damage arriving during the exit animation cannot start a
    // death flow as well.
    _isInBattle = false;
    const auto alive = LifetimeToken();
    if (BattleContext)
        BattleContext->FinishCombo();
    if (auto* escape = EscapeContainer())
        escape->HideContainer();
    // Saving went off when the player's turn started; leaving the fight gives it back, as the end of a
    // loot drop does, unless a tutorial holds the switch.
    if (BattleContext && !(TutorialProgress && TutorialProgress->IsAnyTutorialInProgress()))
        BattleContext->ChangeSaveEnabled(true);
    co_await PlayAnimationOut(Cards::CardAnimationType::Scale);
    if (alive.expired())
        co_return;
    // The zone is emptied only after the card has visibly left it.
    if (auto* zone = dynamic_cast<DropZoneController*>(InitialDropZone()))
        zone->RemoveCard();
    if (RoomsManager)
        Engine::Forget(RoomsManager->ShowArrows(false, true));
    // The same signal as for a kill, fired here for a monster that may still be alive, so
    // listeners must not take it as proof of death.
    if (SignalBus)
        SignalBus->Fire(GameEvents::MonsterDeathSignal(this));
}

void CardMonster::OnCardClick()
{
    auto* debuffs = DebuffController();
    if (!debuffs || !debuffs->HasDebuffs() || !UiManager)
        return;
    // The window gets copied values, so it shows the debuffs as they were at the tap and does not
    // follow later turns.
    std::vector<UI::MonsterDebuffsWindowArgs::Entry> entries;
    for (const auto& debuff : debuffs->GetAllDebuffs())
    {
        UI::MonsterDebuffsWindowArgs::Entry entry;
        entry.DebuffType = debuff->DebuffType();
        // This kind of debuff supplies its own damage figure; the others show the value from their
        // config data.
        const auto* modified = dynamic_cast<const MonsterDebuffTakeModifiedDamage*>(debuff.get());
        entry.Value = modified ? modified->Damage() : debuff->DebuffData().debuff_value;
        entry.TurnsLeft = debuff->CurDebuffTurnsLeft();
        entries.push_back(std::move(entry));
    }
    Engine::Forget(UiManager->ShowWindow(WindowType::MonsterDebuffsWindow,
                                         std::make_shared<UI::MonsterDebuffsWindowArgs>(std::move(entries))));
}

void CardMonster::ResetToDefault(bool resetAnimation)
{
    CardBase::ResetToDefault(resetAnimation);
    _isInBattle = false;
    _dropId = -1;
    // Refills only the slider and the fraction. The health strings keep their old values until the
    // next Initialize writes them.
    SetHpFraction(1);
    _cardsIdToChoose.clear();
    if (_abilityController)
        _abilityController->Reset();
    if (auto* debuffs = DebuffController())
        debuffs->Reset();
    if (auto* nextTurn = NextTurnController())
        nextTurn->Release();
    // Done here as well as in Initialize, so a card put away in mid-fight does not keep its escape
    // state while it waits.
    if (auto* escape = EscapeContainer())
        escape->Initialize();
}

} // namespace Cindervault::GameLogic
