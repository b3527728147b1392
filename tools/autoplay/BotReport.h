#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace Autoplay
{

// What one bot run did, room by room. Everything outside "wall" follows from the seed and the starting
// files alone, so two runs of one seed give the same report there.
struct BotReport
{
    struct Room
    {
        int Level = 0;
        int RoomId = 0;
        std::string Kind;
        std::vector<int> CardsPlayed;
        int Turns = 0;
        double DamageDealt = 0;
        double DamageTaken = 0;
        std::vector<std::string> Loot;
        // Loot thrown away in the discard area: nowhere left to keep it.
        std::vector<std::string> Discarded;
        // Cards sold over the merchant's counter.
        std::vector<std::string> Sold;
        double Gold = 0;
        int Experience = 0;
        int Deaths = 0;
        std::vector<std::string> Windows;
        // Potions drunk, merchant's cards bought (card ids), ultimates started.
        std::vector<int> Potions;
        std::vector<int> Bought;
        int Ultimates = 0;
        // Perks chosen and stats upgraded ("perk:Name", "stat:Name").
        std::vector<std::string> Upgrades;
        // Game seconds from the run's start to entering the room.
        double EnteredAt = 0;
    };

    struct SlowFrame
    {
        double Milliseconds = 0;
        double GameSeconds = 0;
    };

    std::uint64_t Seed = 0;
    std::vector<Room> Rooms;
    std::vector<std::string> TutorialsCompleted;
    // Defects of the game the run met: a stuck flow, a negative value shown, an error in the log.
    std::vector<std::string> Faults;
    std::string Outcome;
    int StartLevel = 0;
    int EndLevel = 0;
    int HeroLevelStart = 0;
    int HeroLevelEnd = 0;
    int BossesBeaten = 0;
    double GameSeconds = 0;
    // Wall-clock figures: the only part that differs between two runs of one seed.
    double WallSeconds = 0;
    double FramesWallSeconds = 0;
    int Frames = 0;
    std::vector<SlowFrame> SlowestFrames;

    Room& Current();
    nlohmann::json ToJson() const;
    // One line for standard output.
    std::string Summary() const;
};

} // namespace Autoplay
