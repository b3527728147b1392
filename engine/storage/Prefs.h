#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace Engine
{

class DataFolder;

// The key-value preference store: int and string values by key, kept in an SQLite file. Reads come from
// memory; every change is queued at once for the store's own writer thread, which writes the changes in the
// order they were made (those waiting together in one transaction), so no change costs the calling thread a
// disk write. Flush waits until every change so far is in the file; the store writes all that is queued
// before it goes. A value read with the other type's getter gives the default.
//
// The file is outside input. One that is not a readable preference database is logged, moved aside (kept
// beside it as "<name>.damaged-N") and replaced by an empty one. When no file can be used at all (folder not
// writable, disk full) the store logs the error and carries on in memory for this run, leaving the file as
// it is. Safe to use from several threads.
class Prefs
{
public:
    static constexpr const char* FileName = "prefs.sqlite";

    explicit Prefs(const DataFolder& folder);
    explicit Prefs(std::filesystem::path file);
    ~Prefs();
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;

    int GetInt(std::string_view key, int defaultValue = 0) const;
    // The int stored under the key; none when the key is missing or holds something else.
    std::optional<int> FindInt(std::string_view key) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // False while the store lives in memory only.
    bool IsPersistent() const;

    // Waits until every change made so far is written to the file.
    void Flush();

private:
    using Value = std::variant<std::int64_t, std::string>;

    struct DatabaseCloser
    {
        void operator()(sqlite3* db) const;
    };
    struct StatementFinalizer
    {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

    struct PendingWrite
    {
        enum class Kind
        {
            Set,
            Delete,
            DeleteAll
        } What;
        std::string Key;
        Value Stored;
    };

    enum class OpenResult
    {
        Opened,
        Damaged,
        Unavailable
    };

    void Open();
    OpenResult TryOpen(std::string& error);
    void CloseDatabase();
    void MoveDamagedFileAside(const std::string& reason);
    void Queue(PendingWrite write);
    void RunWriter();
    void Apply(const PendingWrite& write);
    bool Step(sqlite3_stmt* statement, std::string_view action, std::string_view key);

    std::filesystem::path _file;
    mutable std::mutex _mutex;
    std::map<std::string, Value, std::less<>> _values;
    std::unique_ptr<sqlite3, DatabaseCloser> _db;
    Statement _upsert;
    Statement _delete;
    Statement _deleteAll;

    // The writer's queue. Lock order: _mutex before _queueMutex.
    std::mutex _queueMutex;
    std::condition_variable _queueChanged;
    std::deque<PendingWrite> _queue;
    bool _writing = false;
    bool _stopping = false;
    std::thread _writer;
};

} // namespace Engine
