#pragma once

#include "engine/async/Task.h"
#include "engine/storage/DataFolder.h"
#include "game/player/saveload/SaveProcess.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Cindervault::SaveLoadLogic
{

// The queue and the writer of one save file. Requests are taken on the main thread; each write serialises
// its snapshot and replaces the file atomically on a worker, so a kill at any moment leaves the previous
// file whole. At most one write runs at a time; a request made while one runs waits behind it, and a newer
// request replaces a waiting one, so the file always ends holding the latest requested state.
class SaveFileWriter
{
public:
    using Serializer = std::function<std::vector<std::uint8_t>(const ISaveData&)>;

    SaveFileWriter(std::string fileName, Serializer serializer);
    ~SaveFileWriter();
    SaveFileWriter(const SaveFileWriter&) = delete;
    SaveFileWriter& operator=(const SaveFileWriter&) = delete;

    void SetDataFolder(const Engine::DataFolder& folder);

    // Main thread; returns at once.
    void Enqueue(SaveProcess process);

    bool IsIdle() const;
    // Whether the running or waiting request targets this path.
    bool IsWriting(const std::string& path) const;
    // Ends once every request made so far has been written or has failed.
    Engine::Task<void> WaitUntilIdle() const;

    // For the quit: blocks the calling (main) thread until every request made so far is written, or the
    // deadline passes. Does not need the scheduler to tick. False when a write could not be finished in time
    // or failed.
    bool Flush(std::chrono::steady_clock::time_point deadline);

    // Called on the main thread after each write that failed, once its failure is logged.
    void SetWriteFailedListener(std::function<void()> listener);

    std::uint64_t WrittenCount() const;
    std::uint64_t FailedCount() const;

private:
    struct State;
    struct Ticket;

    static Engine::Task<void> Run(std::shared_ptr<State> state, std::uint64_t runId);
    static std::function<void()> MakeWriteJob(const State& state, std::shared_ptr<Ticket> ticket);
    static void Settle(State& state, bool written, const std::string& error);

    std::shared_ptr<State> _state;
};

} // namespace Cindervault::SaveLoadLogic
