/*
 * Plays the tutorials by looking at the live scene and answering it with taps, drags and typing
 * through the harness. Each look tries dialogue, overlays, windows and loot in that order, and
 * turns to fighting or walking forward only after a quiet spell. A step that acts ends in Made,
 * which logs the move and lets the game run on before the next look. The steps look services up
 * afresh and return Move::None when what they need is absent, so the driver can be used at any
 * point of a run.
 */
#include "TutorialDriver.h"

#include "TutorialAsk.h"

#include <algorithm>

#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/battle/cards/CardBase.h"
#include "game/battle/monsters/CardMonster.h"
#include "game/battle/zones/DragAndDropManager.h"
#include "game/battle/zones/DropZoneBattleCards.h"
#include "game/battle/zones/DropZoneController.h"
#include "game/battle/zones/DropZoneTableController.h"
#include "game/data/LocalizationConfigStorage.h"
#include "game/dungeon/DropManager.h"
#include "game/hud/BattleCardsPanel.h"
#include "game/tutorial/objects/TutorialObjectFingerPointer.h"
#include "game/ui/LockedButton.h"
#include "game/ui/TwoStateButton.h"
#include "game/ui/UIManager.h"
#include "game/ui/tutorial/TutorialTarget.h"
#include "game/ui/tutorial/TutorialTargetsManager.h"
#include "game/windows/CardChooseItem.h"
#include "game/windows/CardChooseWindow.h"
#include "game/windows/DialogueContainerReplyable.h"
#include "game/windows/DialogueContainerSimple.h"
#include "game/windows/DialogueReplyItem.h"
#include "game/windows/DialogueWindow.h"
#include "game/windows/InfoPopup.h"
#include "game/windows/LevelUpWindow.h"
#include "game/windows/LevelUpWindowReward.h"
#include "game/windows/PlayerNamePopup.h"
#include "game/windows/ultimate/UltimateContentClassBase.h"
#include "game/windows/ultimate/UltimateWindow.h"
#include "game/windows/ultimate/UltimateWindowApplyDamageContainer.h"

namespace TestSupport
{

using namespace Cindervault;
namespace Tut = Cindervault::Tutorial;
using Move = TutorialDriver::Move;

namespace
{

Engine::Container& ContainerOf(Harness& game)
{
    return game.App().GetContainer();
}

template <typename T> T* Service(Harness& game)
{
    // Null when the container has no such service, which is why callers test the pointer before
    // using it.
    return ContainerOf(game).TryResolve<T>();
}

bool Shows(const Engine::GameObject* object)
{
    return object && object->ActiveInHierarchy();
}

bool IsShown(const UI::UIWindow* window)
{
    // Both checks are needed: a window may count itself as shown while a parent object is switched
    // off, and then it can't be tapped.
    return window && window->IsShown() && window->Object().ActiveInHierarchy();
}

} // namespace

const char* ToString(Move move)
{
    switch (move)
    {
    case Move::None:
        return "None";
    case Move::Dialogue:
        return "Dialogue";
    case Move::Reply:
        return "Reply";
    case Move::FingerTap:
        return "FingerTap";
    case Move::FingerSwipe:
        return "FingerSwipe";
    case Move::MaskTap:
        return "MaskTap";
    case Move::BlockerTap:
        return "BlockerTap";
    case Move::Window:
        return "Window";
    case Move::Loot:
        return "Loot";
    case Move::PlayCard:
        return "PlayCard";
    case Move::EndTurn:
        return "EndTurn";
    case Move::Forward:
        return "Forward";
    }
    // Reached only by a value outside the enum. With no default case above, a compiler can still
    // warn when a new move is left out of the switch.
    return "?";
}

TutorialDriver::TutorialDriver(Harness& game) : TutorialDriver(game, Options{}) {}

// Only a reference to the game is kept, so the harness must outlive the driver.
TutorialDriver::TutorialDriver(Harness& game, Options options) : _game(game), _options(std::move(options)) {}

int TutorialDriver::Count(Move move) const
{
    return static_cast<int>(std::count(_moves.begin(), _moves.end(), move));
}

std::string TutorialDriver::Describe() const
{
    std::string text = "dialogues";
    for (int group : _groups)
        text += " " + std::to_string(group);
    text += "; last moves:";
    // Starts twelve from the end: with 15 moves the first one printed is index 3. The size test
    // comes first because the subtraction is unsigned and would wrap round on a short list.
    for (size_t i = _moves.size() > 12 ? _moves.size() - 12 : 0; i < _moves.size(); ++i)
        text += std::string(" ") + ToString(_moves[i]);
    return text;
}

// The one place where moves are logged. The settling time gives the game room to react, so the
// next look doesn't answer the same screen twice.
Move TutorialDriver::Made(Move move, double settleSeconds)
{
    _moves.push_back(move);
    _game.AdvanceSeconds(settleSeconds);
    return move;
}

Move TutorialDriver::Play()
{
    // The order is the priority, and the first step that makes a move ends the look. A holding
    // blocker ends it as well, although its move is None, so that nothing behind the blocker gets
    // tapped.
    for (auto step : {&TutorialDriver::PlayDialogue, &TutorialDriver::PlayOverlays,
                      &TutorialDriver::PlayWindows, &TutorialDriver::PlayLoot})
        if (Move move = (this->*step)(); move != Move::None || _waitedOnBlocker)
        {
            // Cleared at once, since the flag speaks for this look only; left set, it would end
            // the next look after its first step.
            _waitedOnBlocker = false;
            _quietSince = -1;
            return move;
        }
    // A player fights only once nothing has pointed for a moment: one step's overlay often follows the
    // last one's a frame later.
    const int frame = _game.App().FrameCount();
    if (_quietSince < 0)
        _quietSince = frame;
    // The spell is counted in frames: if it began at frame 100, the first fight move can come at
    // frame 190, 1.5 s later. Each fight or forward move starts the count again, while a look that
    // finds nothing to do leaves it running.
    if (frame - _quietSince >= QuietFrames)
        if (Move move = PlayFight(); move != Move::None || (move = PlayForward()) != Move::None)
        {
            _quietSince = -1;
            return move;
        }
    // Time has to pass even on an idle look, or the quiet spell would never end and PlayUntil
    // would loop forever.
    _game.AdvanceSeconds(0.1);
    return Move::None;
}

bool TutorialDriver::PlayUntil(const std::function<bool()>& done, double maxSeconds)
{
    // Seconds become frames at 60 a second, so 0.5 s allows 30. The limit is tested between looks
    // only, so the last move and its settling time may run past it; if that move fulfils the
    // condition, the result is still true.
    const double frames = maxSeconds * 60;
    const auto start = _game.App().FrameCount();
    while (!done())
    {
        if (static_cast<double>(_game.App().FrameCount() - start) > frames)
            return false;
        Play();
    }
    return true;
}

Move TutorialDriver::PlayDialogue()
{
    auto* ui = Service<UI::UIManager>(_game);
    auto* dialogue = ui ? ui->GetWindow<UI::DialogueWindow>() : nullptr;
    if (!IsShown(dialogue) || dialogue->Dialogues().empty())
        return Move::None;
    const int group = dialogue->Dialogues().front().group_id;
    // Several taps within one group are noted once, but a group that comes back later is noted
    // again: 7, 7, 8, 7 is kept as 7, 8, 7.
    if (_groups.empty() || _groups.back() != group)
        _groups.push_back(group);
    auto* replies = dialogue->GetParts().DialogueReplyable.Get();
    // Replies on offer go before the next button, as a choice has to be made by picking one of
    // them.
    if (replies && replies->Object().ActiveInHierarchy() && !replies->ActiveItems().empty())
    {
        const auto items = replies->ActiveItems();
        // The first reply stands unless a wanted one matches below.
        UI::DialogueReplyItem* pick = items.front();
        if (_nextReply < _options.Replies.size())
        {
            const std::string& wanted = _options.Replies[_nextReply];
            const auto* texts = Service<Storages::LocalizationConfigStorage>(_game);
            // The wanted reply may be given as a text key or as the shown text, so each phrase is
            // compared with both the looked-up text and the raw string.
            const std::string shown = texts ? texts->GetText(wanted) : wanted;
            for (auto* item : items)
                if (const auto* phrase = item->GetParts().PhraseText.Get();
                    phrase && (phrase->GetText() == shown || phrase->GetText() == wanted))
                    pick = item;
            // Moves on even when no phrase matched: each reply menu uses up one entry of the list,
            // and a miss falls back to the first reply.
            ++_nextReply;
        }
        _game.Tap(pick->GetParts().ItemBtn->Object());
        return Made(Move::Reply, 0.5);
    }
    auto* simple = dialogue->GetParts().DialogueSimple.Get();
    if (!simple || !simple->GetParts().BtnNext)
        return Move::None;
    _game.Tap(simple->GetParts().BtnNext->Object());
    return Made(Move::Dialogue, 0.5);
}

Move TutorialDriver::PlayOverlays()
{
    // The branches dereference the pointers in the ask unchecked, so Read has to fill those its
    // kind uses: Target for each tap, and SwipeEnd as well for a swipe.
    const Autoplay::TutorialAsk ask = Autoplay::TutorialAsk::Read(ContainerOf(_game));
    using Kind = Autoplay::TutorialAsk::Kind;
    switch (ask.What)
    {
    case Kind::FingerSwipe:
        // When the observer has acted itself, the driver leaves its own gesture out and logs None,
        // so Count(Move::FingerSwipe) covers only the driver's swipes.
        if (_fingerObserver && _fingerObserver(Move::FingerSwipe, *ask.Finger))
            return Made(Move::None, 0.5);
        // Let the swipe be seen once, as a player watches it before copying it.
        _game.Drag(*ask.Target, *ask.SwipeEnd, 14);
        return Made(Move::FingerSwipe, 1.0);
    case Kind::FingerTap:
        if (_fingerObserver && _fingerObserver(Move::FingerTap, *ask.Finger))
            return Made(Move::None, 0.5);
        _game.Tap(*ask.Target);
        return Made(Move::FingerTap, 0.8);
    case Kind::MaskTap:
        _game.Tap(*ask.Target);
        return Made(Move::MaskTap, 0.8);
    case Kind::BlockerTap:
        _game.Tap(*ask.Target);
        return Made(Move::BlockerTap, 0.8);
    case Kind::Wait:
        _game.AdvanceSeconds(0.2);
        // Tells Play that this None means "hold still" and not "nothing here".
        _waitedOnBlocker = true;
        return Move::None;
    case Kind::None:
        break;
    }
    return Move::None;
}

Move TutorialDriver::PlayWindows()
{
    // Added answers are tried in the order they were added, and the first to return true ends the
    // step. They come before the window lookup, so they work without a UIManager too.
    for (const auto& answer : _answers)
        if (answer(_game))
            return Made(Move::Window, 0.3);
    auto* ui = Service<UI::UIManager>(_game);
    if (!ui)
        return Move::None;
    if (auto* choice = ui->GetWindow<UI::CardChooseWindow>(); IsShown(choice))
    {
        // The first offered card, then its take button; without offers, the skip.
        const auto& parts = choice->GetParts();
        // Taking a card needs two looks: the first taps a card, and a later one finds the take
        // button enabled and taps that. Without this check the driver would go on tapping the
        // first card.
        const bool chosen = parts.ChooseButton && parts.ChooseButton->Object().ActiveInHierarchy() &&
                            parts.ChooseButton->IsEnabled();
        if (!chosen)
            for (const auto& item : parts.Items)
                if (item && Shows(&item->Object()) && item->GetParts().CardButton)
                {
                    _game.Tap(item->GetParts().CardButton->Object());
                    return Made(Move::Window, 0.5);
                }
        if (chosen)
            _game.Tap(parts.ChooseButton->Object());
        else if (parts.SkipButton)
            _game.Tap(parts.SkipButton->Object());
        return Made(Move::Window, 1.0);
    }
    if (auto* levelUp = ui->GetWindow<UI::LevelUpWindow>(); IsShown(levelUp) && levelUp->GetParts().CloseBtn)
    {
        _game.Tap(levelUp->GetParts().CloseBtn->Object());
        return Made(Move::Window, 0.8);
    }
    if (auto* naming = ui->GetWindow<UI::PlayerNamePopup>();
        IsShown(naming) && naming->GetParts().InputField && naming->GetParts().BtnOk)
    {
        // The name typed into the field it opens with emptied, then OK.
        auto& field = *naming->GetParts().InputField;
        // When the popup is still open on a later look and already holds the name, the typing is
        // skipped and only OK is tapped again.
        if (field.GetText() != _options.Name)
        {
            field.SetText("");
            _game.Tap(field.Object());
            _game.TypeText(_options.Name);
        }
        _game.Tap(naming->GetParts().BtnOk->Object());
        return Made(Move::Window, 0.5);
    }
    if (auto* ultimate = ui->GetWindow<UI::UltimateWindow>(); IsShown(ultimate))
        return PlayUltimate(*ultimate);
    if (auto* info = ui->GetWindow<UI::InfoPopup>(); IsShown(info) && info->GetParts().BtnOk)
    {
        // Read a moment, then closed with its own button.
        _game.AdvanceSeconds(0.5);
        _game.Tap(info->GetParts().BtnOk->Object());
        return Made(Move::Window, 0.5);
    }
    return Move::None;
}

Move TutorialDriver::PlayUltimate(UI::UltimateWindow& window)
{
    // The slider game is stopped by taps while it takes them; the other classes' games are let run out. Once
    // the time is up the apply button deals what the game held.
    if (window.IsTimeUp())
    {
        auto* apply = window.GetParts().ApplyDamageContainer.Get();
        // The button may appear later than the time runs out; until it shows, this gives None and
        // a later look tries again.
        if (!apply || !apply->GetParts().Button || !Shows(&apply->GetParts().Button->Object()))
            return Move::None;
        _game.Tap(apply->GetParts().Button->Object());
        return Made(Move::Window, 1.0);
    }
    // The cast is null for any other kind of content, which then runs on as the idle looks advance
    // the clock.
    if (auto* slider = dynamic_cast<UI::UltimateContentClassBase*>(window.CurrentContent()))
        if (auto* button = slider->GetParts().Button.Get(); button && button->IsInteractable())
        {
            _game.Tap(button->Object());
            return Made(Move::Window, 0.3);
        }
    return Move::None;
}

Move TutorialDriver::PlayLoot()
{
    auto* drops = Service<Dungeon::DropManager>(_game);
    if (!drops || !drops->IsDropProcessing() || !drops->CurrentDropCard())
    {
        // Starting from zero makes the first try on the next drop a tap, whatever the last one
        // ended with.
        _lootTaps = 0;
        return Move::None;
    }
    auto* card = drops->CurrentDropCard();
    if (!Shows(&card->Object()))
        return Move::None;
    // A tap takes what a tap takes (gold, crystals); a card that stays is dragged into the inventory strip.
    if (_lootTaps++ % 2 == 0)
        _game.Tap(card->Object());
    else if (auto* targets = Service<Tut::TutorialTargetsManager>(_game))
        if (auto* strip = targets->GetActiveTutorialTargetByTag(Tut::TutorialTargetType::SwipeToBotPanelPos))
            _game.Drag(card->Object(), strip->Object(), 12);
    // Tries alternate: 0 taps, 1 drags, 2 taps again. A try that finds no strip to drag to still
    // counts as Loot, so the next one goes back to tapping.
    return Made(Move::Loot, 1.0);
}

Move TutorialDriver::PlayFight()
{
    if (!_options.Fight)
        return Move::None;
    auto* ui = Service<UI::UIManager>(_game);
    auto* table = Service<GameLogic::DropZoneTableController>(_game);
    auto* monster = table ? dynamic_cast<GameLogic::CardMonster*>(table->CurrentCard()) : nullptr;
    auto* panel = ui ? ui->GetPanel<UI::BattleCardsPanel>() : nullptr;
    // The panel can only be non-null when ui is, so the last test may use ui unchecked. An active
    // window comes first, as it would lie in the way of the drag.
    if (!monster || !monster->IsInBattle() || !panel || !panel->IsShown() || ui->ActiveWindow())
        return Move::None;
    const auto& parts = panel->GetParts();
    // A locked button or a showing enemy label means it isn't the player's turn to act.
    if (!parts.EndTurnButton || parts.EndTurnButton->IsLocked() || Shows(parts.EnemyTurnLabel.Get()))
        return Move::None;
    // At most three drags a turn. With five cards shown, three looks drag one each and the fourth
    // ends the turn; with none shown, the turn ends at once. The cap also ends the turn when a
    // card stays in its slot and would be dragged over and over.
    if (_playsThisTurn < 3 && parts.DropZoneBattleCards)
        for (auto* card : parts.DropZoneBattleCards->SlotCards())
            if (card && Shows(&card->Object()))
            {
                ++_playsThisTurn;
                _game.Drag(card->Object(), monster->Object(), 12);
                return Made(Move::PlayCard, 1.2);
            }
    // Reset before the tap, so the next turn has its three drags again.
    _playsThisTurn = 0;
    _game.Tap(parts.EndTurnButton->Object());
    return Made(Move::EndTurn, 2.0);
}

Move TutorialDriver::PlayForward()
{
    if (!_options.GoForward)
        return Move::None;
    auto* ui = Service<UI::UIManager>(_game);
    auto* table = Service<GameLogic::DropZoneTableController>(_game);
    auto* monster = table ? dynamic_cast<GameLogic::CardMonster*>(table->CurrentCard()) : nullptr;
    auto* targets = Service<Tut::TutorialTargetsManager>(_game);
    // A missing UIManager doesn't stop the walk, but an open window, a monster in battle or a
    // missing targets manager does.
    if ((ui && ui->ActiveWindow()) || (monster && monster->IsInBattle()) || !targets)
        return Move::None;
    auto* arrow = targets->GetActiveTutorialTargetByTag(Tut::TutorialTargetType::RoomArrowForward);
    if (!arrow)
        return Move::None;
    _game.Tap(arrow->Object());
    return Made(Move::Forward, 2.0);
}

} // namespace TestSupport
