/*
 * Keeps preferences in a map in memory and mirrors each change into a SQLite file from a writer
 * thread. Getters read only the map, under _mutex; setters change the map and queue a write, which
 * RunWriter applies in batches. Open fills the map before the writer starts, and from then until
 * the destructor joins it the writer alone runs the statements. Setters take _mutex first and
 * _queueMutex inside it, and the writer takes only the second, so a slow disk does not hold up
 * readers.
 */
#include "engine/storage/Prefs.h"

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"

#include <sqlite3.h>

#include <limits>
#include <system_error>

namespace Engine
{
namespace
{

namespace fs = std::filesystem;

// The low byte of an extended code is its primary code: 779 & 0xFF is 11, SQLITE_CORRUPT.
// SQLITE_ERROR belongs here because a prefs table without the expected columns fails with it when
// the statements are prepared. Other codes, such as a busy database or a full disk, leave the file
// where it is.
bool IsDamage(int code)
{
    const int primary = code & 0xFF;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_SCHEMA ||
           primary == SQLITE_ERROR || primary == SQLITE_FORMAT || primary == SQLITE_MISMATCH;
}

} // namespace

// close_v2 accepts a connection that still has statements and finishes closing when the last one
// is finalized. TryOpen relies on this: it can close on failure while its local statement is still
// alive, and the file is released by the time it returns.
void Prefs::DatabaseCloser::operator()(sqlite3* db) const
{
    sqlite3_close_v2(db);
}

void Prefs::StatementFinalizer::operator()(sqlite3_stmt* statement) const
{
    sqlite3_finalize(statement);
}

Prefs::Prefs(const DataFolder& folder) : Prefs(folder.Root() / FileName) {}

Prefs::Prefs(fs::path file) : _file(std::move(file))
{
    Open();
    // Started after Open, so loading needs no lock. Without a database there is no thread, and
    // Queue drops the writes.
    if (_db)
        _writer = std::thread([this] { RunWriter(); });
}

Prefs::~Prefs()
{
    if (_writer.joinable())
    {
        {
            std::lock_guard lock(_queueMutex);
            _stopping = true;
        }
        _queueChanged.notify_all();
        // The writer empties the queue before it ends: nothing set is lost.
        _writer.join();
    }
    // Must follow the join, since the writer uses the connection and its statements until it ends.
    CloseDatabase();
}

void Prefs::Queue(PendingWrite write)
{
    // With no writer to drain it, a filled queue would make Flush wait forever.
    if (!_db)
        return;
    {
        std::lock_guard lock(_queueMutex);
        _queue.push_back(std::move(write));
    }
    _queueChanged.notify_all();
}

void Prefs::RunWriter()
{
    std::unique_lock lock(_queueMutex);
    for (;;)
    {
        _queueChanged.wait(lock, [this] { return _stopping || !_queue.empty(); });
        // An empty queue here means _stopping ended the wait. If entries remain at that point,
        // they are written first and the loop comes back to this test.
        if (_queue.empty())
            return;
        std::deque<PendingWrite> batch;
        // The whole queue is taken at once so that setters can go on queueing while the disk
        // works.
        batch.swap(_queue);
        // Tells Flush that a batch has left the queue but is not written yet.
        _writing = true;
        lock.unlock();

        // One transaction for all that waited together: one journal write instead of one per change.
        const bool inTransaction = sqlite3_exec(_db.get(), "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
        for (const PendingWrite& write : batch)
            Apply(write);
        // If BEGIN failed, each statement above was committed on its own and there is nothing to
        // end here.
        if (inTransaction)
            if (int rc = sqlite3_exec(_db.get(), "COMMIT", nullptr, nullptr, nullptr); rc != SQLITE_OK)
            {
                Log::Error("Could not save {} preference changes in {}: {}", batch.size(), _file.string(),
                           sqlite3_errstr(rc));
                // Closes the failed transaction, as an open one would make the next BEGIN fail.
                // The values stay in the map for this run.
                sqlite3_exec(_db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
            }

        lock.lock();
        _writing = false;
        _queueChanged.notify_all();
    }
}

// An empty queue alone is not enough, because the last batch may still be on its way to the file.
// Without a database nothing is ever queued, so this returns at once.
void Prefs::Flush()
{
    std::unique_lock lock(_queueMutex);
    _queueChanged.wait(lock, [this] { return _queue.empty() && !_writing; });
}

void Prefs::Open()
{
    std::string error;
    auto result = TryOpen(error);
    // Only one retry: if the file is still unusable after the move, the run goes on without a
    // database instead of looping.
    if (result == OpenResult::Damaged)
    {
        MoveDamagedFileAside(error);
        result = TryOpen(error);
    }
    if (result != OpenResult::Opened)
        Log::Error("Preferences file {} cannot be used ({}); preferences are kept in memory for this run",
                   _file.string(), error);
}

Prefs::OpenResult Prefs::TryOpen(std::string& error)
{
    CloseDatabase();
    // A first attempt may have loaded some values before it met the damage; the retry must not
    // keep them.
    _values.clear();

    sqlite3* raw = nullptr;
    int code = sqlite3_open_v2(_file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite usually hands out a connection even when opening fails, so it is owned before the
    // code is checked.
    _db.reset(raw);
    if (code != SQLITE_OK)
    {
        error = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(code);
        CloseDatabase();
        return OpenResult::Unavailable;
    }
    sqlite3_extended_result_codes(raw, 1);
    // A lock held by another connection is waited for up to two seconds before a call fails as
    // busy.
    sqlite3_busy_timeout(raw, 2000);

    auto fail = [&](int failure)
    {
        // The message belongs to the connection, so it is copied before the close.
        error = sqlite3_errmsg(raw);
        CloseDatabase();
        return IsDamage(failure) ? OpenResult::Damaged : OpenResult::Unavailable;
    };

    // WAL with NORMAL sync: a crash of the game loses nothing the writer has written (only a power cut can
    // lose the last few sets, never the whole file).
    for (const char* pragma :
         {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL",
          "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID"})
        if (int rc = sqlite3_exec(raw, pragma, nullptr, nullptr, nullptr); rc != SQLITE_OK)
            return fail(rc);

    {
        sqlite3_stmt* check = nullptr;
        int rc = sqlite3_prepare_v2(raw, "PRAGMA quick_check", -1, &check, nullptr);
        // Owned before the result is checked, so each return below finalizes it.
        Statement owner(check);
        if (rc != SQLITE_OK)
            return fail(rc);
        rc = sqlite3_step(check);
        if (rc != SQLITE_ROW)
            return fail(rc);
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        std::string verdict = text ? text : "";
        // A verdict without a line break is logged whole: the inner find gives npos, adding one
        // wraps it to 0, and the outer find gives npos again.
        if (verdict != "ok")
        {
            // The check lists every fault it finds; its heading and the first fault are enough for the log.
            error = verdict.substr(0, verdict.find('\n', verdict.find('\n') + 1));
            CloseDatabase();
            return OpenResult::Damaged;
        }
    }

    auto prepare = [&](const char* sql, Statement& out)
    {
        sqlite3_stmt* statement = nullptr;
        int rc = sqlite3_prepare_v3(raw, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
        out.reset(statement);
        return rc;
    };
    Statement select;
    // All statements are prepared now, so a table of the wrong shape is found while the file can
    // still be moved aside, not at the first save.
    for (auto [sql, target] : {std::pair{"SELECT key, value FROM prefs", &select},
                               std::pair{"INSERT INTO prefs (key, value) VALUES (?1, ?2) "
                                         "ON CONFLICT (key) DO UPDATE SET value = excluded.value",
                                         &_upsert},
                               std::pair{"DELETE FROM prefs WHERE key = ?1", &_delete},
                               std::pair{"DELETE FROM prefs", &_deleteAll}})
        if (int rc = prepare(sql, *target); rc != SQLITE_OK)
            return fail(rc);

    int rc;
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW)
    {
        auto keyText = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
        // The byte count is asked for after the text, when it is the length of that UTF-8 text.
        // Passing it keeps a key with a NUL inside whole.
        std::string key(keyText ? keyText : "", static_cast<size_t>(sqlite3_column_bytes(select.get(), 0)));
        // The value column is declared without a type, so SQLite keeps each value as it was bound,
        // and the stored type tells numbers from texts.
        switch (sqlite3_column_type(select.get(), 1))
        {
        case SQLITE_INTEGER:
            _values[key] = static_cast<std::int64_t>(sqlite3_column_int64(select.get(), 1));
            break;
        case SQLITE_TEXT:
        {
            auto text = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 1));
            const auto length = static_cast<size_t>(sqlite3_column_bytes(select.get(), 1));
            _values[key] = text ? std::string(text, length) : std::string();
            break;
        }
        default:
            Log::Warning("Preference \"{}\" in {} holds neither a number nor a text; ignored", key,
                         _file.string());
        }
    }
    // SQLITE_DONE is the normal end of the rows. Any other code means the table was read only in
    // part, so the opening fails.
    if (rc != SQLITE_DONE)
        return fail(rc);
    return OpenResult::Opened;
}

// The statements go first, since the connection cannot fully close while one of them remains.
void Prefs::CloseDatabase()
{
    _upsert.reset();
    _delete.reset();
    _deleteAll.reset();
    _db.reset();
}

void Prefs::MoveDamagedFileAside(const std::string& reason)
{
    std::error_code error;
    fs::path backup;
    // Takes the first free number, so earlier backups stay: with ".damaged-1" present,
    // ".damaged-2" is used.
    for (int n = 1;; ++n)
    {
        backup = _file;
        backup += ".damaged-" + std::to_string(n);
        if (!fs::exists(backup, error))
            break;
    }
    fs::rename(_file, backup, error);
    // The file is still in place in this case, and the second attempt in Open meets it again.
    if (error)
    {
        Log::Error("Preferences file {} is damaged ({}) and could not be moved aside: {}", _file.string(),
                   reason, error.message());
        return;
    }
    // The journal files belong to the damaged database; left behind they would be replayed into the new one.
    for (const char* suffix : {"-wal", "-shm", "-journal"})
    {
        fs::path side = _file;
        side += suffix;
        if (fs::exists(side, error))
        {
            // The suffix follows the backup's full name, as in ".damaged-1-wal", which is where
            // SQLite looks for the log of that backup.
            fs::path sideBackup = backup;
            sideBackup += suffix;
            fs::rename(side, sideBackup, error);
        }
    }
    Log::Error("Preferences file {} is damaged ({}); kept as {} and starting with empty preferences",
               _file.string(), reason, backup.string());
}

// Runs a bound statement once and makes it ready for the next use. Without the reset it could not
// be bound again, and clearing drops the old key and value. The result of the step is kept from
// before the reset and decides the outcome.
bool Prefs::Step(sqlite3_stmt* statement, std::string_view action, std::string_view key)
{
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (rc == SQLITE_DONE)
        return true;
    Log::Error("Could not {} preference \"{}\" in {}: {}", action, key, _file.string(), sqlite3_errstr(rc));
    return false;
}

// Runs on the writer thread. A failed write is logged by Step and the rest of the batch goes on.
void Prefs::Apply(const PendingWrite& write)
{
    const std::string& key = write.Key;
    switch (write.What)
    {
    case PendingWrite::Kind::Set:
        // Lengths are passed explicitly, so a NUL inside a key or text does not cut it short.
        sqlite3_bind_text(_upsert.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (const auto* number = std::get_if<std::int64_t>(&write.Stored))
            sqlite3_bind_int64(_upsert.get(), 2, *number);
        else
        {
            const auto& text = std::get<std::string>(write.Stored);
            sqlite3_bind_text(_upsert.get(), 2, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        }
        Step(_upsert.get(), "save", key);
        break;
    case PendingWrite::Kind::Delete:
        sqlite3_bind_text(_delete.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        Step(_delete.get(), "delete", key);
        break;
    case PendingWrite::Kind::DeleteAll:
        Step(_deleteAll.get(), "delete", "*");
        break;
    }
}

// The default also covers a key that holds a text or a number outside the range of int.
int Prefs::GetInt(std::string_view key, int defaultValue) const
{
    return FindInt(key).value_or(defaultValue);
}

std::optional<int> Prefs::FindInt(std::string_view key) const
{
    std::lock_guard lock(_mutex);
    auto it = _values.find(key);
    if (it == _values.end())
        return std::nullopt;
    const auto* number = std::get_if<std::int64_t>(&it->second);
    // Numbers are stored with 64 bits, and the file may hold one that an int cannot: 3000000000
    // gives none instead of a cut-off value.
    if (!number || *number < std::numeric_limits<int>::min() || *number > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*number);
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) const
{
    std::lock_guard lock(_mutex);
    auto it = _values.find(key);
    if (it == _values.end())
        return std::string(defaultValue);
    const auto* text = std::get_if<std::string>(&it->second);
    // A key that holds a number gives the default; it is not turned into text.
    return text ? *text : std::string(defaultValue);
}

void Prefs::SetInt(std::string_view key, int value)
{
    std::lock_guard lock(_mutex);
    Value stored = std::int64_t{value};
    // Queued while _mutex is held, so writes enter the queue in the order the map changes.
    // Otherwise two threads setting one key could leave one value in memory and the other in the
    // file.
    Queue({PendingWrite::Kind::Set, std::string(key), stored});
    _values.insert_or_assign(std::string(key), std::move(stored));
}

void Prefs::SetString(std::string_view key, std::string_view value)
{
    std::lock_guard lock(_mutex);
    Value stored = std::string(value);
    Queue({PendingWrite::Kind::Set, std::string(key), stored});
    _values.insert_or_assign(std::string(key), std::move(stored));
}

bool Prefs::HasKey(std::string_view key) const
{
    std::lock_guard lock(_mutex);
    return _values.find(key) != _values.end();
}

void Prefs::DeleteKey(std::string_view key)
{
    std::lock_guard lock(_mutex);
    auto it = _values.find(key);
    // A key that is not in the map queues no write.
    if (it == _values.end())
        return;
    _values.erase(it);
    Queue({PendingWrite::Kind::Delete, std::string(key), {}});
}

void Prefs::DeleteAll()
{
    std::lock_guard lock(_mutex);
    _values.clear();
    // Queued even when the map was already empty, so rows that were ignored while loading also
    // leave the file.
    Queue({PendingWrite::Kind::DeleteAll, {}, {}});
}

// Tells whether a database is open, not whether the latest changes have reached it; a failed save
// shows only in the log.
bool Prefs::IsPersistent() const
{
    std::lock_guard lock(_mutex);
    return _db != nullptr;
}

} // namespace Engine
