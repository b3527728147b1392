/*
 * Defines the data of level and room progress events; some only announce that something happened,
 * others carry room ids or level numbers, stored without a range check.
 */
#pragma once

#include "game/foundation/signals/IGameSignal.h"

namespace Cindervault::GameEvents
{

class LevelLoadedSignal : public IGameSignal
{
public:
    static constexpr const char* Name = "LevelLoadedSignal";
};

// Has no room id, unlike RoomLoadedSignal, so a handler cannot learn from it which room is meant.
class RoomStartedLoadingSignal : public IGameSignal
{
public:
    static constexpr const char* Name = "RoomStartedLoadingSignal";
};

class RoomLoadedSignal : public IGameSignal
{
public:
    static constexpr const char* Name = "RoomLoadedSignal";
    explicit RoomLoadedSignal(int roomId) : RoomId(roomId) {}
    int RoomId;
};

// Holds the same data as RoomLoadedSignal and RoomPassedSignal; only the type tells a handler
// which event it was.
class RoomChangedSignal : public IGameSignal
{
public:
    static constexpr const char* Name = "RoomChangedSignal";
    explicit RoomChangedSignal(int roomId) : RoomId(roomId) {}
    int RoomId; // the new current room
};

class RoomPassedSignal : public IGameSignal
{
public:
    static constexpr const char* Name = "RoomPassedSignal";
    explicit RoomPassedSignal(int roomId) : RoomId(roomId) {}
    int RoomId;
};

class LevelChangedSignal : public IGameSignal
{
public:
    static constexpr const char* Name = "LevelChangedSignal";
    // Swapped arguments still compile and would report a step from 3 to 4 as one from 4 to 3.
    LevelChangedSignal(int previousLevel, int nextLevel) : PreviousLevel(previousLevel), NextLevel(nextLevel)
    {
    }
    int PreviousLevel;
    int NextLevel;
};

} // namespace Cindervault::GameEvents
