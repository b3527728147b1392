/*
 * Turns the figures collected during one bot run into a JSON report and a one-line text summary.
 * Counters are written into the last entry of Rooms, which Current() hands out, so a new room
 * starts with a new entry and earlier ones stay as they were. ToJson() and Summary() change
 * nothing: each walks Rooms afresh and adds up its own totals, so either can be called in any
 * order. Real-time figures go under "wall", apart from the game-time ones, so that reports can be
 * compared without it.
 */
#include "BotReport.h"

#include <fmt/format.h>

#include <cmath>

namespace Autoplay
{

namespace
{

// Game times are differences from the end of the start-up, whose own length follows the worker's real
// time: to the microsecond they are the same in every run of a seed, beyond it they carry rounding noise.
double GameTime(double seconds)
{
    // Six decimals are kept: 12.34567891 becomes 12.345679. Without this, noise in the last digits
    // would make two runs of one seed differ.
    return std::round(seconds * 1e6) / 1e6;
}

} // namespace

// The reference points into the Rooms vector, so it must not be kept across a later push_back,
// which can move the entries.
BotReport::Room& BotReport::Current()
{
    // Something may be counted before a room has been recorded; an empty default room then takes
    // it, since back() on an empty vector is undefined.
    if (Rooms.empty())
        Rooms.emplace_back();
    return Rooms.back();
}

nlohmann::json BotReport::ToJson() const
{
    using nlohmann::json;
    json rooms = json::array();
    // Each total starts at zero, so a run without rooms still yields the full set of keys. The 0.0
    // entries are stored as floating point and the 0 entries as integers.
    json totals = {{"rooms", Rooms.size()}, {"cards_played", 0}, {"turns", 0},   {"damage_dealt", 0.0},
                   {"damage_taken", 0.0},   {"loot", 0},         {"gold", 0.0},  {"experience", 0},
                   {"deaths", 0},           {"windows", 0},      {"potions", 0}, {"bought", 0},
                   {"ultimates", 0},        {"discarded", 0},    {"sold", 0}};
    for (const Room& room : Rooms)
    {
        rooms.push_back({{"level", room.Level},
                         {"room", room.RoomId},
                         {"kind", room.Kind},
                         {"cards_played", room.CardsPlayed},
                         {"turns", room.Turns},
                         {"damage_dealt", room.DamageDealt},
                         {"damage_taken", room.DamageTaken},
                         {"loot", room.Loot},
                         {"discarded", room.Discarded},
                         {"sold", room.Sold},
                         {"gold", room.Gold},
                         {"experience", room.Experience},
                         {"deaths", room.Deaths},
                         {"windows", room.Windows},
                         {"potions", room.Potions},
                         {"bought", room.Bought},
                         {"ultimates", room.Ultimates},
                         {"upgrades", room.Upgrades},
                         {"entered_at", GameTime(room.EnteredAt)}});
        // A json value has no arithmetic of its own, so the number is read out, added to and
        // stored back. Lists such as the cards or the loot are totalled by their length.
        totals["cards_played"] = totals["cards_played"].get<size_t>() + room.CardsPlayed.size();
        totals["turns"] = totals["turns"].get<int>() + room.Turns;
        totals["damage_dealt"] = totals["damage_dealt"].get<double>() + room.DamageDealt;
        totals["damage_taken"] = totals["damage_taken"].get<double>() + room.DamageTaken;
        totals["loot"] = totals["loot"].get<size_t>() + room.Loot.size();
        totals["gold"] = totals["gold"].get<double>() + room.Gold;
        totals["experience"] = totals["experience"].get<int>() + room.Experience;
        totals["deaths"] = totals["deaths"].get<int>() + room.Deaths;
        totals["windows"] = totals["windows"].get<size_t>() + room.Windows.size();
        totals["potions"] = totals["potions"].get<size_t>() + room.Potions.size();
        totals["bought"] = totals["bought"].get<size_t>() + room.Bought.size();
        totals["ultimates"] = totals["ultimates"].get<int>() + room.Ultimates;
        totals["discarded"] = totals["discarded"].get<size_t>() + room.Discarded.size();
        totals["sold"] = totals["sold"].get<size_t>() + room.Sold.size();
    }
    json slowest = json::array();
    for (const SlowFrame& frame : SlowestFrames)
        slowest.push_back({{"ms", frame.Milliseconds}, {"game_seconds", frame.GameSeconds}});
    // Both ratios fall back to 0.0 when nothing was measured, which avoids a division by zero. For
    // example, 600 game seconds in 20 wall seconds give 30, and 3 seconds over 6000 frames give
    // 500 microseconds a frame.
    return {{"seed", Seed},
            {"outcome", Outcome},
            {"start_level", StartLevel},
            {"end_level", EndLevel},
            {"hero_level", {{"start", HeroLevelStart}, {"end", HeroLevelEnd}}},
            {"bosses_beaten", BossesBeaten},
            {"tutorials_completed", TutorialsCompleted},
            {"faults", Faults},
            {"rooms", rooms},
            {"totals", totals},
            {"game_seconds", GameTime(GameSeconds)},
            {"frames", Frames},
            {"wall",
             {{"seconds", WallSeconds},
              {"frames_seconds", FramesWallSeconds},
              {"game_seconds_per_wall_second", WallSeconds > 0 ? GameSeconds / WallSeconds : 0.0},
              {"frame_us_average", Frames > 0 ? FramesWallSeconds * 1e6 / Frames : 0.0},
              {"slowest_frames", slowest}}}};
}

std::string BotReport::Summary() const
{
    int deaths = 0;
    size_t cards = 0;
    for (const Room& room : Rooms)
    {
        deaths += room.Deaths;
        cards += room.CardsPlayed.size();
    }
    // The same ratio as in ToJson(), printed without decimals: 600 game seconds in 20 wall seconds
    // show as "30x".
    const double speed = WallSeconds > 0 ? GameSeconds / WallSeconds : 0.0;
    return fmt::format("autoplay seed {}: {} at level {} (from {}), hero level {} -> {}, {} rooms, {} cards "
                       "played, {} bosses, {} deaths, {} faults, {:.0f} game s in {:.1f} wall s ({:.0f}x)",
                       Seed, Outcome, EndLevel, StartLevel, HeroLevelStart, HeroLevelEnd, Rooms.size(), cards,
                       BossesBeaten, deaths, Faults.size(), GameSeconds, WallSeconds, speed);
}

} // namespace Autoplay
