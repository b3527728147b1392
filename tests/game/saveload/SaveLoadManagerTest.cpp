/*
 * Tests saving and loading by what ends up on disk: which requests are written, which state they
 * carry, and what happens to missing, damaged or wrong files. A typical test edits the live
 * record, makes a request, calls Settle and reads the file back through the manager. The quit
 * tests instead read the folder directly, because a load through the rig would tick frames and
 * could finish work that quitting should have done. Each test has its own temporary folder, so
 * files and damage counters start fresh.
 */
#include "SaveLoadFixture.h"
#include "support/TestSupport.h"

#include "engine/core/Log.h"
#include "game/player/save/SaveRecordCodec.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

using namespace SaveLoadTesting;
namespace fs = std::filesystem;

namespace
{

class SaveLoadManagerTest : public ::testing::Test
{
protected:
    // Runs before the members are destroyed, so writes still queued finish while the rig and the
    // folder exist.
    ~SaveLoadManagerTest() override { Rig.Settle(); }

    // The save names start with a slash, and joining a path with an absolute one would discard the
    // folder. Dropping the first character turns /PlayerData.save into a name inside Dir.
    fs::path File(std::string_view name) const { return Dir.Path() / std::string(name).substr(1); }
    fs::path ProfileFile() const { return File(SaveLoadManager::PlayerDataSaveName); }
    fs::path CardsFile() const { return File(SaveLoadManager::PlayerCardsSaveName); }

    // Goes through the manager, so reading a damaged file also has the effect of keeping a copy of
    // it.
    std::optional<ProfileSaveData> ReadProfile() { return Rig.Run(Rig.Manager->LoadPlayer()); }
    std::optional<PlayerCardsSaveData> ReadCards() { return Rig.Run(Rig.Manager->LoadPlayerCards()); }

    // Puts bytes in place at once, past the writers and their queue; binary mode keeps them
    // exactly as given.
    void WriteRaw(const fs::path& path, const std::vector<std::uint8_t>& bytes)
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    ProfileSaveData& Live() { return *Rig.Profile.Live; }

    // Must stay above Rig, which is built from its path and has to be destroyed before the folder
    // goes.
    TestSupport::TempDir Dir;
    SaveLoadRig Rig{Dir.Path()};
};

TEST_F(SaveLoadManagerTest, SwitchesDecideWhichRequestsReachTheFiles)
{
    struct Case
    {
        bool SaveEnabled;
        bool CheatSaveEnabled;
        bool Force;
        bool Written;
    };
    // All eight combinations. A request is written when the cheat switch is on and saving is
    // either enabled or forced; force overrides the first switch but not the cheat one.
    const Case cases[] = {
        {true, true, false, true},    {true, true, true, true},    {false, true, false, false},
        {false, true, true, true},    {true, false, false, false}, {true, false, true, false},
        {false, false, false, false}, {false, false, true, false},
    };
    int caseNumber = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "enabled " << c.SaveEnabled << ", cheat " << c.CheatSaveEnabled
                                        << ", forced " << c.Force);
        // Clears the last round's files, so their existence speaks for this round alone; removing
        // a file that is not there is no error.
        fs::remove(ProfileFile());
        fs::remove(CardsFile());
        // A different number each round, so contents left from an earlier one would be noticed.
        Live().ExpAmount = ++caseNumber;
        Rig.Cards.Live->DeckCardsId = {caseNumber};

        Rig.Manager->ChangeSaveEnabled(c.SaveEnabled);
        Rig.Manager->ChangeCheatSaveEnabled(c.CheatSaveEnabled);
        Rig.Manager->SavePlayer(c.Force);
        Rig.Manager->SavePlayerCards(c.Force);
        Rig.Settle();

        EXPECT_EQ(fs::exists(ProfileFile()), c.Written);
        EXPECT_EQ(fs::exists(CardsFile()), c.Written);
        if (c.Written)
        {
            EXPECT_EQ(ReadProfile().value().ExpAmount, caseNumber);
            EXPECT_EQ(ReadCards().value().DeckCardsId, std::vector<std::int32_t>{caseNumber});
        }
    }
}

TEST_F(SaveLoadManagerTest, ChangeMadeWhileSavingIsOffReachesTheFileWithTheNextRequest)
{
    // Puts a first record on disk, whose gold of 0 is what must still be there after the ignored
    // request.
    Rig.Manager->SavePlayer(false);
    Rig.Settle();
    Rig.Manager->ChangeSaveEnabled(false);
    Live().GoldAmount = "250";
    Rig.Manager->SavePlayer(false);
    Rig.Settle();
    EXPECT_EQ(ReadProfile().value().GoldAmount, "0");

    Rig.Manager->ChangeSaveEnabled(true);
    Live().CrystalsAmount = 3;
    Rig.Manager->SavePlayer(false);
    Rig.Settle();
    auto stored = ReadProfile().value();
    // A request writes the whole record, so the gold changed while saving was off arrives together
    // with the crystals. The ignored request itself is not replayed.
    EXPECT_EQ(stored.GoldAmount, "250");
    EXPECT_EQ(stored.CrystalsAmount, 3);
}

TEST_F(SaveLoadManagerTest, QuickRequestsCoalesceAndTheFileEndsWithTheLastOne)
{
    constexpr int requests = 40;
    for (int i = 1; i <= requests; ++i)
    {
        Live().ExpAmount = i;
        Rig.Manager->SavePlayer(false);
    }
    // Two writes finish here, request 1 and request 40; 2 to 39 were replaced while they waited.
    Rig.Settle();

    EXPECT_EQ(ReadProfile().value().ExpAmount, requests);
    const auto& writer = Rig.System->ProfileWriter();
    // The first request starts a write at once; with no frame in between, each later one replaces the
    // one waiting behind it.
    EXPECT_EQ(writer.WrittenCount(), 2u);
    EXPECT_EQ(writer.FailedCount(), 0u);
}

TEST_F(SaveLoadManagerTest, RequestSavesTheStateAtTheMomentItWasMade)
{
    Live().ExpAmount = 1;
    // A nested object is set as well, because a snapshot that copied only the top level would
    // share it and pick up the 9 below.
    Live().PerkSaveData->SecondPerk->UnlockLevel = 5;
    Rig.Manager->SavePlayer(false);
    // Changed in place after the request, with no new request: the file must not pick this up.
    Live().ExpAmount = 2;
    Live().PerkSaveData->SecondPerk->UnlockLevel = 9;
    Live().SettingsSaveData->Language = "de_DE";
    Rig.Settle();

    auto stored = ReadProfile().value();
    EXPECT_EQ(stored.ExpAmount, 1);
    EXPECT_EQ(stored.PerkSaveData->SecondPerk->UnlockLevel, 5);
    EXPECT_EQ(stored.SettingsSaveData->Language, "en_US");
}

TEST_F(SaveLoadManagerTest, FailedWriteIsLoggedAndTheNextRequestIsWritten)
{
    Engine::LogCapture log;
    // A folder where the file should be makes the replace fail for real.
    fs::create_directory(ProfileFile());
    Live().ExpAmount = 1;
    Rig.Manager->SavePlayer(false);
    Rig.Settle();
    // Settle returned, so a failed write also leaves the writer idle rather than stuck or retrying
    // without end.
    EXPECT_EQ(Rig.System->ProfileWriter().FailedCount(), 1u);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Could not save the profile"));

    // This also removes an empty folder, which clears the way for the next write.
    fs::remove(ProfileFile());
    Live().ExpAmount = 2;
    Rig.Manager->SavePlayer(false);
    Rig.Settle();
    EXPECT_EQ(ReadProfile().value().ExpAmount, 2);
    // Still 1 after two requests: the failed one is counted only as failed.
    EXPECT_EQ(Rig.System->ProfileWriter().WrittenCount(), 1u);
}

TEST_F(SaveLoadManagerTest, MissingFileLoadsAsNothingWithoutAnError)
{
    Engine::LogCapture log;
    EXPECT_FALSE(ReadProfile().has_value());
    EXPECT_FALSE(ReadCards().has_value());
    // A file that does not exist is the normal first start, so it must not be logged as damage
    // would be.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
    EXPECT_FALSE(Rig.Run(Rig.System->LoadData<ProfileSaveData>("")).has_value());
}

TEST_F(SaveLoadManagerTest, DamagedFileIsKeptAsACopyAndNeverOverwritten)
{
    Engine::LogCapture log;
    const std::vector<std::uint8_t> damage = {0x00, 0x01, 0x00, 0x00, 0xde, 0xad, 0xbe, 0xef};
    WriteRaw(ProfileFile(), damage);

    // The load itself makes the copy; nothing else in the test asks for one.
    EXPECT_FALSE(ReadProfile().has_value());
    EXPECT_GE(log.Count(Engine::LogLevel::Error), 1u);
    const fs::path firstCopy = Dir.Path() / "PlayerData.save.damaged-1";
    ASSERT_TRUE(fs::exists(firstCopy));
    // Read as raw bytes through the folder, since the copy has to match the damage exactly and
    // could not be loaded as a record.
    auto kept = Rig.Folder.ReadFile("/PlayerData.save.damaged-1");
    EXPECT_EQ(kept, damage);

    // Reading the same damage again keeps no second copy.
    EXPECT_FALSE(ReadProfile().has_value());
    EXPECT_FALSE(fs::exists(Dir.Path() / "PlayerData.save.damaged-2"));

    // The owner starts from a new record and saves it over the damaged file; the copy stays.
    Live().ExpAmount = 7;
    Rig.Manager->SavePlayer(false);
    Rig.Settle();
    EXPECT_EQ(ReadProfile().value().ExpAmount, 7);
    EXPECT_EQ(Rig.Folder.ReadFile("/PlayerData.save.damaged-1"), damage);

    // Other damage later goes beside the first copy.
    const std::vector<std::uint8_t> truncated = [&]
    {
        // Half of a real record: it begins correctly but ends early, and it differs from the first
        // damage, so it earns a copy numbered 2.
        auto bytes = Serialize(Live());
        bytes.resize(bytes.size() / 2);
        return bytes;
    }();
    WriteRaw(ProfileFile(), truncated);
    EXPECT_FALSE(ReadProfile().has_value());
    EXPECT_EQ(Rig.Folder.ReadFile("/PlayerData.save.damaged-2"), truncated);
    EXPECT_EQ(Rig.Folder.ReadFile("/PlayerData.save.damaged-1"), damage);
}

TEST_F(SaveLoadManagerTest, CardFileOfTheWrongKindLoadsAsNothing)
{
    Engine::LogCapture log;
    // A complete, readable profile put where the cards belong. The content is fine but the kind is
    // not, and it is handled like damage: nothing loaded, a copy kept, an error logged.
    WriteRaw(CardsFile(), Serialize(Live()));
    EXPECT_FALSE(ReadCards().has_value());
    EXPECT_TRUE(fs::exists(Dir.Path() / "PlayerCards.save.damaged-1"));
    EXPECT_GE(log.Count(Engine::LogLevel::Error), 1u);
}

TEST_F(SaveLoadManagerTest, FirstStartReadsBackTheRecordItJustWrote)
{
    auto profile = Rig.Run(Rig.Manager->SaveAndReloadPlayer());
    ASSERT_TRUE(profile.has_value());
    // The user id ties the record read from disk to the live one.
    EXPECT_EQ(profile->UserID, Live().UserID);
    EXPECT_TRUE(fs::exists(ProfileFile()));

    Rig.Cards.Live->DeckCardsId = {4, 4, 9};
    auto cards = Rig.Run(Rig.Manager->SaveAndReloadPlayerCards());
    ASSERT_TRUE(cards.has_value());
    EXPECT_EQ(cards->DeckCardsId, (std::vector<std::int32_t>{4, 4, 9}));
    // The rig created the cards with CreateNew(10, 4, 12), which gives three containers, the first
    // with room for 10.
    ASSERT_EQ(cards->inventorySaveData->ContainerSaveDatas.size(), 3u);
    EXPECT_EQ(cards->inventorySaveData->ContainerSaveDatas[0]->MaxCardsAmount, 10);
}

TEST_F(SaveLoadManagerTest, LoadRightAfterARequestWaitsForThatWrite)
{
    // A file left by an earlier first start that never finished; the new record must replace it.
    auto earlier = ProfileSaveData::CreateNew("en_US");
    WriteRaw(ProfileFile(), Serialize(earlier));
    // Repeated because a load overtaking its write would show only with some timings.
    for (int i = 0; i < 5; ++i)
    {
        // A new profile each round, so the id and the counter together reveal a record left from
        // an earlier round.
        Live() = ProfileSaveData::CreateNew("en_US");
        Live().ExpAmount = i;
        auto profile = Rig.Run(Rig.Manager->SaveAndReloadPlayer());
        ASSERT_TRUE(profile.has_value());
        EXPECT_EQ(profile->UserID, Live().UserID);
        EXPECT_EQ(profile->ExpAmount, i);
    }
}

TEST_F(SaveLoadManagerTest, QuitWritesBothFilesBeforeReturningWithoutAFrame)
{
    // Sets up three states: 1 has its write started, 2 waits behind it, and 3 exists only in the
    // live record with no request. The file must end with 3.
    Live().ExpAmount = 1;
    Rig.Manager->SavePlayer(false);
    Live().ExpAmount = 2;
    Rig.Manager->SavePlayer(false);
    Live().ExpAmount = 3;
    Rig.Cards.Live->DeckCardsId = {3};

    // No Settle follows: the call has to drain the queue and write the current state of both
    // records before it returns.
    Rig.Manager->SaveOnQuit();

    // Read from the folder directly, because ReadProfile would tick frames and hide a write that
    // was still pending.
    auto profile = DeserializeProfile(Rig.Folder.ReadFile("/PlayerData.save").value());
    auto cards = DeserializePlayerCards(Rig.Folder.ReadFile("/PlayerCards.save").value());
    ASSERT_TRUE(profile && cards);
    EXPECT_EQ(profile->ExpAmount, 3);
    EXPECT_EQ(cards->DeckCardsId, std::vector<std::int32_t>{3});
    EXPECT_TRUE(Rig.System->ProfileWriter().IsIdle());

    // The writers go on working once frames come again.
    Live().ExpAmount = 4;
    Rig.Manager->SavePlayer(false);
    Rig.Settle();
    EXPECT_EQ(ReadProfile().value().ExpAmount, 4);
}

TEST_F(SaveLoadManagerTest, QuitWhileSavingIsOffFinishesQueuedWritesOnly)
{
    // This request is made while saving is on, so it is already in the writer when the switch goes
    // off.
    Live().ExpAmount = 1;
    Rig.Manager->SavePlayer(false);
    Rig.Manager->ChangeSaveEnabled(false);
    Live().ExpAmount = 2;

    Rig.Manager->SaveOnQuit();

    auto profile = DeserializeProfile(Rig.Folder.ReadFile("/PlayerData.save").value());
    ASSERT_TRUE(profile);
    // Quitting finishes the queued 1 but takes no new snapshot, so the later 2 is not written.
    EXPECT_EQ(profile->ExpAmount, 1);
    // The cards had no request queued, so with saving off quitting creates no file for them.
    EXPECT_FALSE(fs::exists(CardsFile()));
}

} // namespace
