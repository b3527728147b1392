/*
 * Plays the game as a person would, by taps and drags on what is shown, and records the run in a
 * BotReport. Run() is Begin(), then Tick() until it returns false, then End(). A tick checks the
 * reasons to stop, lets Act() make at most one decision, steps the game and compares the hero with
 * his last snapshot. Act() asks a chain of ActOn... methods in order of priority, and the first
 * that returns true ends the round. Signal handlers from Subscribe() fill the report and raise
 * _events, which tells a running game from a stuck one. Random choices go through Draw(), so the
 * seed fixes them.
 */
#include "PlayerBot.h"

#include "TutorialAsk.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/battle/PlayerUltimateManager.h"
#include "game/battle/cards/CardMemory.h"
#include "game/battle/cards/CardPotion.h"
#include "game/battle/cards/CardPriceContainer.h"
#include "game/battle/monsters/CardMonster.h"
#include "game/battle/roomcards/CardAd.h"
#include "game/battle/zones/DropZoneBattleCards.h"
#include "game/battle/zones/DropZonePlayerController.h"
#include "game/battle/zones/DropZoneTableController.h"
#include "game/composition/GameBootstrap.h"
#include "game/data/CardConfigDatas.h"
#include "game/data/CardEffectDatas.h"
#include "game/data/CardsConfigStorage.h"
#include "game/data/LevelRoomDatas.h"
#include "game/data/LevelRoomsConfigStorage.h"
#include "game/dungeon/DropManager.h"
#include "game/dungeon/LoadingScreenController.h"
#include "game/dungeon/PanelOpenButtonsController.h"
#include "game/dungeon/RoomArrowController.h"
#include "game/dungeon/RoomsManager.h"
#include "game/foundation/BalanceConverterExtensions.h"
#include "game/foundation/signals/BattleSignals.h"
#include "game/foundation/signals/CardSignals.h"
#include "game/foundation/signals/LevelSignals.h"
#include "game/foundation/signals/PlayerSignals.h"
#include "game/foundation/signals/TutorialSignals.h"
#include "game/foundation/signals/UISignals.h"
#include "game/hud/BattleCardsPanel.h"
#include "game/hud/BattleCardsTurn.h"
#include "game/hud/BottomCardsPanel.h"
#include "game/hud/BottomCardsPanelTabController.h"
#include "game/hud/TopPlayerPanel.h"
#include "game/hud/UltimatePanel.h"
#include "game/player/cards/PlayerCards.h"
#include "game/player/profile/PlayerProfile.h"
#include "game/player/save/TutorialType.h"
#include "game/player/vitals/PlayerAttributeManager.h"
#include "game/ui/LockedButton.h"
#include "game/ui/TwoStateButton.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIWindow.h"
#include "game/windows/AltarWindow.h"
#include "game/windows/CampfireWindow.h"
#include "game/windows/CardChooseItem.h"
#include "game/windows/CardChooseWindow.h"
#include "game/windows/DeathWindow.h"
#include "game/windows/DialogueContainerReplyable.h"
#include "game/windows/DialogueContainerSimple.h"
#include "game/windows/DialogueReplyItem.h"
#include "game/windows/DialogueWindow.h"
#include "game/windows/LevelUpWindow.h"
#include "game/windows/LevelUpWindowReward.h"
#include "game/windows/MerchantShopBuyTab.h"
#include "game/windows/MerchantShopWindowTab.h"
#include "game/windows/MerchantShopWindowTabController.h"
#include "game/windows/NpcMerchantShopWindow.h"
#include "game/windows/PlayerPerksWindow.h"
#include "game/windows/PlayerStatItem.h"
#include "game/windows/PlayerStatsWindow.h"
#include "game/windows/PlayerWindow.h"
#include "game/windows/ultimate/UltimateContentClassArcher.h"
#include "game/windows/ultimate/UltimateContentClassBase.h"
#include "game/windows/ultimate/UltimateContentClassKnight.h"
#include "game/windows/ultimate/UltimateContentClassWizard.h"
#include "game/windows/ultimate/UltimateKnightPoint.h"
#include "game/windows/ultimate/UltimateKnightPointsContainer.h"
#include "game/windows/ultimate/UltimateWindow.h"
#include "game/windows/ultimate/UltimateWindowApplyDamageContainer.h"
#include "game/windows/ultimate/UltimateWizardPointsContainer.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <deque>
#include <map>

namespace Autoplay
{

using namespace Cindervault;
using GlobalEnums::CardType;
using GlobalEnums::PlayerAttributeType;
using Utils::BalanceConverterExtensions;

namespace
{

// A moment for the screen to answer an input before the next one, as a player's eye needs.
constexpr double SettleSeconds = 0.25;
// A window is read once its show has settled.
constexpr double WindowSettleSeconds = 0.6;
// More windows than a room ever asks for (a merchant's visit with its confirmations, the hero's sheets after
// a level-up): the same ones coming back for ever.
constexpr size_t MaxWindowsInARoom = 120;
// Cards offered over a merchant's counter in one visit.
constexpr int MaxSalesAVisit = 6;

// The game hands out many amounts as text. They have to be turned into numbers before they are
// compared, as comparing the strings would put "9" above "10".
double Number(const std::string& text)
{
    return BalanceConverterExtensions::GetNumberIncludingPrefix(text);
}

// Null counts as not visible, so the result of a lookup can be passed straight in.
bool Visible(const Engine::GameObject* object)
{
    return object && object->ActiveInHierarchy();
}

// For services the bot cannot work without; where a service may be absent, TryResolve gives a
// pointer to check instead.
template <typename T> T& Resolve(AutoplaySession& session)
{
    return session.App().GetContainer().Resolve<T>();
}

template <typename T> T* TryResolve(AutoplaySession& session)
{
    return session.App().GetContainer().TryResolve<T>();
}

} // namespace

// Accepts "prologue", "end" and "level:N", and sets goal only when the text is valid: on false it
// is left as it was. "level:12" gives Kind::Level with Level 12. The room limit, Goal.Rooms, is
// not touched here.
bool BotGoal::Parse(const std::string& text, BotGoal& goal)
{
    if (text == "prologue")
    {
        goal.Until = Kind::Prologue;
        return true;
    }
    if (text == "end")
    {
        goal.Until = Kind::End;
        return true;
    }
    constexpr std::string_view prefix = "level:";
    if (text.starts_with(prefix))
    {
        const std::string number = text.substr(prefix.size());
        // At least one digit and at most three, with no sign or space, so std::stoi below can
        // neither throw nor overflow: "level:", "level:-1" and "level:1234" are refused.
        if (number.empty() || number.size() > 3 ||
            !std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return false;
        goal.Until = Kind::Level;
        goal.Level = std::stoi(number);
        return true;
    }
    return false;
}

// The generator is seeded from _settings, not from the parameter, which has been moved from by
// then. Members are initialised in the order of their declaration, so _settings has to stay
// declared before _random.
PlayerBot::PlayerBot(AutoplaySession& session, Settings settings)
    : _session(session), _settings(std::move(settings)), _random(_settings.Seed)
{
    _report.Seed = _settings.Seed;
}

PlayerBot::~PlayerBot() = default;

// Gives an index from 0 to count - 1. The sequence depends on how many draws came before, so an
// added or dropped call changes the later choices of the same seed. How
// std::uniform_int_distribution maps the generator's output is left to the standard library, so
// another library may choose differently.
int PlayerBot::Draw(int count)
{
    // With one candidate or none no random number is used up, so forced choices do not shift the
    // sequence. For a count of 0 the result is still 0, so callers check for an empty list first.
    if (count <= 1)
        return 0;
    return static_cast<int>(std::uniform_int_distribution<int>(0, count - 1)(_random));
}

// Connects the bot to the game's signals. Each handler raises _events, which Tick() reads as a
// sign of life, and some also write to the current room or clear per-turn state. The handlers
// capture this, so they must not outlive the bot. Begin() calls this after the start-up, so
// signals sent before that are not counted.
void PlayerBot::Subscribe()
{
    auto& bus = Resolve<Engine::SignalBus>(_session);
    auto progress = [this] { ++_events; };
    _tokens.push_back(bus.SubscribeScoped<GameEvents::RoomChangedSignal>(
        [this](const GameEvents::RoomChangedSignal& signal)
        {
            ++_events;
            OnRoomChanged(signal.RoomId);
        }));
    _tokens.push_back(bus.SubscribeScoped<GameEvents::WindowShowSignal>(
        [this](const GameEvents::WindowShowSignal& signal)
        {
            ++_events;
            _report.Current().Windows.push_back(std::string(GlobalEnums::ToString(signal.WindowType)));
            // Windows shown over and over in one room with nothing else changing: a flow going round.
            const auto& windows = _report.Current().Windows;
            // The _finished test keeps the fault from being reported again if more windows come
            // before the run ends. The 120th window in one room is the one that trips it.
            if (windows.size() >= MaxWindowsInARoom && !_finished)
            {
                Picture("stuck_windows");
                Fault(fmt::format("stuck: {} windows shown in level {} room {}, the last {}", windows.size(),
                                  _report.Current().Level, _report.Current().RoomId, windows.back()));
                Finish("stuck");
            }
        }));
    _tokens.push_back(bus.SubscribeScoped<GameEvents::MonsterDeathSignal>(
        [this](const GameEvents::MonsterDeathSignal& signal)
        {
            ++_events;
            // Counts a boss only if it is really dead at the time of the signal. The level is kept
            // for the "end" goal, which asks for the boss of the present level.
            if (signal.Monster && signal.Monster->CardType == CardType::Boss && !signal.Monster->IsAlive())
            {
                ++_report.BossesBeaten;
                _bossBeatenLevel = _report.Current().Level;
            }
        }));
    _tokens.push_back(bus.SubscribeScoped<GameEvents::PlayerTurnEndedSignal>(
        [this]
        {
            ++_events;
            ++_report.Current().Turns;
            // The count of plays without effect covers one turn of the hero: twelve of them have
            // to fall between two turn ends to be called stuck.
            _playsWithoutEffect = 0;
        }));
    _tokens.push_back(bus.SubscribeScoped<GameEvents::MonsterTurnEndedSignal>(
        [this]
        {
            ++_events;
            // A card refused in this turn may be playable in the next, so the list is emptied once
            // the monster has had its turn.
            _refusedThisTurn.clear();
        }));
    _tokens.push_back(bus.SubscribeScoped<GameEvents::PlayerDeathSignal>(
        [this]
        {
            ++_events;
            // Health left at its last point fires the signal again at every further blow: one death lasts
            // until the hero is healed above it (a revival, a potion, a campfire).
            if (_isDead)
                return;
            _isDead = true;
            ++_report.Current().Deaths;
            Trace("the hero dies");
        }));
    _tokens.push_back(bus.SubscribeScoped<GameEvents::TutorialCompletedSignal>(
        [this](const GameEvents::TutorialCompletedSignal& signal)
        {
            ++_events;
            _report.TutorialsCompleted.push_back(std::string(GlobalEnums::ToString(signal.TutorialType)));
        }));
    // The remaining signals put nothing in the report. They are heard so that a stretch with no
    // other event, such as cards moving between zones, still counts as progress.
    _tokens.push_back(bus.SubscribeScoped<GameEvents::WindowHideSignal>(progress));
    _tokens.push_back(bus.SubscribeScoped<GameEvents::CardChangedZoneSignal>(progress));
    _tokens.push_back(bus.SubscribeScoped<GameEvents::AttributeChangedSignal>(progress));
    _tokens.push_back(bus.SubscribeScoped<GameEvents::ResourceChangedSignal>(progress));
    _tokens.push_back(bus.SubscribeScoped<GameEvents::RoomLoadedSignal>(progress));
    _tokens.push_back(bus.SubscribeScoped<GameEvents::LevelChangedSignal>(progress));
    _tokens.push_back(bus.SubscribeScoped<GameEvents::PanelShowSignal>(progress));
}

// Opens a new record in the report and forgets what belonged to the room before. The record is
// pushed first, because Picture(), Trace() and the handlers that follow work with the last entry
// of Rooms.
void PlayerBot::OnRoomChanged(int roomId)
{
    // Counts room changes, so the room the run starts in, which Begin() records itself, is not
    // part of it. Goal.Rooms is measured against this number.
    ++_roomsEntered;
    BotReport::Room room;
    const auto* rooms = Resolve<GameBootstrap>(_session).Rooms();
    room.Level = rooms ? rooms->CurrentDungeonLevel() : 0;
    room.RoomId = roomId;
    room.EnteredAt = _session.GameSeconds() - _startSeconds;
    _report.Rooms.push_back(std::move(room));
    // These sets and pointers refer to card objects of the visit that has ended. Kept, they could
    // match an object used again for another card and make the bot pass over it.
    _offersTried.clear();
    _boughtOffer = nullptr;
    _soldThisVisit = 0;
    _makingRoom = false;
    _sellTried.clear();
    _refusedThisTurn.clear();
    _revivedThisFight = false;
    // Turns starts at 0 in the new record, so the markers need a value no turn has. Left at 0,
    // they would bar the pouch and the ultimate in the first turn of the fight.
    _pouchOpenedAtTurn = -1;
    _ultimateTappedAtTurn = -1;
    Picture(fmt::format("level{}_room{}", _report.Rooms.back().Level, roomId));
    Trace(fmt::format("room {} of level {}", roomId, _report.Rooms.back().Level));
}

// Takes the values that TrackHero() compares from step to step. Health is the current part of the
// current and maximum pair.
PlayerBot::HeroSnapshot PlayerBot::ReadHero()
{
    HeroSnapshot hero;
    auto& profile = Resolve<GameLogic::Player::PlayerProfile>(_session);
    auto& attributes = Resolve<GameLogic::Player::PlayerAttributeManager>(_session);
    hero.Health = Number(attributes.GetAttributeCurMax(PlayerAttributeType::Health).first);
    hero.Gold = Number(profile.GoldAmount());
    hero.Experience = profile.ExpAmount();
    hero.Level = profile.Level();
    return hero;
}

// Runs after each step of a tick and books the difference to the last snapshot in the current
// room. It sees net changes: if the hero loses 30 and regains 10 between two calls, 20 is booked
// as damage taken.
void PlayerBot::TrackHero()
{
    const HeroSnapshot now = ReadHero();
    BotReport::Room& room = _report.Current();
    if (now.Health < _hero.Health)
        room.DamageTaken += _hero.Health - now.Health;
    if (now.Health != _hero.Health)
        Trace(fmt::format("  health {} -> {}", _hero.Health, now.Health));
    // Ends the death that the PlayerDeathSignal handler noted. Health has to rise and also be
    // above 1, so a hero left at his last point stays dead and further signals are not counted as
    // new deaths.
    if (_isDead && now.Health > _hero.Health && now.Health > 1)
        _isDead = false;
    // Gains alone are added: spending 50 gold and later finding 20 puts 20 in the report, not
    // minus 30.
    if (now.Gold > _hero.Gold)
        room.Gold += now.Gold - _hero.Gold;
    // Experience starts again from a low value on a new level, so a plain difference could be
    // negative. From level 3 with 90 to level 4 with 15, the 15 is added; from 40 to 55 on the
    // same level, also 15.
    if (now.Level > _hero.Level || now.Experience > _hero.Experience)
        room.Experience += now.Level > _hero.Level ? now.Experience : now.Experience - _hero.Experience;
    // A NaN makes every less-than comparison false, so it has to be caught by isfinite rather than
    // by the test for negative values.
    if (now.Health < 0 || !std::isfinite(now.Health) || now.Gold < 0 || !std::isfinite(now.Gold))
        Fault(fmt::format("a hero value out of range: health {}, gold {}", now.Health, now.Gold));
    // Must come last: everything above compares against the old snapshot.
    _hero = now;
}

// Does nothing without a folder for the pictures. A failure to create the folder is kept in error
// and not thrown, so the run goes on.
void PlayerBot::Picture(const std::string& what)
{
    if (_settings.ScreenshotsDir.empty())
        return;
    std::error_code error;
    std::filesystem::create_directories(_settings.ScreenshotsDir, error);
    // The running number puts the files in the order they were taken, also when sorted by name:
    // the eighth picture might be 0007_level2_room5.png.
    _session.Screenshot(_settings.ScreenshotsDir / fmt::format("{:04}_{}.png", _pictures++, what));
}

// Each text is stored once. The same trouble may be met on many ticks, so a message with changing
// numbers in it would add a new entry whenever they change.
void PlayerBot::Fault(const std::string& what)
{
    if (std::find(_report.Faults.begin(), _report.Faults.end(), what) == _report.Faults.end())
        _report.Faults.push_back(what);
}

// Goes to stderr, which leaves standard output free for the summary line. Times count from the end
// of the start-up, like those in the report.
void PlayerBot::Trace(const std::string& what)
{
    if (_settings.Trace)
        fmt::print(stderr, "[{:8.2f}] {}\n", _session.GameSeconds() - _startSeconds, what);
}

// Sets the outcome and the flag but stops nothing by itself: the tick under way still runs to its
// end. A later call replaces the outcome of an earlier one.
void PlayerBot::Finish(const std::string& outcome)
{
    _report.Outcome = outcome;
    _finished = true;
}

// Steps the game until the start-up has succeeded or failed, answering the loading screen on the
// way. True means it is complete; a failure, a request to quit or running out of time gives false.
bool PlayerBot::WaitForStartUp()
{
    auto& boot = Resolve<GameBootstrap>(_session);
    // The limit is real time, as the start-up waits for files and not for game time. The steady
    // clock is not moved by changes to the system time.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!boot.IsStartUpComplete() && !boot.HasStartUpFailed())
    {
        if (std::chrono::steady_clock::now() > deadline || _session.App().IsQuitRequested())
            return false;
        if (!ActOnLoadingScreen())
            _session.Step();
    }
    return boot.IsStartUpComplete();
}

// Deals with a notice first, then with the quotes, which are skipped. It is used while waiting for
// the start-up and again at the head of Act(), as the loading screen can show during play too.
bool PlayerBot::ActOnLoadingScreen()
{
    auto& boot = Resolve<GameBootstrap>(_session);
    auto* screen = boot.LoadingScreen();
    if (!screen)
        return false;
    // If the notice has none of these buttons ready, the quotes below still get their turn.
    if (const UI::UIWindow* notice = screen->ShownNotice(); notice && notice->IsShown())
        if (TapFirstOf(notice->Object(), {"BtnOk", "BtnCollect", "BtnContinue"}))
            return true;
    if (screen->IsQuotesPlaying())
        if (const Engine::GameObject* skip = screen->Object().Find("SkipButton"); Visible(skip))
        {
            _session.Tap(*skip);
            return true;
        }
    return false;
}

// Lists the buttons under root that answer a touch, depth first with a parent before its children.
// It does not look above root, so a button found here can still be hidden by an inactive ancestor;
// TapButton() checks that.
std::vector<const Engine::Button*> PlayerBot::ActiveButtons(const Engine::GameObject& root)
{
    std::vector<const Engine::Button*> buttons;
    std::function<void(const Engine::GameObject&)> visit = [&](const Engine::GameObject& object)
    {
        // An inactive object hides its whole subtree, so the children are not visited.
        if (!object.ActiveSelf())
            return;
        if (const auto* button = object.GetComponent<Engine::Button>(); button && button->IsInteractable())
            buttons.push_back(button);
        for (const auto& child : object.Children())
            visit(*child);
    };
    visit(root);
    return buttons;
}

// The common gate for tapping buttons: a null, hidden or disabled one gets no input and gives
// false. Callers rely on this to chain one choice after another with || or to fall through to the
// next.
bool PlayerBot::TapButton(const Engine::Button* button)
{
    if (!button || !Visible(&button->Object()) || !button->IsInteractable())
        return false;
    Trace("tap " + button->Object().Name());
    _session.Tap(button->Object());
    return true;
}

// The order of names decides, not the place in the tree: with {"BtnOk", "BtnClose"} and both
// present, BtnOk is tapped even if BtnClose comes first among the objects. The outer loop must
// therefore stay the one over the names.
bool PlayerBot::TapFirstOf(const Engine::GameObject& root, const std::vector<std::string>& names)
{
    const auto buttons = ActiveButtons(root);
    for (const std::string& name : names)
        for (const Engine::Button* button : buttons)
            if (button->Object().Name() == name)
                return TapButton(button);
    return false;
}

// Finds the window on top, waits until it has settled and passes it to the overload that knows the
// kinds of window. True means the round is used up, also when it was spent waiting, which keeps
// Act() from reaching for things behind the window.
bool PlayerBot::ActOnWindow()
{
    auto& ui = Resolve<UI::UIManager>(_session);
    // While a show is still running, the top window may be about to change, so none is chosen yet.
    if (ui.ShowsInProgress() > 0)
        return false;
    // The window drawn on top takes the touches: a popup over the active window (a purchase's confirmation,
    // a notice), or the active window over a popup that opened before it.
    UI::UIWindow* window = nullptr;
    for (const auto& candidate : ui.WindowsPool())
        if (candidate && candidate->IsShown() &&
            (!window || candidate->Object().GetSiblingIndex() > window->Object().GetSiblingIndex()))
            window = candidate.Get();
    if (!window || !window->IsShown())
    {
        // Forgetting the window makes its next opening a new visit, with its own settling time and
        // tap count, even if the same object is shown again.
        _windowSeen = nullptr;
        return false;
    }
    if (_windowSeen != window)
    {
        _windowSeen = window;
        _windowSeenAt = _session.GameSeconds();
        // Several windows limit their taps by this counter, so it starts at zero for each visit.
        // Coming back to a window after a popup is a new visit as well.
        _windowTaps = 0;
        Picture(std::string(GlobalEnums::ToString(window->WindowType)));
        Trace("window " + GlobalEnums::ToString(window->WindowType));
    }
    // Nothing is tapped while the window is still coming in.
    if (_session.GameSeconds() - _windowSeenAt < WindowSettleSeconds)
        return true;
    // Rounds in which nothing could be tapped do not count as taps, so a window that is slow to
    // enable its buttons does not use up its limit.
    if (ActOnWindow(*window))
    {
        ++_windowTaps;
        return true;
    }
    return false;
}

// Picks the reply by the window's type and makes at most one tap or drag per call, so a window
// with several steps is worked through over several rounds. Windows without a branch of their own
// are left by the name of a button.
bool PlayerBot::ActOnWindow(UI::UIWindow& window)
{
    const Engine::GameObject& root = window.Object();
    if (auto* ultimate = dynamic_cast<UI::UltimateWindow*>(&window))
        return ActOnUltimate(*ultimate);
    if (auto* merchant = dynamic_cast<UI::NpcMerchantShopWindow*>(&window))
        return ActOnMerchant(*merchant);
    if (dynamic_cast<UI::PlayerWindow*>(&window) || dynamic_cast<UI::PlayerPerksWindow*>(&window) ||
        dynamic_cast<UI::PlayerStatsWindow*>(&window))
        return ActOnHeroWindows(window);
    if (auto* choose = dynamic_cast<UI::CardChooseWindow*>(&window))
    {
        // The offered battle card with the most damage joins the deck; a second tap confirms it.
        const auto& parts = choose->GetParts();
        // Asked first, as the button becomes enabled once a card has been picked. The round before
        // tapped the card and this one confirms it.
        if (parts.ChooseButton && parts.ChooseButton->IsEnabled() && Visible(&parts.ChooseButton->Object()))
        {
            _session.Tap(parts.ChooseButton->Object());
            return true;
        }
        const UI::CardChooseItem* best = nullptr;
        // Starts below zero so that an item scoring 0, such as one that holds no memory card, can
        // still be picked when nothing better is offered.
        double bestScore = -1;
        for (const auto& item : parts.Items)
        {
            if (!item || !Visible(&item->Object()))
                continue;
            const auto* memory =
                dynamic_cast<const GameLogic::Cards::CardMemory*>(item->GetParts().Card.Get());
            const double score = memory ? CardScore(*memory) : 0;
            if (score > bestScore)
            {
                bestScore = score;
                best = item.Get();
            }
        }
        // If two taps on a card have not enabled the choose button, the offer is skipped rather
        // than tapped for ever.
        if (best && _windowTaps < 2)
            return TapButton(best->GetParts().CardButton.Get());
        return TapButton(parts.SkipButton.Get());
    }
    if (auto* dialogue = dynamic_cast<UI::DialogueWindow*>(&window))
    {
        const auto& parts = dialogue->GetParts();
        if (parts.DialogueReplyable && Visible(&parts.DialogueReplyable->Object()))
        {
            std::vector<const Engine::Button*> replies;
            for (const UI::DialogueReplyItem* item : parts.DialogueReplyable->ActiveItems())
                if (item->GetParts().ItemBtn && item->GetParts().ItemBtn->IsInteractable())
                    replies.push_back(item->GetParts().ItemBtn.Get());
            // The reply is drawn from the seed, so different seeds lead through different
            // dialogues. The list is known not to be empty here, which makes the index valid.
            if (!replies.empty())
                return TapButton(replies[static_cast<size_t>(Draw(static_cast<int>(replies.size())))]);
        }
        if (parts.DialogueSimple && Visible(&parts.DialogueSimple->Object()))
            return TapButton(parts.DialogueSimple->GetParts().BtnNext.Get());
        return false;
    }
    if (auto* death = dynamic_cast<UI::DeathWindow*>(&window))
    {
        // A revival once a fight; after that the hero runs.
        const auto& parts = death->GetParts();
        // The flag is tested before the tap, so a second revival is never attempted while it is
        // set. If the button does not answer, the flag stays clear and the retry button is used.
        // OnRoomChanged() clears it.
        if (!_revivedThisFight && TapButton(parts.BtnRevive.Get()))
        {
            _revivedThisFight = true;
            return true;
        }
        return TapButton(parts.BtnRetry.Get());
    }
    // The level-up closes on a tap anywhere: its button is the whole dimmed screen.
    if (auto* levelUp = dynamic_cast<UI::LevelUpWindow*>(&window))
        return TapButton(levelUp->GetParts().CloseBtn.Get());
    if (auto* campfire = dynamic_cast<UI::CampfireWindow*>(&window))
    {
        const auto& parts = campfire->GetParts();
        // The refill can be the first tap of the visit and no later one. After that, or if it
        // cannot be tapped, the hero leaves.
        if (_windowTaps == 0 && TapButton(parts.BtnRefillStats.Get()))
            return true;
        return TapButton(parts.BtnLeave.Get());
    }
    if (auto* altar = dynamic_cast<UI::AltarWindow*>(&window))
    {
        // Every upgrade the gold pays for, then away.
        const auto& parts = altar->GetParts();
        // At most three purchases a visit. The search starts from the first entry on each round,
        // so the same upgrade can be bought again while its lock stays hidden and its button
        // answers.
        if (_windowTaps < 3)
            for (const auto& purchase : parts.Purchases)
                if (!Visible(purchase.LockContainer.Get()) && TapButton(purchase.Button.Get()))
                    return true;
        return TapButton(parts.BtnLeave.Get());
    }
    // Any other window: its way on or out, the first that shows.
    return TapFirstOf(root, {"BtnNext", "BtnOk", "BtnCollect", "BtnContinue", "BtnConfirm", "BtnClaim",
                             "BtnMoveToBackpack", "BtnLeave", "BtnClose", "CloseButton", "CloseBtn",
                             "BtnBack", "BackButton", "SkipButton", "BtnCancel"});
}

// Estimates what playing a card is worth, roughly in points of damage, so that unlike cards can be
// ranked. ActInBattle() plays the highest score above zero, and the card choice window uses the
// same scale.
double PlayerBot::CardScore(const GameLogic::Cards::CardMemory& card)
{
    const auto* config = card.MemoryConfig();
    // Without its configuration a card is worth 0, so in a fight it is never played.
    if (!config || !config->memory_info)
        return 0;
    const double attack = Number(Resolve<GameLogic::Player::PlayerProfile>(_session).GetPlayerGeneralAtk());
    // The chance is a percentage, held between 1 and 100. A card that states 0 still counts as 1
    // percent, so its score does not drop to zero for that reason alone.
    const double chance = std::clamp(static_cast<double>(card.TriggerChance()), 1.0, 100.0) / 100.0;
    using namespace Storages::Datas;
    // Scales with the hero's attack: two attacks with modifier 1.5, attack 40 and a chance of 50
    // percent give 2 * 1.5 * 40 * 0.5 = 60.
    if (const auto* hit = dynamic_cast<const PlayerAttackInfo*>(config->memory_info.get()))
        return hit->attacks_count * hit->damage_modifier * attack * chance;
    // Deals a fixed value whatever the hero's attack: three attacks of 20 at 100 percent give 60.
    if (const auto* deal = dynamic_cast<const DealDamageInfo*>(config->memory_info.get()))
        return deal->attacks_count * Number(deal->damage_value) * chance;
    if (dynamic_cast<const RestorativeInfo*>(config->memory_info.get()))
    {
        auto& attributes = Resolve<GameLogic::Player::PlayerAttributeManager>(_session);
        const auto [current, maximum] = attributes.GetAttributeCurMax(PlayerAttributeType::Health);
        // With low health a healing card counts as three attacks, which beats most plain hits.
        // Otherwise it gets 0.01: behind any real blow, yet above zero, so it is still played
        // before the turn is ended.
        return Number(current) < Number(maximum) * _settings.PotionHealthShare ? attack * 3 : 0.01;
    }
    // Weakening, buffing and the rest: worth a card when nothing hits harder.
    return attack * 0.5 * chance;
}

// All the costs of the card have to be met, and a card without costs is affordable. The answer
// holds for this moment, as each card played can change the attributes.
bool PlayerBot::IsAffordable(const GameLogic::Cards::CardMemory& card)
{
    auto& attributes = Resolve<GameLogic::Player::PlayerAttributeManager>(_session);
    for (const auto& cost : card.CardCostInfo())
    {
        if (cost.attribute_type == PlayerAttributeType::Health)
        {
            // Paying with health is never worth the last of it.
            const auto [current, maximum] = attributes.GetAttributeCurMax(PlayerAttributeType::Health);
            // More than twice the cost has to be there: a price of 10 health needs at least 21
            // when counted in whole points, which leaves the hero with more than he paid.
            if (Number(current) <= Number(cost.attribute_value) * 2)
                return false;
        }
        else if (!attributes.IsEnoughAttribute(cost.attribute_type, cost.attribute_value))
            return false;
    }
    return true;
}

// Gives the zone a card can be dropped on now, or null. For the hero that is the portrait on the
// top panel; for the others it is a tab of the bottom strip that has room. It can tap a tab header
// and let game time pass, so it is more than a query.
GameLogic::DropZoneController* PlayerBot::ShownZone(GlobalEnums::DropZoneType type)
{
    auto& ui = Resolve<UI::UIManager>(_session);
    if (type == GlobalEnums::DropZoneType::Player)
    {
        auto* top = ui.GetPanel<UI::TopPlayerPanel>();
        auto* hero = top && top->IsShown()
                         ? top->Object().GetComponentInChildren<GameLogic::DropZonePlayerController>()
                         : nullptr;
        return hero && Visible(&hero->Object()) ? hero : nullptr;
    }
    GameLogic::DropZoneController* zone = InventoryZone(type);
    // A full zone is treated like a missing one, so callers go on to their next place.
    return zone && zone->CanAddCard() ? zone : nullptr;
}

// Brings the tab with this zone to the front and returns it, even when it is full: selling and
// drinking take cards out and need no free place. Null means the strip is hidden, has no such tab
// or did not switch.
GameLogic::DropZoneController* PlayerBot::InventoryZone(GlobalEnums::DropZoneType type)
{
    auto* bottom = Resolve<UI::UIManager>(_session).GetPanel<UI::BottomCardsPanel>();
    if (!bottom || !bottom->IsShown() || !bottom->GetParts().TabController)
        return nullptr;
    auto& tabs = *bottom->GetParts().TabController;
    for (const auto& tab : tabs.Tabs())
        if (tab.TabZoneController && tab.TabZoneController->DropZoneType() == type)
        {
            if (tabs.CurrentTabZoneController() != tab.TabZoneController.Get() && tab.Button &&
                Visible(&tab.Button->Object()))
            {
                // The strip shows one tab at a time: its header brings the zone up.
                _session.Tap(tab.Button->Object());
                _session.AdvanceSeconds(SettleSeconds);
            }
            // Checked again after the tap, because the strip may not have followed it. A zone
            // behind another tab is never returned, since a drag to it would land on the tab in
            // front.
            if (tabs.CurrentTabZoneController() == tab.TabZoneController.Get())
                return tab.TabZoneController.Get();
        }
    return nullptr;
}

// Handles the dropped card that lies on the screen, one try per call. The try number chooses the
// place, so a refusal simply leads to the next place on the next call. Advertisements are
// dismissed and resources tapped; other cards are dragged to a zone from PlacesFor(), and to the
// discard area when these are used up.
bool PlayerBot::ActOnLoot()
{
    auto* drops = TryResolve<Dungeon::DropManager>(_session);
    if (!drops || !drops->IsDropProcessing())
    {
        // The pool hands the same card object to the next drop: its tries start again.
        _lootAttempts = {nullptr, 0};
        return false;
    }
    // Without a visible card the method gives false and leaves the round to others, although the
    // drop is still being processed.
    GameLogic::Cards::CardBase* card = drops->CurrentDropCard();
    // The blocker stays up while the card is being dealt.
    if (!card || !Visible(&card->Object()) ||
        Visible(Resolve<GameBootstrap>(_session).RoomScreen().Drop.Blocker))
        return false;
    const std::string name = fmt::format("{}:{}", GlobalEnums::ToString(card->CardType), card->CardId());
    // The count belongs to one card object, so a new card starts again from its first place.
    if (_lootAttempts.first != card)
        _lootAttempts = {card, 0};
    const int attempt = _lootAttempts.second++;
    // The card is noted when it is first seen, before it is known where it ends up, so later tries
    // do not list it twice.
    if (attempt == 0)
        _report.Current().Loot.push_back(name);
    if (auto* ad = dynamic_cast<GameLogic::Cards::CardAd*>(card))
    {
        Trace("pass the advertisement card " + name);
        return TapButton(ad->GetAdWidgets().CancelButton);
    }
    if (card->CardType == CardType::Resource)
    {
        Trace("collect " + name);
        _session.Tap(card->Object());
        return true;
    }
    using GlobalEnums::DropZoneType;
    const std::vector<DropZoneType> places = PlacesFor(*card);
    // Two rounds over the places. A potion has the pouch and the backpack, so keepTries is 4:
    // tries 0 and 2 go to the pouch, 1 and 3 to the backpack, 4 to 7 to the discard area, and from
    // 8 on a fault is noted.
    const int keepTries = static_cast<int>(places.size()) * 2;
    GameLogic::DropZoneController* zone = nullptr;
    if (attempt < keepTries)
    {
        const DropZoneType place = places[static_cast<size_t>(attempt) % places.size()];
        // If the place is full or hidden, the try is spent without a drag. Returning true below
        // keeps the loot in charge, so the next round moves on to the next place.
        zone = ShownZone(place);
        if (zone)
            Trace(fmt::format("drag {} into {}", name, GlobalEnums::ToString(place)));
        else
            return true;
    }
    else
    {
        // Every place it could go is full or refused it: thrown away in the room's discard area, as a player
        // does with a card there is no room for.
        const Engine::GameObject* discard = Resolve<GameBootstrap>(_session).RoomScreen().Drop.Discard;
        zone = Visible(discard) ? discard->GetComponentInChildren<GameLogic::DropZoneController>() : nullptr;
        if (!zone || attempt >= keepTries + 4)
        {
            Fault("a loot card with nowhere to go: " + name);
            // For a few more tries the bot keeps its attention on the card; after that it gives
            // false, so the rest of Act() can do something else.
            return attempt < keepTries + 8;
        }
        Trace(fmt::format("throw {} away: nowhere to keep it", name));
        // Noted at the first throw alone, although up to four may be needed.
        if (attempt == keepTries)
            _report.Current().Discarded.push_back(name);
    }
    if (attempt == 1)
        Picture("loot_" + name);
    if (_settings.Trace)
    {
        const Engine::Vec2 at = AutoplaySession::CenterOf(card->Object());
        Trace(
            fmt::format("  {} lies at ({:.0f}, {:.0f}) under {}", name, at.X, at.Y,
                        card->Object().Parent() ? card->Object().Parent()->Name() : std::string("nothing")));
    }
    // Both centres are read just before the drag, as opening a tab in ShownZone() lets time pass
    // in which things can move.
    _session.Drag(AutoplaySession::CenterOf(card->Object()), AutoplaySession::CenterOf(zone->Object()), 12);
    // A card the zone refused flies back before it can be picked up again.
    _session.AdvanceSeconds(1.0);
    return true;
}

// Tells whether a piece of gear should replace what the hero wears, going by configured values. A
// draw counts as not better: two equal pieces would otherwise replace each other without end.
bool PlayerBot::IsBetterThanWorn(const Storages::Datas::CardConfigData& config)
{
    using namespace Storages::Datas;
    const auto& storage = Resolve<Storages::CardsConfigStorage>(_session);
    const auto& worn = Resolve<GameLogic::Player::PlayerCards>(_session).GetEquipmentSaveData();
    if (const auto* weapon = dynamic_cast<const CardWeaponConfigData*>(&config))
    {
        // Against the stronger hand's weapon; empty hands take anything.
        double held = -1;
        // Minus one stands for empty hands, so a held weapon with attack 0 is still told apart
        // from none.
        for (const auto& hand : {worn.LeftHandWeapon, worn.RightHandWeapon})
            if (const auto* heldConfig =
                    hand ? storage.GetCardConfig<CardWeaponConfigData>(CardType::Weapon, hand->CardId)
                         : nullptr)
                held = std::max(held, Number(heldConfig->atk));
        // With 30 in the left hand and 45 in the right, a new weapon needs more than 45: one of 40
        // is refused.
        return held < 0 || Number(weapon->atk) > held;
    }
    if (const auto* armor = dynamic_cast<const CardArmorConfigData*>(&config))
    {
        // Against the piece worn on the same part of the body, by its defence and then its health.
        for (const auto& piece : worn.ArmorSaveDatas)
            if (piece && piece->CardBodyType == armor->body_type)
            {
                const auto* wornConfig =
                    storage.GetCardConfig<CardArmorConfigData>(CardType::Armor, piece->CardId);
                // A worn piece whose configuration cannot be found gives nothing to compare with,
                // so the new one wins.
                if (!wornConfig)
                    return true;
                const double def = Number(armor->def), wornDef = Number(wornConfig->def);
                // Defence decides, and health breaks a draw: 20 defence and 110 health beat 20 and
                // 100, while 19 defence loses whatever its health.
                return def > wornDef || (def == wornDef && Number(armor->hp) > Number(wornConfig->hp));
            }
        // Nothing is worn on that part of the body, so any piece is an improvement.
        return true;
    }
    return true;
}

// Lists where a card may go, the preferred place first. The list is never empty; callers count on
// this when they take front() or divide by its size.
std::vector<GlobalEnums::DropZoneType> PlayerBot::PlacesFor(const GameLogic::Cards::CardBase& card)
{
    // Gear onto the hero, potions and spells into the pouch, the rest into the backpack.
    using GlobalEnums::DropZoneType;
    const auto& profile = Resolve<GameLogic::Player::PlayerProfile>(_session);
    // What the card says: the level it asks and the class it is made for.
    const auto* config = card.CardConfigData();
    // Any is the default, so a card that is neither weapon nor armour, or has no configuration, is
    // not held back by class.
    GlobalEnums::PlayerClassType madeFor = GlobalEnums::PlayerClassType::Any;
    if (const auto* weapon = dynamic_cast<const Storages::Datas::CardWeaponConfigData*>(config))
        madeFor = weapon->player_class;
    else if (const auto* armor = dynamic_cast<const Storages::Datas::CardArmorConfigData*>(config))
        madeFor = armor->player_class;
    // The check for a missing configuration comes first and also covers the dereference further
    // down, which is reached only when wearable is true.
    const bool wearable = config && config->level <= profile.Level() &&
                          (madeFor == GlobalEnums::PlayerClassType::Any || madeFor == profile.Class());
    // Only what beats the piece worn goes onto the hero: the piece it replaces comes back as loot, and the
    // two would otherwise take turns on him for ever.
    if ((card.CardType == CardType::Weapon || card.CardType == CardType::Armor) && wearable &&
        IsBetterThanWorn(*config))
        return {DropZoneType::Player, DropZoneType::Backpack};
    if (card.CardType == CardType::Potion || card.CardType == CardType::Spell)
        return {DropZoneType::Pouch, DropZoneType::Backpack};
    // The backpack is the second choice here as well, for when the first zone is full or refuses
    // the card.
    if (card.CardType == CardType::Memory)
        return {DropZoneType::Memory, DropZoneType::Backpack};
    return {DropZoneType::Backpack};
}

// Does what a running lesson points at. It stands before the windows in Act(), since a lesson may
// want one particular touch and a free choice would go against it. With a dialogue open it steps
// aside, and ActOnWindow() reads on.
bool PlayerBot::ActOnTutorial()
{
    // A dialogue is read first: the pointer of the step after it comes once it is through.
    auto& ui = Resolve<UI::UIManager>(_session);
    if (const auto* dialogue = ui.GetWindow<UI::DialogueWindow>(); dialogue && dialogue->IsShown())
        return false;
    // Read anew on each call, so no step of the lesson is remembered here; once the game has moved
    // on, the next call sees the next step.
    const TutorialAsk ask = TutorialAsk::Read(_session.App().GetContainer());
    switch (ask.What)
    {
    case TutorialAsk::Kind::FingerSwipe:
        Trace("tutorial: swipe " + ask.Target->Name() + " to " + ask.SwipeEnd->Name());
        _session.Drag(AutoplaySession::CenterOf(*ask.Target), AutoplaySession::CenterOf(*ask.SwipeEnd), 14);
        _session.AdvanceSeconds(0.5);
        return true;
    case TutorialAsk::Kind::FingerTap:
    case TutorialAsk::Kind::MaskTap:
    case TutorialAsk::Kind::BlockerTap:
        Trace("tutorial: tap " + ask.Target->Name());
        _session.Tap(*ask.Target);
        return true;
    case TutorialAsk::Kind::Wait:
        // The game is busy under the blocker: nothing a player could touch.
        return true;
    case TutorialAsk::Kind::None:
        break;
    }
    return false;
}

// Compares current health with a share of the maximum, not counting the limit itself: with a share
// of 0.5 and a maximum of 100, 49 is low and 50 is not. CardScore() uses the same limit for
// healing cards.
bool PlayerBot::IsHealthLow()
{
    auto& attributes = Resolve<GameLogic::Player::PlayerAttributeManager>(_session);
    const auto [current, maximum] = attributes.GetAttributeCurMax(PlayerAttributeType::Health);
    return Number(current) < Number(maximum) * _settings.PotionHealthShare;
}

// Returns the first healing potion that can be seen, or null. The cards have to be visible to be
// dragged, so the pouch tab should be in front; InventoryZone() sees to that.
GameLogic::Cards::CardBase* PlayerBot::HealingPotionIn(GameLogic::DropZoneController& pouch)
{
    for (GameLogic::Cards::CardBase* card : pouch.GetZoneCards())
    {
        const auto* potion = dynamic_cast<const GameLogic::Cards::CardPotion*>(card);
        if (potion && Visible(&card->Object()) && potion->PotionConfig() &&
            potion->PotionConfig()->potion_type == GlobalEnums::CardPotionType::Heal)
            return card;
    }
    return nullptr;
}

// Opens the pouch and nothing more. Once the strip is up, ActInPouch() takes over on a later
// round, as it comes before ActInBattle() in the chain.
bool PlayerBot::DrinkPotion(UI::BattleCardsPanel& panel)
{
    // In a fight the pouch opens from its button on the battle panel, once a turn at most: the drinking
    // itself happens on the strip that comes up (ActInPouch).
    if (!IsHealthLow() || _pouchOpenedAtTurn == _report.Current().Turns)
        return false;
    const auto& pouchButton = panel.GetParts().PouchButton;
    if (!pouchButton || pouchButton->IsLocked() || !Visible(&pouchButton->Object()))
        return false;
    if (const auto* button = pouchButton->Object().GetComponent<Engine::Button>();
        button && !button->IsInteractable())
        return false;
    // The marker is set along with the tap. If the pouch turns out to hold no healing potion, it
    // is not opened again until the turn count changes.
    _pouchOpenedAtTurn = _report.Current().Turns;
    _potionDrunkFromPouch = false;
    Trace("open the pouch: health is low");
    _session.Tap(pouchButton->Object());
    return true;
}

// Works while the pouch strip is open in a fight: one round drags a healing potion onto the hero,
// a later one closes the strip. It returns false when the strip is not up, so the fight goes on as
// usual.
bool PlayerBot::ActInPouch()
{
    auto& ui = Resolve<UI::UIManager>(_session);
    auto* battle = ui.GetPanel<UI::BattleCardsPanel>();
    auto* bottom = ui.GetPanel<UI::BottomCardsPanel>();
    if (!battle || !battle->IsPouchPanelShown() || !bottom || !bottom->IsShown())
        return false;
    // One potion for each opening. Health is asked again because it may have changed since the
    // pouch was opened.
    if (!_potionDrunkFromPouch && IsHealthLow())
    {
        auto* hero = ShownZone(GlobalEnums::DropZoneType::Player);
        auto* pouch = InventoryZone(GlobalEnums::DropZoneType::Pouch);
        if (GameLogic::Cards::CardBase* potion = hero && pouch ? HealingPotionIn(*pouch) : nullptr)
        {
            auto& attributes = Resolve<GameLogic::Player::PlayerAttributeManager>(_session);
            const auto [current, maximum] = attributes.GetAttributeCurMax(PlayerAttributeType::Health);
            Trace(fmt::format("drink potion {} at {} of {} health", potion->CardId(), current, maximum));
            // Set before the drag, so a potion the hero did not take is not tried again and the
            // strip can close.
            _potionDrunkFromPouch = true;
            _report.Current().Potions.push_back(potion->CardId());
            _session.Drag(AutoplaySession::CenterOf(potion->Object()),
                          AutoplaySession::CenterOf(hero->Object()), 12);
            _session.AdvanceSeconds(1.0);
            return true;
        }
    }
    // Drunk, or nothing to drink: back to the battle cards.
    _potionDrunkFromPouch = true;
    return TapButton(bottom->GetParts().HidePanelButton.Get());
}

// Taps the button of the ultimate when the manager allows it. What follows happens in its window,
// which ActOnUltimate() plays.
bool PlayerBot::StartUltimate()
{
    // The bar can read as full while the ultimate may not start (a lesson holds it, no monster on the
    // table): the manager's own answer counts, and one tap a turn that opened nothing is enough.
    if (!Resolve<GameLogic::Player::PlayerUltimateManager>(_session).CanStartUltimate() ||
        _ultimateTappedAtTurn == _report.Current().Turns)
        return false;
    auto* panel = Resolve<UI::UIManager>(_session).GetPanel<UI::UltimatePanel>();
    if (!panel || !panel->IsShown())
        return false;
    const auto* button = panel->Object().GetComponentInChildren<Engine::Button>();
    if (!button || !Visible(&button->Object()) || !button->IsInteractable())
        return false;
    Trace("start the ultimate");
    _ultimateTappedAtTurn = _report.Current().Turns;
    // Until then ActInBattle() holds back its cards. A tap at game second 100 keeps them in the
    // hand until 102.5, unless the window comes first and takes over.
    _ultimateOpensBy = _session.GameSeconds() + 2.5;
    ++_report.Current().Ultimates;
    _session.Tap(button->Object());
    return true;
}

// Makes one input per call for the mini-game of the hero's class; the rounds of Act() repeat it
// until the time is up. False means there is nothing to touch at the moment.
bool PlayerBot::ActOnUltimate(UI::UltimateWindow& window)
{
    // Asked before the content, because once the time is up the remaining task is to release the
    // blow, whatever the class.
    if (window.IsTimeUp())
    {
        // The held value strikes the monster; the window closes itself after.
        const auto* apply = window.GetParts().ApplyDamageContainer.Get();
        return apply && TapButton(apply->GetParts().Button.Get());
    }
    UI::UltimateContentBase* content = window.CurrentContent();
    if (auto* slider = dynamic_cast<UI::UltimateContentClassBase*>(content))
        return TapButton(slider->GetParts().Button.Get());
    if (auto* archer = dynamic_cast<UI::UltimateContentClassArcher*>(content))
        return TapButton(archer->GetParts().Button.Get());
    if (auto* knight = dynamic_cast<UI::UltimateContentClassKnight*>(content))
    {
        // Each pair is swiped from its left point to its right one as it pops up.
        const auto* pair = knight->ActivePair();
        // Between two pairs there may be none to swipe, or its points are not yet shown; the next
        // round looks again.
        if (!pair || !pair->GetParts().PointLeft || !pair->GetParts().PointRight ||
            !Visible(&pair->GetParts().PointLeft->Object()))
            return false;
        _session.Drag(AutoplaySession::CenterOf(pair->GetParts().PointLeft->Object()),
                      AutoplaySession::CenterOf(pair->GetParts().PointRight->Object()), 10);
        return true;
    }
    if (auto* wizard = dynamic_cast<UI::UltimateContentClassWizard*>(content))
    {
        // The figure's newest segment is traced from its start point a little past its end, as a finger does.
        if (wizard->ActiveContainers().empty() || !wizard->ActiveContainers().back())
            return false;
        const auto& segment = wizard->ActiveContainers().back()->GetParts();
        const Engine::GameObject* from = segment.PointLeft ? &segment.PointLeft->Object() : nullptr;
        const Engine::GameObject* to = segment.PointRight ? &segment.PointRight->Object() : nullptr;
        if (!Visible(from) || !Visible(to))
            return false;
        const Engine::Vec2 a = AutoplaySession::CenterOf(*from);
        const Engine::Vec2 b = AutoplaySession::CenterOf(*to);
        // The end point lies a fifth beyond the target: from (100, 100) to (200, 150) the finger
        // goes on to (220, 160).
        _session.Drag(a, {a.X + (b.X - a.X) * 1.2f, a.Y + (b.Y - a.Y) * 1.2f}, 12);
        _session.AdvanceSeconds(0.2);
        return true;
    }
    return false;
}

// Runs a merchant's visit, one step per call, steered by _boughtOffer, _boughtDrags, _makingRoom
// and _soldThisVisit. A card already paid for comes first: it is dragged to its place, and if that
// fails, something is sold to make room. Then come new purchases, then sales, and the shop is
// closed when none of these finds anything to do. The order of the branches matters, as leaving or
// buying must not come before the paid card has been taken.
bool PlayerBot::ActOnMerchant(UI::NpcMerchantShopWindow& window)
{
    const auto& parts = window.GetParts();
    auto* buy = parts.TabController ? parts.TabController->GetParts().BuyTab.Get() : nullptr;
    if (buy && _boughtOffer && buy->BoughtNotTakenCardsCount() > 0 && _makingRoom)
    {
        // Over the counter until one card is sold, then back to the bought one.
        const int sold = _soldThisVisit;
        const bool acted = SellJunk(window);
        // Stays true while the tab is being changed, so the next round carries on with the sale.
        // It ends once a card has been offered or nothing could be done.
        _makingRoom = acted && _soldThisVisit == sold;
        if (!acted)
            _soldThisVisit = MaxSalesAVisit; // nothing left that sells
        else if (_soldThisVisit > sold)
            _boughtDrags = 0;
        if (acted)
            return true;
    }
    // After a sale the sell tab is still in front. The bought card lies on the buy page, which has
    // to be shown before it can be dragged.
    if (buy && _boughtOffer && buy->BoughtNotTakenCardsCount() > 0 && !buy->IsPageActive())
        return TapButton(buy->GetTabParts().TabButton.Get());
    if (buy && _boughtOffer && buy->BoughtNotTakenCardsCount() > 0 && _boughtDrags >= 6 &&
        _soldThisVisit < MaxSalesAVisit)
    {
        // Nowhere to keep what was bought: room made in the backpack, as a player would.
        Trace("no room for the bought card: sell something");
        // Nothing is touched in this round; the first branch starts selling on the next one.
        _makingRoom = true;
        return true;
    }
    // Six drags have failed and the sales are used up. Leaving would mean giving up a card that
    // has been paid for, so the run ends with a fault.
    if (buy && _boughtOffer && buy->BoughtNotTakenCardsCount() > 0 && _boughtDrags >= 6)
    {
        Picture("stuck_merchant");
        Fault(fmt::format(
            "stuck: the bought card {} has nowhere to go and nothing more sells (level {} room {})",
            _boughtOffer->CardId(), _report.Current().Level, _report.Current().RoomId));
        Finish("stuck");
        return true;
    }
    if (buy && _boughtOffer && buy->BoughtNotTakenCardsCount() > 0 && _boughtDrags < 6)
    {
        // The bought card lies in the row until it is dragged where it belongs.
        const auto places = PlacesFor(*_boughtOffer);
        // The places take turns: with two of them, six drags mean three tries each. A place that
        // is full or hidden uses up a drag too, which ensures that the limit is reached.
        auto* zone = ShownZone(places[static_cast<size_t>(_boughtDrags++) % places.size()]);
        if (!zone || !Visible(&_boughtOffer->Object()))
            return true;
        Trace(fmt::format("take the bought card {} into {}", _boughtOffer->CardId(),
                          GlobalEnums::ToString(zone->DropZoneType())));
        _session.Drag(AutoplaySession::CenterOf(_boughtOffer->Object()),
                      AutoplaySession::CenterOf(zone->Object()), 12);
        _session.AdvanceSeconds(1.0);
        return true;
    }
    // Buying starts again only when no paid card is waiting. One purchase is seen through before
    // the next, since _boughtOffer can remember a single card.
    if (buy && (!_boughtOffer || buy->BoughtNotTakenCardsCount() == 0))
    {
        const double gold = Number(Resolve<GameLogic::Player::PlayerProfile>(_session).GoldAmount());
        for (GameLogic::Cards::CardBase* offer : buy->OfferCards())
        {
            if (!offer || !Visible(&offer->Object()) || _offersTried.contains(offer) ||
                !offer->GetCardPriceContainer())
                continue;
            const auto [resource, price] = offer->GetCardPriceContainer()->GetPrice();
            // Potions are always worth having; weapons and armour only when PlacesFor() would put
            // them on the hero, that is, when he can wear them and they beat his own. Other cards
            // are left.
            const bool keeps = offer->CardType == CardType::Potion ||
                               ((offer->CardType == CardType::Weapon || offer->CardType == CardType::Armor) &&
                                PlacesFor(*offer).front() == GlobalEnums::DropZoneType::Player);
            if (resource != GlobalEnums::ResourceType::Gold || Number(price) > gold || !keeps)
                continue;
            // Nothing is bought that would have nowhere to go: the pouch for a potion, else the backpack
            // (where worn gear goes when the new piece replaces it).
            if (!(offer->CardType == CardType::Potion && ShownZone(GlobalEnums::DropZoneType::Pouch)) &&
                !ShownZone(GlobalEnums::DropZoneType::Backpack))
                continue;
            // Remembered before the tap, so an offer is tried once a visit even if the purchase
            // does not go through. Without this the bot would keep tapping the same card.
            _offersTried.insert(offer);
            _boughtOffer = offer;
            _boughtDrags = 0;
            Trace(fmt::format("buy {}:{} for {} of {} gold", GlobalEnums::ToString(offer->CardType),
                              offer->CardId(), price, gold));
            _report.Current().Bought.push_back(offer->CardId());
            // The confirmation that comes up is answered by its own window's button.
            _session.Tap(offer->Object());
            return true;
        }
    }
    // Sales come after purchases and may take several rounds. Once SellJunk() has nothing more to
    // do, the window is closed.
    if (buy && buy->BoughtNotTakenCardsCount() == 0 && SellJunk(window))
        return true;
    return TapButton(parts.CloseButton.Get());
}

// Offers one card to the merchant, or switches to the sell tab if that has to come first. True
// means something was done; false means the limit is reached, no card qualifies or a part of the
// shop is not at hand.
bool PlayerBot::SellJunk(UI::NpcMerchantShopWindow& window)
{
    // Junk is worth nothing but its price: it goes over the counter, and so does whatever the backpack holds
    // when it is full, so that the next loot has a place.
    if (_soldThisVisit >= MaxSalesAVisit || !window.GetParts().TabController)
        return false;
    auto* sellTab = window.GetParts().TabController->GetParts().SellTab.Get();
    if (!sellTab || !sellTab->GetTabParts().TabContent)
        return false;
    auto* backpack = InventoryZone(GlobalEnums::DropZoneType::Backpack);
    if (!backpack)
        return false;
    GameLogic::Cards::CardBase* junk = nullptr;
    GameLogic::Cards::CardBase* any = nullptr;
    for (GameLogic::Cards::CardBase* card : backpack->GetZoneCards())
    {
        if (!card || !Visible(&card->Object()) || _sellTried.contains(card))
            continue;
        if (card->CardType == CardType::Junk && !junk)
            junk = card;
        // Memory cards are never given away to make room, as they are the hero's battle cards.
        if (!any && card->CardType != CardType::Memory)
            any = card;
    }
    // Junk is sold at any time, other cards only from a full backpack. With one free place and no
    // junk, nothing is sold.
    GameLogic::Cards::CardBase* card = junk ? junk : (!backpack->CanAddCard() ? any : nullptr);
    if (!card)
        return false;
    // The backpack was searched first, so the tab is changed only when there is a card to sell.
    // The sale itself follows on a later round.
    if (!sellTab->IsPageActive())
        return TapButton(sellTab->GetTabParts().TabButton.Get());
    auto* counter =
        sellTab->GetTabParts().TabContent->GetComponentInChildren<GameLogic::DropZoneController>();
    if (!counter || !Visible(&counter->Object()))
        return false;
    // Counted with the drag and not with its success, so refused cards also bring the visit closer
    // to its limit of six.
    ++_soldThisVisit;
    // One try each: a card the counter refused stays in the backpack, and the next is offered.
    _sellTried.insert(card);
    const std::string name = fmt::format("{}:{}", GlobalEnums::ToString(card->CardType), card->CardId());
    Trace("sell " + name);
    _report.Current().Sold.push_back(name);
    _session.Drag(AutoplaySession::CenterOf(card->Object()), AutoplaySession::CenterOf(counter->Object()),
                  12);
    _session.AdvanceSeconds(1.0);
    return true;
}

// Opens the hero's window once after he has gained a level, so that ActOnHeroWindows() can spend
// what the level brought. If the portrait is hidden, one round brings up the top panel and a later
// one taps the portrait; CloseTopPanel() clears up afterwards.
bool PlayerBot::OpenHeroSheet()
{
    const int level = ReadHero().Level;
    // Zero means no level has been noted yet. The level the hero has at the first call is the
    // starting point, so no sheet is opened for it.
    if (_sheetLevel == 0)
        _sheetLevel = level;
    if (level <= _sheetLevel)
        return false;
    auto* rooms = Resolve<GameBootstrap>(_session).Rooms();
    const auto* arrows = rooms ? rooms->GetView().ArrowsCanvasGroup : nullptr;
    // Away from fights: the arrows up (locked only by the top panel this bot opened for the sheet).
    if (!arrows || arrows->Alpha() < 1 || (!arrows->Interactable() && !_topPanelOpened))
        return false;
    auto* hero = ShownZone(GlobalEnums::DropZoneType::Player);
    if (!hero)
    {
        // The portrait sits on the top panel, which the room hides while its arrows are up: its button
        // beside the arrows brings it back, once.
        const auto* buttons = rooms->GetView().PanelOpenButtons;
        // The flag limits this to one opening. It also lets the check above pass while the arrows
        // are locked by this very panel.
        if (!_topPanelOpened && buttons && TapButton(buttons->GetParts().TopPanelButton))
        {
            _topPanelOpened = true;
            return true;
        }
        Trace("the hero's portrait is not shown: no sheet");
        // Gives up on the sheet for this level. Otherwise the same search would be repeated on
        // each round.
        _sheetLevel = level;
        return false;
    }
    // Noted before the tap, so each level gets one attempt. Two levels gained in between, say from
    // 3 to 5, lead to a single visit.
    _sheetLevel = level;
    _perksDone = false;
    _statsDone = false;
    Trace(fmt::format("open the hero's sheet at level {}", level));
    _session.Tap(hero->Object());
    return true;
}

// Goes through the hero's three windows, with the sheet as the hub: from there to the perks, back,
// to the stats, back, and out. _perksDone and _statsDone carry the progress from one window to the
// next, since only one window is handled per call.
bool PlayerBot::ActOnHeroWindows(UI::UIWindow& window)
{
    if (auto* sheet = dynamic_cast<UI::PlayerWindow*>(&window))
    {
        const auto& parts = sheet->GetParts();
        // A notification mark can stay lit after the visit, for example if a slot could not be
        // filled. The flag then keeps the bot from going back in.
        if (!_perksDone && Visible(parts.PerksNotification.Get()) && TapButton(parts.PerksBtn.Get()))
            return true;
        if (!_statsDone && Visible(parts.StatsNotification.Get()) && TapButton(parts.StatsBtn.Get()))
            return true;
        return TapButton(parts.CloseBtn.Get());
    }
    if (auto* perks = dynamic_cast<UI::PlayerPerksWindow*>(&window))
    {
        // An open slot filled with the offer the window picks; once none is left, back to the sheet.
        const auto& parts = perks->GetParts();
        // The slot was opened by the round before; this one confirms the perk the window proposes.
        // The perk is noted only when the button took the tap.
        if (perks->State().IsReplacing() && TapButton(parts.BtnChoose.Get()))
        {
            _report.Current().Upgrades.push_back("perk:" +
                                                 GlobalEnums::ToString(perks->State().ReplaceToPerk()));
            return true;
        }
        // Caps the taps in this visit, so a slot that stays unlocked after being tapped cannot
        // hold the bot here.
        if (_windowTaps < 6)
            for (size_t i = 0; i < parts.Perks.size(); ++i)
                if (perks->FaceOf(static_cast<int>(i)) == UI::PerkCardFace::Unlocked &&
                    TapButton(parts.Perks[i].BtnAdd.Get()))
                    return true;
        // Has to be set before leaving, or the sheet would lead straight back here.
        _perksDone = true;
        return TapButton(parts.BtnClose.Get()) || TapButton(parts.BtnBack.Get());
    }
    if (auto* stats = dynamic_cast<UI::PlayerStatsWindow*>(&window))
    {
        // The points go to the first stats that take them, as far as they reach.
        if (_windowTaps < 12)
            for (UI::PlayerStatItem* row : stats->ActiveRows())
                if (row && TapButton(row->GetParts().UpgradeBtn.Get()))
                {
                    const auto* name = row->GetParts().StatName.Get();
                    _report.Current().Upgrades.push_back("stat:" +
                                                         (name ? name->GetText() : std::string("?")));
                    return true;
                }
        // Reached when no row has an upgrade button that answers, or after twelve taps in this
        // visit.
        _statsDone = true;
        return TapButton(stats->GetParts().BtnClose.Get());
    }
    return false;
}

// Puts away the top panel that OpenHeroSheet() brought up, so that the arrows answer again. It
// waits while the hero's level is above _sheetLevel: a sheet is still due then, and the portrait
// on this panel is needed for it.
bool PlayerBot::CloseTopPanel()
{
    // The top panel opened for the hero's sheet locks the arrows until its own hide button puts it away.
    if (!_topPanelOpened)
        return false;
    auto* top = Resolve<UI::UIManager>(_session).GetPanel<UI::TopPlayerPanel>();
    // A window over it (the sheet coming in or going) hides it for a moment.
    if (!top || !top->IsShown() || !top->Buttons() || ReadHero().Level > _sheetLevel)
        return false;
    // Until the panel has settled its hide button does not answer.
    if (!TapButton(top->Buttons()->HidePanelButton()))
        return false;
    // Cleared only after a tap that went through, so a hide button that does not answer yet is
    // tried again on a later round.
    _topPanelOpened = false;
    return true;
}

// The cast gives null for an empty table and for a card that is no monster, so both count as no
// battle.
bool PlayerBot::IsInBattle()
{
    auto& table = Resolve<GameLogic::DropZoneTableController>(_session);
    const auto* monster = dynamic_cast<const GameLogic::CardMonster*>(table.CurrentCard());
    return monster && monster->IsInBattle();
}

// Makes one decision of a fight per call: a potion, the ultimate, the best card, or the end of the
// turn. The score of the hand is worked out anew each time, because each play changes the
// attributes and the monster. False means there is no fight or the hero is not to move.
bool PlayerBot::ActInBattle()
{
    auto& table = Resolve<GameLogic::DropZoneTableController>(_session);
    auto* monster = dynamic_cast<GameLogic::CardMonster*>(table.CurrentCard());
    if (!monster || !monster->IsInBattle() || !Visible(&monster->Object()))
        return false;
    // The first monster met gives the room its kind, and the empty text is also the sign that the
    // fight has not been traced yet.
    if (_report.Current().Kind.empty())
    {
        _report.Current().Kind = std::string(GlobalEnums::ToString(monster->CardType));
        auto& profile = Resolve<GameLogic::Player::PlayerProfile>(_session);
        Trace(fmt::format("fight {} atk {} def {} hp {}; hero atk {} def {}", monster->CardId(),
                          monster->Atk(), monster->Def(), monster->GetCurrentHp(),
                          profile.GetPlayerGeneralAtk(), profile.GetPlayerGeneralDef()));
    }
    auto* panel = Resolve<UI::UIManager>(_session).GetPanel<UI::BattleCardsPanel>();
    if (!panel || !panel->IsShown() || !panel->Turn())
        return false;
    const auto& parts = panel->GetParts();
    // Outside the hero's own turn and while cards are being shuffled, drags would be refused and
    // the cards wrongly marked for the turn.
    if (!panel->Turn()->IsPlayerTurnStarted() || panel->Turn()->IsShuffling() ||
        parts.EndTurnButton->IsLocked())
        return false;

    // The ultimate's window takes a moment to come: a card dragged meanwhile is refused for the turn.
    if (_session.GameSeconds() < _ultimateOpensBy)
        return true;
    // With this setting, bosses are fought with cards alone, without potions from the pouch and
    // without the ultimate. Other monsters are not affected.
    const bool bare = _settings.BareBossFights && monster->CardType == GlobalEnums::CardType::Boss;
    if (!bare && (DrinkPotion(*panel) || StartUltimate()))
        return true;

    GameLogic::Cards::CardMemory* best = nullptr;
    // Starts at zero and asks for more, so a card worth nothing is never played. Of equal cards
    // the first slot wins, as the comparison is strict.
    double bestScore = 0;
    for (GameLogic::Cards::CardBase* card : parts.DropZoneBattleCards->SlotCards())
    {
        auto* memory = dynamic_cast<GameLogic::Cards::CardMemory*>(card);
        if (!memory || !Visible(&memory->Object()) || _refusedThisTurn.contains(memory) ||
            !IsAffordable(*memory))
            continue;
        const double score = CardScore(*memory);
        if (score > bestScore)
        {
            bestScore = score;
            best = memory;
        }
    }
    // No card left that is visible, affordable, not yet refused and worth something: this is how a
    // turn ends.
    if (!best)
    {
        if (_settings.Trace)
            for (GameLogic::Cards::CardBase* card : parts.DropZoneBattleCards->SlotCards())
            {
                auto* memory = dynamic_cast<GameLogic::Cards::CardMemory*>(card);
                Trace(fmt::format("  slot: {} visible {} affordable {} score {}", card ? card->CardId() : -1,
                                  memory && Visible(&memory->Object()), memory && IsAffordable(*memory),
                                  memory ? CardScore(*memory) : -1));
            }
        Trace(fmt::format("end turn (monster {} hp)", monster->GetCurrentHp()));
        _session.Tap(parts.EndTurnButton->Object());
        return true;
    }
    // Read before the drag, since the damage is the difference between this value and the one
    // after the blows. If the monster falls, this is all there is left to go by.
    const double hpBefore = Number(monster->GetCurrentHp());
    const int cardId = best->CardId();
    Trace(fmt::format("drag card {} (worth {:.1f}) onto the monster at {} hp", cardId, bestScore,
                      monster->GetCurrentHp()));
    _session.Drag(AutoplaySession::CenterOf(best->Object()), AutoplaySession::CenterOf(monster->Object()),
                  10);
    _session.AdvanceSeconds(SettleSeconds);
    // A card the table took leaves the hand; one still lying in its slot was refused.
    const auto slots = parts.DropZoneBattleCards->SlotCards();
    // Being in the slot list is not enough: a card that was taken can still be listed while its
    // object is already inactive.
    if (std::find(slots.begin(), slots.end(), best) != slots.end() && best->Object().ActiveInHierarchy())
    {
        Trace(fmt::format("  card {} refused", cardId));
        _refusedThisTurn.insert(best);
    }
    else
        _report.Current().CardsPlayed.push_back(cardId);
    // The blows land over a moment: the health the monster lost by the next decision is this card's.
    _session.AdvanceSeconds(1.0);
    // If the same monster is still there, the loss is measured: from 100 to 62 adds 38, and a
    // monster that healed adds 0. If it has left the table, all the health it had before counts.
    // Its health is read only in the first case, as the object may no longer stand for it.
    if (table.CurrentCard() == monster)
        _report.Current().DamageDealt += std::max(0.0, hpBefore - Number(monster->GetCurrentHp()));
    else
        _report.Current().DamageDealt += hpBefore;
    // Cards that leave the hand and never touch the monster nor end the turn: the fight cannot go on.
    if (table.CurrentCard() == monster && Number(monster->GetCurrentHp()) == hpBefore)
    {
        // Refused cards count here too, as they leave the health unchanged as well. Any change of
        // health, up or down, sets the counter back.
        if (++_playsWithoutEffect >= 12)
        {
            Picture("stuck_battle");
            Fault(fmt::format("stuck: 12 battle cards played in a row without effect on the {} at {} hp "
                              "(level {} room {})",
                              GlobalEnums::ToString(monster->CardType), monster->GetCurrentHp(),
                              _report.Current().Level, _report.Current().RoomId));
            Finish("stuck");
        }
    }
    else
        _playsWithoutEffect = 0;
    return true;
}

// Taps a chest or a character on the table to start what the room offers. The card has to be
// visible with its foreground showing; until then the round is left to the next method.
bool PlayerBot::ActOnRoomCard()
{
    auto& table = Resolve<GameLogic::DropZoneTableController>(_session);
    GameLogic::Cards::CardBase* card = table.CurrentCard();
    if (!card || !Visible(&card->Object()) || !Visible(card->CardForeground()))
        return false;
    // Other cards, monsters among them, are not started by a tap from here.
    if (card->CardType != CardType::Chest && card->CardType != CardType::Npc)
        return false;
    if (_report.Current().Kind.empty())
        _report.Current().Kind = std::string(GlobalEnums::ToString(card->CardType));
    Trace("tap the room's card " + _report.Current().Kind);
    _session.Tap(card->Object());
    return true;
}

// Chooses the way out of a room. Each shown arrow is rated by the number of rooms between its
// target and the nearest goal, and the seed decides between equals. The goal is an unvisited room
// at first, later the room with the way down. It acts only when the arrows are fully shown and
// unlocked.
bool PlayerBot::ActOnArrows()
{
    auto* rooms = Resolve<GameBootstrap>(_session).Rooms();
    if (!rooms)
        return false;
    const auto& view = rooms->GetView();
    if (!view.ArrowsCanvasGroup || view.ArrowsCanvasGroup->Alpha() < 1 ||
        !view.ArrowsCanvasGroup->Interactable())
        return false;
    const auto* current = rooms->CurrentRoom();
    if (!current)
        return false;
    // Where each shown arrow leads.
    std::vector<std::pair<Dungeon::RoomArrowController*, int>> shown;
    // Pairs the arrows on the screen with the room data by direction, since the view does not say
    // where an arrow leads.
    for (const auto& [direction, arrow] : view.Arrows)
        if (arrow && Visible(&arrow->Object()))
            for (const auto& data : current->arrows)
                if (data.arrow_type == direction)
                    shown.emplace_back(arrow, data.arrow_room_id);
    if (shown.empty())
        return false;
    // The way towards the nearest unvisited room; once none is left, or the room budget is spent, the way
    // down, or else the shortest way to the room that has it.
    std::set<int> passed;
    // Only rooms entered on this level count as passed, because the records of earlier levels may
    // hold the same room numbers.
    for (const BotReport::Room& room : _report.Rooms)
        if (room.Level == rooms->CurrentDungeonLevel())
            passed.insert(room.RoomId);
    // Room 0 is always taken as visited, so it is never a goal of the search.
    passed.insert(0);
    std::map<int, const Storages::Datas::LevelRoomConfigData*> byId;
    for (const auto& room : rooms->LevelRooms())
        byId[room.room_id] = &room;
    // Steps from a room to the nearest one the goal takes: an unvisited room, or the one with the way down.
    auto distanceTo = [&](int start, const std::function<bool(int)>& isGoal) -> int
    {
        // A negative number is no room to search from. The 1000 returned here and at the end means
        // that the goal cannot be reached.
        if (start < 0)
            return 1000;
        // A breadth-first search: rooms come off the queue in order of distance, so the first that
        // fits is the nearest. The set of seen rooms keeps loops in the map from running for ever.
        std::deque<std::pair<int, int>> queue{{start, 0}};
        std::set<int> seen{start};
        while (!queue.empty())
        {
            const auto [id, distance] = queue.front();
            queue.pop_front();
            // Tested before going further, so the start itself can be the goal. An arrow into an
            // unvisited room gives 0; one into a visited room next to an unvisited one gives 1.
            if (isGoal(id))
                return distance;
            if (const auto it = byId.find(id); it != byId.end())
                for (const auto& arrow : it->second->arrows)
                    if (arrow.arrow_room_id >= 0 && seen.insert(arrow.arrow_room_id).second)
                        queue.emplace_back(arrow.arrow_room_id, distance + 1);
        }
        return 1000;
    };
    const std::function<bool(int)> unvisited = [&](int id) { return !passed.contains(id); };
    const std::function<bool(int)> holdsTheExit = [&](int id)
    {
        // A room missing from the level's data cannot hold the exit.
        const auto it = byId.find(id);
        return it != byId.end() &&
               std::ranges::any_of(
                   it->second->arrows, [](const auto& arrow)
                   { return arrow.arrow_room_id == Storages::Datas::RoomArrowData::NextLevelRoomIndex; });
    };
    // With a limit of 5 rooms, the fifth entry turns the bot towards the exit, and a sixth makes
    // Tick() end the run.
    const bool roomsSpent = _settings.Goal.Rooms > 0 && _roomsEntered >= _settings.Goal.Rooms;
    Dungeon::RoomArrowController* chosen = nullptr;
    int bestDistance = 1000;
    std::vector<Dungeon::RoomArrowController*> ties;
    // Fills ties with the arrows of the shortest distance. If none leads to the goal, all of them
    // have 1000 and all are ties, so an arrow is still drawn instead of standing still.
    auto rank = [&](const std::function<bool(int)>& isGoal)
    {
        bestDistance = 1000;
        ties.clear();
        for (const auto& [arrow, target] : shown)
        {
            const int distance = distanceTo(target, isGoal);
            if (distance < bestDistance)
            {
                bestDistance = distance;
                ties = {arrow};
            }
            else if (distance == bestDistance)
                ties.push_back(arrow);
        }
    };
    if (!roomsSpent)
        rank(unvisited);
    // A distance of 1000 after the first ranking means that no unvisited room can be reached any
    // more.
    if (roomsSpent || bestDistance >= 1000)
    {
        // An arrow straight to the next level beats any search, so it is looked for first.
        for (const auto& [arrow, target] : shown)
            if (target == Storages::Datas::RoomArrowData::NextLevelRoomIndex)
                chosen = arrow;
        // Everything seen: the shortest way to the room with the exit.
        if (!chosen)
            rank(holdsTheExit);
    }
    // Sorted out by Draw(), so equal ways vary with the seed but not between two runs of the same
    // one.
    if (!chosen && !ties.empty())
        chosen = ties[static_cast<size_t>(Draw(static_cast<int>(ties.size())))];
    if (!chosen)
        return false;
    Trace(fmt::format("arrow {}", GlobalEnums::ToString(chosen->Direction())));
    _session.Tap(chosen->Object());
    return true;
}

// The order is the priority, and || stops at the first method that acted. What covers the screen
// or blocks input comes first: loading screen, lesson, window, loot. The pouch precedes the fight
// that opened it. The hero's sheet and the closing of its panel precede the arrows, which that
// panel locks.
bool PlayerBot::Act()
{
    return ActOnLoadingScreen() || ActOnTutorial() || ActOnWindow() || ActOnLoot() || ActInPouch() ||
           ActInBattle() || ActOnRoomCard() || OpenHeroSheet() || CloseTopPanel() || ActOnArrows();
}

// Tells whether the run has done what it was asked to. Without a rooms manager the level counts as
// 0, which satisfies none of the goals as long as Goal.Level is not negative.
bool PlayerBot::IsGoalReached()
{
    auto* rooms = Resolve<GameBootstrap>(_session).Rooms();
    const int level = rooms ? rooms->CurrentDungeonLevel() : 0;
    switch (_settings.Goal.Until)
    {
    case BotGoal::Kind::Prologue:
        // The prologue is level 0, so any higher level means that it is over.
        return level > 0;
    case BotGoal::Kind::Level:
        // The level has to be finished, not just reached: "level:3" is fulfilled on arriving at
        // level 4.
        return level > _settings.Goal.Level;
    case BotGoal::Kind::End:
    {
        // The last level with rooms: its boss beaten and his loot taken, the way on leads nowhere further.
        if (!rooms || level < 1 || _bossBeatenLevel != level)
            return false;
        const auto* levels = TryResolve<Storages::LevelRoomsConfigStorage>(_session);
        const auto* arrows = rooms->GetView().ArrowsCanvasGroup;
        const bool arrowsReady = arrows && arrows->Alpha() >= 1 && arrows->Interactable();
        // No rooms on the following level mark this one as the last. The arrows are shown again
        // once the room is done with, so waiting for them leaves time for the loot.
        return levels && levels->GetLevelRooms(level + 1).empty() && arrowsReady;
    }
    }
    return false;
}

// The whole run in one call; a caller that needs control between frames can use the three parts
// itself in this order. The reference points to the bot's own report, so it is valid only as long
// as the bot.
const BotReport& PlayerBot::Run()
{
    Begin();
    while (Tick())
    {
    }
    return End();
}

// Prepares the run and sets the points from which time and frames are counted. If the start-up
// fails or is stopped, the run is marked as finished, so the first Tick() returns false and End()
// can still be called.
void PlayerBot::Begin()
{
    _wallStart = std::chrono::steady_clock::now();
    // Capturing starts before the wait, so errors logged during the start-up are among the faults
    // that End() collects.
    _log = std::make_unique<Engine::LogCapture>();
    if (!_session.Started() || !WaitForStartUp())
    {
        // A request to quit during the start-up is no fault of the game and gets an outcome of its
        // own.
        if (_session.Started() && _session.App().IsQuitRequested())
        {
            Finish("stopped");
            return;
        }
        Finish("start-up failed");
        Fault("the game did not start");
        return;
    }
    Subscribe();
    // The start-up waits on files for a wall-clock time: the run's game time counts from its end.
    _startSeconds = _session.GameSeconds();
    _startFrames = _session.Frames();
    _startFramesWall = _session.FramesWallSeconds();
    auto* rooms = Resolve<GameBootstrap>(_session).Rooms();
    _report.StartLevel = rooms ? rooms->CurrentDungeonLevel() : 0;
    // The room the run starts in was entered before the bot subscribed, so no signal reports it.
    // Its record is made by hand, and EnteredAt stays 0.
    BotReport::Room first;
    first.Level = _report.StartLevel;
    first.RoomId = rooms && rooms->CurrentRoom() ? rooms->CurrentRoom()->room_id : 0;
    _report.Rooms.push_back(first);
    // Needed before the first TrackHero(), which would otherwise take the hero's starting gold and
    // experience for gains.
    _hero = ReadHero();
    _report.HeroLevelStart = _hero.Level;
    _lastProgress = _session.GameSeconds();
}

// One round of the run: reasons to stop, one decision, one step of the game, bookkeeping. Returns
// false when the run is over, and it is harmless to call again after that. The reasons are tested
// in order, so a request to quit wins over a goal reached in the same round.
bool PlayerBot::Tick()
{
    if (_finished)
        return false;
    // A stop asked of the program (SIGTERM, SIGINT): the game saves as it shuts down, the run ends here.
    if (_session.App().IsQuitRequested())
        Finish("stopped");
    else if (IsGoalReached())
        Finish("goal reached");
    else if (_settings.Goal.Rooms > 0 && _roomsEntered > _settings.Goal.Rooms)
        Finish("rooms played");
    else if (_session.GameSeconds() - _startSeconds > _settings.MaxGameSeconds)
        Finish("time limit");
    if (_finished)
        return false;
    // The time is tested first, so Act() is not even asked during the pause. Rounds in which a
    // method only waits return true as well and also set the pause of a quarter of a second.
    const bool acted = _session.GameSeconds() >= _nextActionAt && Act();
    if (acted)
        _nextActionAt = _session.GameSeconds() + SettleSeconds;
    // The game advances whether or not the bot acted, or animations and the monster's turn would
    // never finish.
    _session.Step();
    TrackHero();
    // Any signal since the last round restarts the stuck timer. Waiting or tapping without effect
    // does not: with StuckSeconds at 60 and the last signal at second 100, the run ends soon after
    // 160.
    if (_events != _eventsAtLastCheck)
    {
        _eventsAtLastCheck = _events;
        _lastProgress = _session.GameSeconds();
    }
    else if (_session.GameSeconds() - _lastProgress > _settings.StuckSeconds)
    {
        Picture("stuck");
        Fault(fmt::format("stuck: nothing happened for {:.0f} game seconds in level {} room {}",
                          _settings.StuckSeconds, _report.Current().Level, _report.Current().RoomId));
        Finish("stuck");
    }
    // Asked again here, because the step or a decision may have finished the run, for example
    // through the handler that counts windows.
    return !_finished;
}

// Completes the report with the final values and returns it. It also serves a run that never
// started: the checks for Started() keep it from asking for services in that case.
const BotReport& PlayerBot::End()
{
    // Errors the game logged during the run become faults. They have to be read before the capture
    // is released below.
    if (_log)
        for (const std::string& message : _log->Messages(Engine::LogLevel::Error))
            Fault("error in the log: " + message);
    _log.reset();
    if (auto* rooms = _session.Started() ? Resolve<GameBootstrap>(_session).Rooms() : nullptr)
        _report.EndLevel = rooms->CurrentDungeonLevel();
    _report.HeroLevelEnd = _session.Started() ? ReadHero().Level : 0;
    // Game time, frames and frame time are differences to the values noted in Begin(), so the
    // start-up is left out. The wall time further down includes it, as it counts from the first
    // line of Begin().
    _report.GameSeconds = _session.GameSeconds() - _startSeconds;
    _report.Frames = _session.Frames() - _startFrames;
    _report.FramesWallSeconds = _session.FramesWallSeconds() - _startFramesWall;
    // Emptied first, so a second call to End() does not list the same frames twice.
    _report.SlowestFrames.clear();
    for (const auto& frame : _session.SlowestFrames())
        _report.SlowestFrames.push_back({frame.Milliseconds, frame.GameSeconds});
    _report.WallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - _wallStart).count();
    return _report;
}

} // namespace Autoplay
