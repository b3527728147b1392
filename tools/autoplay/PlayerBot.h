#pragma once

#include "AutoplaySession.h"
#include "BotReport.h"

#include "engine/signals/SignalBus.h"
#include "game/foundation/GlobalEnums.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace Engine
{
class Button;
class LogCapture;
class GameObject;
} // namespace Engine

namespace Cindervault::UI
{
class BattleCardsPanel;
class NpcMerchantShopWindow;
class UIWindow;
class UltimateWindow;
} // namespace Cindervault::UI

namespace Cindervault::GameLogic
{
class DropZoneController;
}

namespace Cindervault::Storages::Datas
{
struct CardConfigData;
}

namespace Cindervault::GameLogic::Cards
{
class CardBase;
class CardMemory;
} // namespace Cindervault::GameLogic::Cards

namespace Autoplay
{

// Where a run stops.
struct BotGoal
{
    enum class Kind
    {
        // The tutorials' level 0 left behind.
        Prologue,
        // Level N's boss beaten and its exit taken.
        Level,
        // The last level's end.
        End
    };
    Kind Until = Kind::Level;
    int Level = 1;
    // Stop after entering this many rooms; 0 leaves the count open.
    int Rooms = 0;

    // "prologue", "level:N" or "end"; false for anything else.
    static bool Parse(const std::string& text, BotGoal& goal);
};

// A player that plays the game it is handed through taps and drags alone. It reads the scene to decide
// (the cards in hand, the monster's health, the window that is open, the arrows shown) and never calls the
// game's logic: every change comes from an input a player could make. Its choices are greedy and, where
// several are equal, drawn from its own generator seeded by the run's seed.
class PlayerBot
{
public:
    struct Settings
    {
        std::uint64_t Seed = 1;
        BotGoal Goal;
        // A picture at every window and room change, when set.
        std::filesystem::path ScreenshotsDir = {};
        // No input accepted and nothing happening for this long is a stuck flow.
        double StuckSeconds = 30;
        // A run longer than this in game time ends as it stands.
        double MaxGameSeconds = 6 * 3600;
        // Below this share of the maximum health a potion is drunk when the pouch holds one.
        float PotionHealthShare = 0.35f;
        // Bosses fought on the battle cards alone, without potions or the ultimate: how hard a boss is.
        bool BareBossFights = false;
        // Every decision on standard error, for following a run.
        bool Trace = false;
    };

    PlayerBot(AutoplaySession& session, Settings settings);
    ~PlayerBot();
    PlayerBot(const PlayerBot&) = delete;
    PlayerBot& operator=(const PlayerBot&) = delete;

    // Plays until the goal, a stuck flow or the time limit; the report says which.
    const BotReport& Run();
    // Run in its three parts, for callers that look between frames: the start, one decision and frame
    // (false once the run is over), and the closing figures.
    void Begin();
    bool Tick();
    const BotReport& End();
    // A monster on the table fighting the hero.
    bool IsInBattle();
    const BotReport& Report() const { return _report; }
    // Through the loading screen's notices and quotes to the first playable moment; false when the start
    // fails or hangs.
    bool WaitForStartUp();

private:
    struct HeroSnapshot
    {
        double Health = 0;
        double Gold = 0;
        int Experience = 0;
        int Level = 0;
    };

    bool IsGoalReached();
    // One decision: true when an input was given.
    bool Act();
    bool ActOnLoadingScreen();
    bool ActOnWindow();
    bool ActOnWindow(Cindervault::UI::UIWindow& window);
    bool ActOnLoot();
    // The inventory zone of that kind on screen with room for a card (its tab brought up first), or the
    // hero's portrait; null when there is none.
    Cindervault::GameLogic::DropZoneController* ShownZone(Cindervault::GlobalEnums::DropZoneType type);
    // The inventory zone of that kind brought up on the strip, full or not.
    Cindervault::GameLogic::DropZoneController* InventoryZone(Cindervault::GlobalEnums::DropZoneType type);
    bool ActInBattle();
    // The tutorial's pointer copied: its tap, its swipe, its mask's hole, its blocker's tap.
    bool ActOnTutorial();
    // While health is low, the pouch opened from the battle panel; on the strip, a healing potion dragged
    // onto the hero and the strip closed again.
    bool DrinkPotion(Cindervault::UI::BattleCardsPanel& panel);
    bool ActInPouch();
    bool IsHealthLow();
    static Cindervault::GameLogic::Cards::CardBase*
    HealingPotionIn(Cindervault::GameLogic::DropZoneController& pouch);
    // The charged ultimate started from its panel, and its mini-game played by taps and drags.
    bool StartUltimate();
    bool ActOnUltimate(Cindervault::UI::UltimateWindow& window);
    // What the gold pays for among the merchant's wares, taken into the inventory; then away.
    bool ActOnMerchant(Cindervault::UI::NpcMerchantShopWindow& window);
    // Junk from the backpack (anything, when it is full) dragged onto the merchant's counter.
    bool SellJunk(Cindervault::UI::NpcMerchantShopWindow& window);
    // After a level-up, away from fights: the hero's sheet opened from the portrait, its perks and stat
    // upgrades taken while their notices show.
    bool OpenHeroSheet();
    bool ActOnHeroWindows(Cindervault::UI::UIWindow& window);
    // The top panel this bot brought up for the sheet put away again, so that the arrows answer.
    bool CloseTopPanel();
    // Where a card the hero may keep goes, best first.
    std::vector<Cindervault::GlobalEnums::DropZoneType>
    PlacesFor(const Cindervault::GameLogic::Cards::CardBase& card);
    // A weapon that hits harder than the one held, armour that guards better than the piece worn there.
    bool IsBetterThanWorn(const Cindervault::Storages::Datas::CardConfigData& config);
    bool ActOnRoomCard();
    bool ActOnArrows();
    // What a battle card is worth now: its expected damage, or its help when the hero needs it.
    double CardScore(const Cindervault::GameLogic::Cards::CardMemory& card);
    bool IsAffordable(const Cindervault::GameLogic::Cards::CardMemory& card);

    bool TapButton(const Engine::Button* button);
    bool TapFirstOf(const Engine::GameObject& root, const std::vector<std::string>& names);
    static std::vector<const Engine::Button*> ActiveButtons(const Engine::GameObject& root);

    void Subscribe();
    void OnRoomChanged(int roomId);
    void TrackHero();
    HeroSnapshot ReadHero();
    void Picture(const std::string& what);
    void Fault(const std::string& what);
    void Trace(const std::string& what);
    void Finish(const std::string& outcome);
    int Draw(int count);

    AutoplaySession& _session;
    std::unique_ptr<Engine::LogCapture> _log;
    std::chrono::steady_clock::time_point _wallStart;
    Settings _settings;
    BotReport _report;
    std::mt19937_64 _random;
    std::vector<Engine::ScopedSubscription> _tokens;

    std::uint64_t _events = 0;
    std::uint64_t _eventsAtLastCheck = 0;
    double _lastProgress = 0;
    double _startSeconds = 0;
    int _startFrames = 0;
    double _startFramesWall = 0;
    double _nextActionAt = 0;
    bool _finished = false;
    int _roomsEntered = 0;
    int _pictures = 0;
    HeroSnapshot _hero;
    // A battle card the table refused this turn is not dragged again before the next one.
    std::set<const void*> _refusedThisTurn;
    const void* _windowSeen = nullptr;
    double _windowSeenAt = 0;
    int _windowTaps = 0;
    bool _revivedThisFight = false;
    // Died and not healed since.
    bool _isDead = false;
    // The room's player turn (its count of ended turns) at which the pouch was last opened and the ultimate
    // last tapped: once a turn each.
    int _pouchOpenedAtTurn = -1;
    bool _potionDrunkFromPouch = false;
    int _ultimateTappedAtTurn = -1;
    double _ultimateOpensBy = 0;
    std::pair<const Cindervault::GameLogic::Cards::CardBase*, int> _lootAttempts{nullptr, 0};
    // The merchant's offers tapped this visit, and the one bought and still lying in his row.
    std::set<const void*> _offersTried;
    Cindervault::GameLogic::Cards::CardBase* _boughtOffer = nullptr;
    int _boughtDrags = 0;
    int _soldThisVisit = 0;
    // Selling to make room for a bought card that has nowhere to go.
    bool _makingRoom = false;
    std::set<const void*> _sellTried;
    // The hero level whose sheet was last looked at, and what was taken there this visit.
    int _sheetLevel = 0;
    bool _topPanelOpened = false;
    // The level whose boss died last.
    int _bossBeatenLevel = -1;
    // Battle cards played since the monster's health or the turn last changed.
    int _playsWithoutEffect = 0;
    bool _perksDone = false;
    bool _statsDone = false;
};

} // namespace Autoplay
