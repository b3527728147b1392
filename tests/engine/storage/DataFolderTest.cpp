/*
 * Exercises file access confined to one root folder: replacing, reading, deleting and moving
 * files, refusing paths that lead out, and keeping old data whole when a write fails. The fixture
 * puts the root one level below a temporary directory, which leaves room for files outside the
 * root that must stay untouched. Many results are read back from disk directly, so DataFolder is
 * not its own only witness. Opening a folder also clears leftovers of dead writers, which the last
 * test checks by planting files and opening the root a second time.
 */
#include "engine/storage/DataFolder.h"
#include "engine/core/Log.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace Engine;
namespace fs = std::filesystem;

namespace
{

// Binary mode keeps the bytes as they are. A file that cannot be opened reads as an empty string.
std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Sorted because directory_iterator promises no order. It lists direct children only, so a
// temporary file left beside a target would show up here.
std::vector<std::string> Names(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class DataFolderTest : public testing::Test
{
protected:
    TestSupport::TempDir _dir;
    // The order of these members matters: the root is built from _dir, and _folder opens the root.
    fs::path _root = _dir.Path() / "data";
    DataFolder _folder{_root};
};

} // namespace

TEST_F(DataFolderTest, WritesReadsAndDeletesInsideTheFolder)
{
    EXPECT_TRUE(fs::is_directory(_root)) << "an explicit folder is created";
    EXPECT_TRUE(_folder.AtomicReplace("/PlayerData.save", "first"));
    // With or without the leading slash the path names the same file, so this write replaces the
    // first one.
    EXPECT_TRUE(_folder.AtomicReplace("PlayerData.save", "second"));
    EXPECT_EQ(ReadAll(_root / "PlayerData.save"), "second");
    EXPECT_TRUE(_folder.FileExists("/PlayerData.save"));
    EXPECT_EQ(_folder.ReadFile("//PlayerData.save"),
              (std::vector<std::uint8_t>{'s', 'e', 'c', 'o', 'n', 'd'}));

    // The parent folder is created on the way. The empty file reads back as an empty vector, which
    // differs from the nullopt a missing file gives.
    EXPECT_TRUE(_folder.AtomicReplace("/PlayerSnapshot/PlayerCards.save", std::string_view()));
    EXPECT_TRUE(_folder.FolderExists("/PlayerSnapshot"));
    EXPECT_EQ(_folder.ReadFile("/PlayerSnapshot/PlayerCards.save"), std::vector<std::uint8_t>{});
    EXPECT_FALSE(_folder.FileExists("/PlayerSnapshot")) << "a folder is not a file";
    EXPECT_FALSE(_folder.DeleteFile("/PlayerSnapshot"));

    EXPECT_TRUE(_folder.DeleteFile("/PlayerData.save"));
    EXPECT_FALSE(_folder.DeleteFile("/PlayerData.save"));
    EXPECT_EQ(_folder.ReadFile("/PlayerData.save"), std::nullopt);
    EXPECT_TRUE(_folder.DeleteFolder("/PlayerSnapshot"));
    EXPECT_FALSE(_folder.FolderExists("/PlayerSnapshot"));
    EXPECT_TRUE(Names(_root).empty()) << "no temporary files are left behind";
}

TEST_F(DataFolderTest, RefusesPathsThatLeaveTheFolder)
{
    std::ofstream(_dir.Path() / "outside.txt") << "keep me";
    fs::create_directory(_dir.Path() / "outside");
    LogCapture log;
    // "a/../../outside.txt" climbs out only after entering a folder. "a/.." stays inside but comes
    // down to the root itself, and it is refused as well.
    for (const char* path : {"../outside.txt", "/../outside.txt", "a/../../outside.txt", "a/..", ".."})
    {
        SCOPED_TRACE(path);
        EXPECT_EQ(_folder.FullPath(path), std::nullopt);
        EXPECT_FALSE(_folder.FileExists(path));
        EXPECT_EQ(_folder.ReadFile(path), std::nullopt);
        EXPECT_FALSE(_folder.AtomicReplace(path, "overwritten"));
        EXPECT_FALSE(_folder.DeleteFile(path));
        EXPECT_FALSE(_folder.DeleteFolder("../outside"));
    }
    EXPECT_FALSE(_folder.DeleteFolder("/")) << "the whole folder cannot be deleted through here";
    EXPECT_FALSE(_folder.AtomicReplace("", "x"));
    EXPECT_EQ(ReadAll(_dir.Path() / "outside.txt"), "keep me");
    EXPECT_TRUE(fs::is_directory(_dir.Path() / "outside"));
    EXPECT_TRUE(fs::is_directory(_root));
    EXPECT_GT(log.Count(LogLevel::Error), 0u);
}

TEST_F(DataFolderTest, FailedWriteLeavesTheOldFileWhole)
{
    const std::string old(3000, 'o');
    ASSERT_TRUE(_folder.AtomicReplace("/PlayerData.save", old));

    LogCapture log;
    {
        // The old content of 3000 bytes fits under the 16 KiB limit and the new 64 KiB does not,
        // so the replacement fails. The limit is confined to this block so that it does not affect
        // the checks after it.
        TestSupport::ScopedFileSizeLimit limit(16 * 1024);
        EXPECT_FALSE(_folder.AtomicReplace("/PlayerData.save", std::string(64 * 1024, 'n')));
    }
    EXPECT_TRUE(log.Contains(LogLevel::Error, "PlayerData.save"));
    EXPECT_EQ(ReadAll(_root / "PlayerData.save"), old);
    // A single name also shows that the temporary file of the failed write was removed.
    EXPECT_EQ(Names(_root), std::vector<std::string>{"PlayerData.save"});
}

TEST_F(DataFolderTest, FailedRenameLeavesTheTargetAndNoTemporaryFile)
{
    // A non-empty folder sits where the file should go, so the final rename cannot happen.
    ASSERT_TRUE(_folder.AtomicReplace("/PlayerCards.save/inner", "inner"));
    LogCapture log;
    EXPECT_FALSE(_folder.AtomicReplace("/PlayerCards.save", "new"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "rename"));
    EXPECT_EQ(ReadAll(_root / "PlayerCards.save" / "inner"), "inner");
    EXPECT_EQ(Names(_root), std::vector<std::string>{"PlayerCards.save"});
}

TEST_F(DataFolderTest, DeleteFolderDoesNotFollowALinkOut)
{
    fs::create_directory(_dir.Path() / "elsewhere");
    std::ofstream(_dir.Path() / "elsewhere" / "file") << "x";
    fs::create_directory_symlink(_dir.Path() / "elsewhere", _root / "link");
    // Deleting the contents through the link would reach files outside the root, so a linked
    // folder is refused, while DeleteFile removes just the link.
    EXPECT_FALSE(_folder.DeleteFolder("/link"));
    EXPECT_TRUE(_folder.DeleteFile("/link")) << "the link itself may go";
    EXPECT_TRUE(fs::exists(_dir.Path() / "elsewhere" / "file"));
}

TEST_F(DataFolderTest, DefaultRootIsThePlatformsPerUserFolder)
{
    const char* old = std::getenv("XDG_DATA_HOME");
    // Copied because the pointer from getenv may stop being valid once setenv changes the
    // variable.
    const std::string saved = old ? old : "";
    setenv("XDG_DATA_HOME", _dir.Str().c_str(), 1);
    const fs::path root = DataFolder::DefaultRoot("Maker", "Game");
    // A variable that was not set before is removed again, since an empty value is not the same as
    // none.
    old ? setenv("XDG_DATA_HOME", saved.c_str(), 1) : unsetenv("XDG_DATA_HOME");

    // Two paths are equivalent only if they exist, so this also shows that DefaultRoot created the
    // folder.
    EXPECT_TRUE(fs::equivalent(root, _dir.Path() / "Maker" / "Game")) << root;
}

TEST_F(DataFolderTest, MoveAsideKeepsWhatIsThereAndNeverReplacesAnEarlierCopy)
{
    ASSERT_TRUE(_folder.AtomicReplace("/PlayerData.save", "hero"));
    ASSERT_TRUE(_folder.AtomicReplace("/PlayerData.save.backup-1", "older hero"));
    // Number 1 is taken, so the copy gets 2. The returned path keeps the caller's leading slash;
    // the call further down passes none and gets none back.
    EXPECT_EQ(_folder.MoveAside("/PlayerData.save", "backup"), "/PlayerData.save.backup-2");
    EXPECT_FALSE(_folder.FileExists("/PlayerData.save"));
    EXPECT_EQ(ReadAll(_root / "PlayerData.save.backup-1"), "older hero");
    EXPECT_EQ(ReadAll(_root / "PlayerData.save.backup-2"), "hero");

    // A folder in a file's place would fail every write; moved aside, the file can be written again.
    fs::create_directories(_root / "PlayerCards.save" / "inside");
    EXPECT_EQ(_folder.MoveAside("PlayerCards.save", "backup"), "PlayerCards.save.backup-1");
    EXPECT_TRUE(fs::is_directory(_root / "PlayerCards.save.backup-1" / "inside"));
    EXPECT_TRUE(_folder.AtomicReplace("PlayerCards.save", "cards"));

    // Nothing to move and a path that leads out both give nullopt.
    EXPECT_EQ(_folder.MoveAside("/Missing.save", "backup"), std::nullopt);
    EXPECT_EQ(_folder.MoveAside("../outside", "backup"), std::nullopt);
}

// A write killed half-way leaves its temporary file; the next start removes those whose writer is gone.
TEST_F(DataFolderTest, OpeningRemovesTheTemporaryFilesOfWritesThatDied)
{
    // The child exits at once and is waited for, so its id no longer names a running process and
    // can stand for a writer that died.
    pid_t dead = fork();
    if (dead == 0)
        _exit(0);
    ASSERT_GT(dead, 0);
    waitpid(dead, nullptr, 0);
    const std::string gone = std::to_string(dead);
    const std::string alive = std::to_string(getpid());

    struct Case
    {
        std::string Path;
        bool Kept;
    };
    // A leftover is recognised by an ending of .tmp-, a process id, a dash and a number. Only the
    // first two entries have that form and name a dead process. "notes.tmp-draft-1" has no numeric
    // id and the last entry lacks the final number, so both are kept, as are the files of live
    // processes.
    const std::vector<Case> cases{
        {"PlayerData.save.tmp-" + gone + "-0", false},
        {"PlayerSnapshot/PlayerCards.save.tmp-" + gone + "-12", false},
        {"PlayerData.save.tmp-" + alive + "-7", true}, // a write of this process may be running
        {"PlayerData.save.tmp-1-3", true},             // a live process's
        {"PlayerData.save", true},
        {"PlayerData.save.damaged-1", true},
        {"notes.tmp-draft-1", true},
        {"PlayerData.save.tmp-" + gone, true},
    };
    for (const auto& testCase : cases)
    {
        fs::create_directories((_root / testCase.Path).parent_path());
        std::ofstream(_root / testCase.Path) << "x";
    }
    LogCapture log;
    // The fixture opened _folder before these files existed, so a second DataFolder is needed to
    // trigger the clean-up. It reaches subfolders too, as the PlayerSnapshot entry shows.
    DataFolder reopened{_root};
    for (const auto& testCase : cases)
        EXPECT_EQ(fs::exists(_root / testCase.Path), testCase.Kept) << testCase.Path;
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Removed 2 temporary files"));
}
