/*
 * Connects the turn logic of BattleCardsTurn to the scene, the services and the signal bus.
 * SetParts comes first, then Inject, which builds the turn and binds clicks and signals; Show
 * fills the piles and starts the first turn. From there clicks and signals drive the turn, and the
 * turn calls back through hooks to update labels, buttons and the flying card. Two flags carry the
 * pouch detour across calls, so that a return from it neither starts a new turn nor reopens a
 * finished battle.
 */
#include "game/hud/BattleCardsPanel.h"

#include "engine/async/Scheduler.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/UiTweens.h"
#include "game/battle/zones/DropZoneBattleCards.h"
#include "game/data/CardConfigDatas.h"
#include "game/data/CardsConfigStorage.h"
#include "game/data/GeneralConfigStorage.h"
#include "game/foundation/modules/AudioModule.h"
#include "game/foundation/signals/BattleSignals.h"
#include "game/foundation/signals/CardSignals.h"
#include "game/player/cards/PlayerCards.h"
#include "game/player/saveload/SaveLoadManager.h"
#include "game/player/vitals/PlayerAttributeManager.h"
#include "game/ui/ClickBinding.h"
#include "game/ui/UIManager.h"
#include "game/ui/args/BottomCardsPanelArgs.h"
#include "game/ui/args/PileCardsWindowArgs.h"

namespace Cindervault::UI
{

using GlobalEnums::PanelType;
using GlobalEnums::PlayerAttributeType;

// Must run before Inject, which binds the buttons held here and hands the drop zone and shuffle
// time to the turn. The turn keeps its own copy of the time, so a later change does not reach a
// turn already built.
void BattleCardsPanel::SetParts(Parts parts, float cardShuffleTime)
{
    _parts = std::move(parts);
    _cardShuffleTime = cardShuffleTime;
}

void BattleCardsPanel::Inject(Engine::Container& container)
{
    _container = &container;
    _signalBus = &container.Resolve<Engine::SignalBus>();
    _uiManager = &container.Resolve<UIManager>();
    // Runs ahead of the bound check so that a repeated Inject can still build a turn that had no
    // drop zone before; an existing turn is kept.
    BuildTurn();
    if (_isBound)
        return;
    // Clicks and subscriptions are added once only; a second set would handle every signal twice,
    // for example drawing two replacements for one played card.
    _isBound = true;
    BindClick(_parts.DrawPileButton.Get(), *this,
              [](BattleCardsPanel& self)
              { self.OpenPile("label_draw_pile_title", "label_draw_pile_tip", self._turn->DrawPile()); });
    BindClick(
        _parts.DiscardPileButton.Get(), *this,
        [](BattleCardsPanel& self)
        { self.OpenPile("label_discard_pile_title", "label_discard_pile_tip", self._turn->DiscardPile()); });
    BindClick(_parts.EndTurnButton.Get(), *this, &BattleCardsPanel::OnEndTurnClicked);
    BindClick(_parts.PouchButton.Get(), *this, &BattleCardsPanel::OnPouchClicked);
    _subscriptions.Add(_signalBus->SubscribeScoped<GameEvents::CardChangedZoneSignal>(
        [this](const GameEvents::CardChangedZoneSignal& signal)
        {
            if (_turn)
                _turn->OnCardChangedZone(signal);
        }));
    _subscriptions.Add(_signalBus->SubscribeScoped<GameEvents::MonsterTurnEndedSignal>(
        [this]
        {
            if (_turn)
                _turn->OnMonsterTurnEnded();
        }));
    _subscriptions.Add(
        _signalBus->SubscribeScoped<GameEvents::MonsterDeathSignal>([this] { OnMonsterDeath(); }));
}

void BattleCardsPanel::BuildTurn()
{
    if (_turn || !_parts.DropZoneBattleCards || !_container)
        return;
    Engine::Container& c = *_container;
    auto& saves = c.Resolve<SaveLoadLogic::SaveLoadManager>();
    auto& vitals = c.Resolve<GameLogic::Player::PlayerAttributeManager>();
    // Seam: the composition root binds the audio module only where the platform gives it a sound library.
    auto* audio = c.TryResolve<Utils::Modules::AudioModule>();
    const auto& cards = c.Resolve<Storages::CardsConfigStorage>();
    // Hooks go through this reference and test it, since it turns false once the panel is gone.
    Engine::Ref<BattleCardsPanel> self(this);
    BattleCardsTurn::Hooks hooks;
    hooks.SwitchSavingOff = [&saves] { saves.ChangeSaveEnabled(false); };
    hooks.RefillAttributes = [self, &vitals]
    {
        if (!self)
            return;
        // The percents are read when the hook runs, not when it is built, so values that
        // Initialize loads later still count.
        vitals.ChangeAttribute(PlayerAttributeType::Mana, self->_battleStartMpRefillPercent);
        vitals.ChangeAttribute(PlayerAttributeType::Energy, self->_battleStartEpRefillPercent);
    };
    // Without audio both sound hooks stay empty, and the turn skips an empty hook.
    if (audio)
    {
        hooks.PlayCardPick = [audio] { audio->Play(Utils::Modules::AudioTypeSound::CardPick); };
        hooks.PlayCardsShuffle = [audio] { audio->Play(Utils::Modules::AudioTypeSound::CardsShuffle); };
    }
    hooks.RefreshPileTexts = [self]
    {
        if (self)
            self->RefreshPileTexts();
    };
    hooks.SetButtonsLocked = [self](bool isLocked)
    {
        if (self)
            self->SetButtonsLocked(isLocked);
    };
    hooks.ShowEnemyTurnLabel = [self](bool isShown)
    {
        if (self && self->_parts.EnemyTurnLabel)
            self->_parts.EnemyTurnLabel->SetActive(isShown);
    };
    hooks.SetShuffleAnimationActive = [self](bool isActive)
    {
        if (self)
            self->SetShuffleAnimationActive(isActive);
    };
    hooks.RestartShuffleAnimation = [self](float step)
    {
        if (self)
            self->RestartShuffleAnimation(step);
    };
    hooks.IsConsumable = [&cards](int cardId)
    {
        const auto* row =
            cards.GetCardConfig<Storages::Datas::CardMemoryConfigData>(GlobalEnums::CardType::Memory, cardId);
        // An id without a memory card row counts as not consumable, so the played card goes to the
        // discard pile.
        return row && row->consumable;
    };
    hooks.FirePlayerTurnEnded = [self]
    {
        if (self)
            self->_signalBus->Fire(GameEvents::PlayerTurnEndedSignal());
    };
    _turn =
        std::make_unique<BattleCardsTurn>(*_parts.DropZoneBattleCards, std::move(hooks), _cardShuffleTime);
}

Engine::Task<void> BattleCardsPanel::Initialize()
{
    if (auto* label = _parts.EnemyTurnLabel.Get())
        label->SetActive(false);
    SetShuffleAnimationActive(false);
    SetButtonsLocked(false);
    if (_container)
    {
        const auto& general = _container->Resolve<Storages::GeneralConfigStorage>();
        // A table without these rows refills nothing rather than stopping the battle.
        if (general.GetConfig(BattleStartMpRefillPercentValueKey))
            _battleStartMpRefillPercent = general.RequireFloat(BattleStartMpRefillPercentValueKey);
        if (general.GetConfig(BattleStartEpRefillPercentValueKey))
            _battleStartEpRefillPercent = general.RequireFloat(BattleStartEpRefillPercentValueKey);
    }
    co_return;
}

Engine::Task<void> BattleCardsPanel::Show(UIWindowArgsPtr args)
{
    // Without a drop zone no turn was built, and the panel is shown with no battle logic.
    if (!_turn)
    {
        co_await ShowBase(std::move(args));
        co_return;
    }
    if (_isPouchPanelShown && _isBattleOverBehindPouch)
    {
        // The monster died behind the pouch: this panel stays away with its battle.
        _isPouchPanelShown = false;
        _isBattleOverBehindPouch = false;
        co_return;
    }
    // Read before the first wait and kept in a local, because the decision below must reflect how
    // this show began.
    const bool isBackFromPouch = _isPouchPanelShown;
    auto& deck = _container->Resolve<GameLogic::Player::PlayerCards>().DeckCardsId();
    // Done before the base show so that slots and counts are ready when the panel appears. While a
    // turn is running, this leaves the piles alone and only refreshes the labels.
    _turn->PrepareShow(std::vector<int>(deck.begin(), deck.end()));
    Engine::Ref<BattleCardsPanel> self(this);
    co_await ShowBase(std::move(args));
    if (!self)
        co_return;
    // Coming back from the pouch never starts a turn: the running one goes on as it was.
    if (!isBackFromPouch)
        co_await _turn->StartPlayerTurn();
    if (self)
        _isPouchPanelShown = false;
}

Engine::Task<void> BattleCardsPanel::StartPlayerTurn()
{
    if (_turn)
        co_await _turn->StartPlayerTurn();
}

// The two button kinds take opposite flags: locking calls SetInteractable(false) on the pile
// buttons but ChangeState(true) on the pouch and end-turn buttons.
void BattleCardsPanel::SetButtonsLocked(bool isLocked)
{
    for (auto* button : {_parts.DrawPileButton.Get(), _parts.DiscardPileButton.Get()})
        if (button)
            button->SetInteractable(!isLocked);
    for (auto* button : {_parts.PouchButton.Get(), _parts.EndTurnButton.Get()})
        if (button)
            button->ChangeState(isLocked);
}

// During a reshuffle the card in flight is in neither count: with 5 discarded and 0 to draw, the
// labels read 4 and 0, then 4 and 1 once it lands.
void BattleCardsPanel::RefreshPileTexts()
{
    if (!_turn)
        return;
    if (auto* text = _parts.DrawPileText.Get())
        text->SetText(std::to_string(_turn->DrawPile().size()));
    if (auto* text = _parts.DiscardPileText.Get())
        text->SetText(std::to_string(_turn->DiscardPile().size()));
}

void BattleCardsPanel::OnEndTurnClicked()
{
    if (_turn)
        Engine::Forget(_turn->EndTurn());
}

void BattleCardsPanel::OnPouchClicked()
{
    // Set before the pouch is requested, so that the next Show is taken as a return and a monster
    // death meanwhile knows which panel to hide.
    _isPouchPanelShown = true;
    Engine::Forget(_uiManager->ShowPanelInStack(
        PanelType::BottomCardsPanel, {PanelType::BattleCardsPanel},
        std::make_shared<BottomCardsPanelArgs>(
            std::vector<GlobalEnums::DropZoneType>{GlobalEnums::DropZoneType::Pouch}, true)));
}

void BattleCardsPanel::OpenPile(const char* titleKey, const char* tipKey, const std::vector<int>& pile)
{
    Engine::Forget(_uiManager->ShowWindow(GlobalEnums::WindowType::PileCardsWindow,
                                          std::make_shared<PileCardsWindowArgs>(titleKey, tipKey, pile)));
}

void BattleCardsPanel::OnMonsterDeath()
{
    if (_isPouchPanelShown)
    {
        // Set before the pouch is hidden, so that a Show caused by the hiding already finds it and
        // stays away.
        _isBattleOverBehindPouch = true;
        Engine::Forget(_uiManager->HidePanel(PanelType::BottomCardsPanel));
    }
    // Needed with or without the pouch open: the reset gathers hand, discard pile and used
    // consumables back into the draw pile.
    if (_turn)
        Engine::Forget(_turn->ResetBattle());
}

void BattleCardsPanel::SetShuffleAnimationActive(bool isActive)
{
    // Exchanging the handle for an empty one leaves no reference to a killed tween behind.
    if (!isActive)
        std::exchange(_pileCardFlight, {}).Kill();
    if (auto* card = _parts.PileCardAnimation.Get())
        card->SetActive(isActive);
}

// Called once per reshuffled card with the shuffle time divided by the card count: 0.8 seconds and
// 4 cards give flights of 0.2 seconds. If a part is missing only the visual is skipped, as the
// turn times its steps itself.
void BattleCardsPanel::RestartShuffleAnimation(float stepSeconds)
{
    auto* card = _parts.PileCardAnimation.Get();
    if (!card || !_parts.DrawPilePosition || !_parts.DiscardPilePosition)
        return;
    // The previous flight ends before the card jumps back to the discard pile; otherwise both
    // tweens could move it at once.
    std::exchange(_pileCardFlight, {}).Kill();
    card->Transform().SetAnchoredPosition(_parts.DiscardPilePosition->AnchoredPosition());
    _pileCardFlight = Engine::UiTweens::DoAnchorPos(card->Transform(),
                                                    _parts.DrawPilePosition->AnchoredPosition(), stepSeconds)
                          .SetEase(Engine::Ease::Linear);
}

void BattleCardsPanel::OnDestroy()
{
    _subscriptions.Clear();
    std::exchange(_pileCardFlight, {}).Kill();
    // Destroying the turn cancels its pending draws and expires the handle its suspended flows
    // check, so they stop without touching it.
    _turn.reset();
}

} // namespace Cindervault::UI
