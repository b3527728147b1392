/*
 * Tests a key-value store kept in one SQLite file. A set can be read back at once but reaches the
 * file later, so tests of persistence either destroy the Prefs or call Flush, then open another
 * one on the same file. Damaged files are moved aside and replaced by an empty store, while a path
 * that cannot be opened leaves the store working in memory. Tests that damage or lock the file do
 * so outside Prefs, with plain streams or an SQLite connection of their own.
 */
#include "engine/storage/Prefs.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

using namespace Engine;
namespace fs = std::filesystem;

namespace
{

std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Truncating first means the file holds exactly these bytes, with nothing left over from longer
// earlier content.
void WriteAll(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Returns void because the ASSERT macros need it. A failed ASSERT leaves only this function, and
// the calling test carries on.
void RunSql(const fs::path& file, const char* sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

class PrefsTest : public testing::Test
{
protected:
    TestSupport::TempDir _dir;
    DataFolder _folder{_dir.Path()};
    // The file that Prefs opens when given _folder, so a test can prepare or inspect it directly.
    fs::path _file = _dir.Path() / Prefs::FileName;
};

} // namespace

TEST_F(PrefsTest, ValuesSurviveAReopen)
{
    // Keys shaped like SQL must be stored as they are, not run.
    const std::string hostile = "Robert'); DROP TABLE prefs;--";
    {
        Prefs prefs(_folder);
        EXPECT_TRUE(prefs.IsPersistent());
        prefs.SetInt("Current Room Id", 17);
        // The second set replaces the first, so -4 is expected after the reopen.
        prefs.SetInt("Current Room Id", -4);
        prefs.SetString("Passed Rooms List", "3,-1,12");
        // The length of 9 keeps the zero byte and the four letters after it; built from the
        // literal alone, the string would stop at "zero".
        prefs.SetString(hostile, std::string("zero\0byte", 9));
        prefs.SetString("", "empty key");
        prefs.SetInt("First Open", 1);
        prefs.DeleteKey("First Open");
    }
    Prefs prefs(_folder);
    EXPECT_EQ(prefs.GetInt("Current Room Id", 99), -4);
    EXPECT_EQ(prefs.GetString("Passed Rooms List"), "3,-1,12");
    EXPECT_EQ(prefs.GetString(hostile), std::string("zero\0byte", 9));
    EXPECT_EQ(prefs.GetString(""), "empty key");
    EXPECT_FALSE(prefs.HasKey("First Open"));

    prefs.DeleteAll();
    // prefs is still open here, so the deletion has to be pushed to the file before the next
    // object reads it.
    prefs.Flush();
    Prefs afterDeleteAll(_folder.Root() / Prefs::FileName);
    EXPECT_FALSE(afterDeleteAll.HasKey("Current Room Id"));
}

TEST_F(PrefsTest, DefaultsForMissingKeysAndTheOtherType)
{
    Prefs prefs(_folder);
    prefs.SetInt("number", 5);
    prefs.SetString("text", "5");
    EXPECT_EQ(prefs.GetInt("missing", 42), 42);
    EXPECT_EQ(prefs.GetString("missing", "fallback"), "fallback");
    EXPECT_EQ(prefs.GetString("missing"), "");
    // Values are not converted between types: the text "5" does not answer as a number, nor the
    // number 5 as a text.
    EXPECT_EQ(prefs.GetInt("text", -1), -1);
    EXPECT_EQ(prefs.GetString("number", "none"), "none");
    EXPECT_TRUE(prefs.HasKey("number"));
    EXPECT_TRUE(prefs.HasKey("text"));

    prefs.SetString("number", "now text");
    EXPECT_EQ(prefs.GetInt("number", -1), -1) << "the last set decides the type";
}

TEST_F(PrefsTest, DamagedFileIsKeptAsideAndTheStoreStartsEmpty)
{
    struct Case
    {
        const char* Name;
        std::function<void(const fs::path&)> Damage;
    };
    // The first three cases break the bytes of the file. The last leaves a sound SQLite database
    // whose prefs table has the wrong columns, and that has to count as damage too.
    const Case cases[] = {
        {"not a database", [](const fs::path& f) { WriteAll(f, std::string(5000, 'x')); }},
        {"header only", [](const fs::path& f) { WriteAll(f, ReadAll(f).substr(0, 100)); }},
        {"overwritten pages",
         [](const fs::path& f)
         {
             auto bytes = ReadAll(f);
             // Ensures there is more than one 4096-byte stretch to overwrite. The first 4096
             // bytes, which include the SQLite header, stay intact, so the file still looks like a
             // database at its start.
             ASSERT_GT(bytes.size(), 8192u);
             for (size_t i = 4096; i < bytes.size(); ++i)
                 bytes[i] = static_cast<char>(i * 31);
             WriteAll(f, bytes);
         }},
        {"foreign table",
         [](const fs::path& f) { RunSql(f, "DROP TABLE prefs; CREATE TABLE prefs (a, b, c)"); }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Name);
        TestSupport::TempDir dir;
        const fs::path file = dir.Path() / Prefs::FileName;
        {
            Prefs prefs(file);
            // 400 values of 40 characters come to 16000 bytes before keys and overhead, enough for
            // the case above that needs more than 8192.
            for (int i = 0; i < 400; ++i)
                prefs.SetString("key " + std::to_string(i), std::string(40, 'v'));
        }
        c.Damage(file);
        // Read after the damage, so the backup is compared byte for byte with what Prefs found.
        const std::string damagedBytes = ReadAll(file);

        LogCapture log;
        {
            Prefs prefs(file);
            EXPECT_TRUE(prefs.IsPersistent());
            EXPECT_FALSE(prefs.HasKey("key 1"));
            EXPECT_TRUE(log.Contains(LogLevel::Error, "damaged"));
            prefs.SetInt("fresh", 1);
        }
        EXPECT_EQ(ReadAll(fs::path(file.string() + ".damaged-1")), damagedBytes)
            << "the damaged file is kept";
        // The block above has closed its Prefs, so this one reads the value from the replacement
        // file.
        EXPECT_EQ(Prefs(file).GetInt("fresh"), 1) << "the new file works";
    }
}

TEST_F(PrefsTest, SecondDamageDoesNotOverwriteTheFirstBackup)
{
    // Each round writes over the file in place and opens it again. In the second round the name
    // ending in damaged-1 is taken, so the new backup gets number 2.
    for (const char* garbage : {"first garbage ....", "second garbage ..."})
    {
        WriteAll(_file, std::string(garbage) + std::string(2000, '#'));
        LogCapture log;
        Prefs prefs(_folder);
    }
    EXPECT_EQ(ReadAll(_file.string() + ".damaged-1").substr(0, 13), "first garbage");
    EXPECT_EQ(ReadAll(_file.string() + ".damaged-2").substr(0, 14), "second garbage");
}

TEST_F(PrefsTest, UnusableFileFallsBackToMemoryAndLeavesItAlone)
{
    // A folder where the file should be: it cannot be opened, but nothing about it says "damaged".
    fs::create_directory(_file);
    LogCapture log;
    Prefs prefs(_folder);
    EXPECT_FALSE(prefs.IsPersistent());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "in memory"));
    // The store stays usable without its file, and the folder in its place is neither moved nor
    // renamed.
    prefs.SetInt("Current Dungeon Level", 3);
    EXPECT_EQ(prefs.GetInt("Current Dungeon Level"), 3);
    EXPECT_TRUE(fs::is_directory(_file));
    EXPECT_FALSE(fs::exists(_file.string() + ".damaged-1"));
}

TEST_F(PrefsTest, WritesFromSeveralThreadsAllLand)
{
    {
        // The threads are joined before prefs goes out of scope, so no set runs on a destroyed
        // object and all of them are in the file when it is reopened.
        Prefs prefs(_folder);
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t)
            threads.emplace_back(
                [&prefs, t]
                {
                    // The value t * 1000 + i differs for each thread and key: thread 2 stores 2007
                    // under key 7. A value that landed under the wrong key would show.
                    for (int i = 0; i < 50; ++i)
                        prefs.SetInt("thread " + std::to_string(t) + " key " + std::to_string(i),
                                     t * 1000 + i);
                });
        for (auto& thread : threads)
            thread.join();
    }
    Prefs reopened(_folder);
    for (int t = 0; t < 4; ++t)
        for (int i = 0; i < 50; ++i)
            ASSERT_EQ(reopened.GetInt("thread " + std::to_string(t) + " key " + std::to_string(i), -1),
                      t * 1000 + i);
}

TEST_F(PrefsTest, ASetDoesNotWaitForTheFile)
{
    Prefs prefs(_folder);
    prefs.SetInt("warm", 1);
    // Finishes the first write before the other connection takes the file, so only the set under
    // test meets the lock.
    prefs.Flush();

    // Another connection holds the file: a write that went through at once would wait for it and then fail.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(_file.c_str(), &other), SQLITE_OK);
    // An exclusive transaction keeps other connections from writing until the COMMIT below.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    LogCapture log;
    prefs.SetInt("Current Room Id", 7);
    EXPECT_EQ(prefs.GetInt("Current Room Id"), 7) << "reads see a set at once";
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    // Called only after the COMMIT, when the file is free again. The capture began before the set,
    // so a write that failed under the lock would show in the log.
    prefs.Flush();
    EXPECT_FALSE(log.Contains(LogLevel::Error, "Could not"));
    // A second object opened by path has no share in the memory of prefs, so the 7 must come from
    // the file.
    EXPECT_EQ(Prefs(_file).GetInt("Current Room Id", -1), 7) << "the set reached the file once it was free";
}
