/*
 * Checks the converter at two levels. The first two tests run the built tool as a separate process
 * and look at its exit status and captured output. The third calls the conversion functions
 * directly and checks that objects held in several places are still one object after a trip
 * through JSON text.
 */
#include "SaveJson.h"

#include "game/player/save/SaveRecordCodec.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <iterator>

using namespace Cindervault::SaveLoadLogic;
using namespace Cindervault::GlobalEnums;
namespace fs = std::filesystem;

namespace
{

struct ToolRun
{
    int Status = -1;
    std::string Out;
    std::string Err;
};

std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs the tool through the shell with both streams sent to files in dir, which the next run in
// the same folder overwrites.
ToolRun RunTool(const TestSupport::TempDir& dir, const std::string& arguments)
{
    auto out = dir.Path() / "out.txt";
    auto err = dir.Path() / "err.txt";
    std::string command =
        std::string(CV_SAVETOOL) + " " + arguments + " >" + out.string() + " 2>" + err.string();
    int status = std::system(command.c_str());
    // A death by signal becomes 128 plus its number, as shells report it: an abort, signal 6,
    // gives 134 and cannot pass for the expected 1.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), ReadAll(out), ReadAll(err)};
}

void Write(const fs::path& path, const std::vector<std::uint8_t>& bytes)
{
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // the tool starts.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

} // namespace

// Whatever the file holds, the tool ends with one line on stderr and status 1, never an abort.
TEST(SaveTool, EveryFailureIsOneLineAndStatusOne)
{
    TestSupport::TempDir dir;
    auto fixture = TestSupport::SourceDir() / "tests/fixtures/nrbf/profile.save";
    std::string whole = ReadAll(fixture);
    Write(dir.Path() / "empty.save", {});
    Write(dir.Path() / "half.save",
          std::vector<std::uint8_t>(whole.begin(), whole.begin() + whole.size() / 2));
    Write(dir.Path() / "garbage.save", std::vector<std::uint8_t>(300, 0xA5));
    fs::create_directory(dir.Path() / "folder.save");
    // This document parses but holds text where a number is read, while the next one ends too
    // early to parse, so they fail at different stages.
    std::ofstream(dir.Path() / "bad.json") << "{\"kind\": \"profile\", \"PlayerLevel\": \"seven\"}";
    std::ofstream(dir.Path() / "broken.json") << "{\"kind\": ";
    for (const std::string& arguments :
         {"to-json " + (dir.Path() / "missing.save").string(),
          "to-json " + (dir.Path() / "empty.save").string(), "to-json " + (dir.Path() / "half.save").string(),
          "to-json " + (dir.Path() / "garbage.save").string(),
          "to-json " + (dir.Path() / "folder.save").string(),
          "from-json " + (dir.Path() / "bad.json").string() + " " + (dir.Path() / "x.save").string() +
              " --kind profile",
          "from-json " + (dir.Path() / "broken.json").string() + " " + (dir.Path() / "x.save").string() +
              " --kind cards"})
    {
        ToolRun run = RunTool(dir, arguments);
        EXPECT_EQ(run.Status, 1) << arguments << "\n" << run.Err;
        EXPECT_EQ(std::count(run.Err.begin(), run.Err.end(), '\n'), 1) << arguments << "\n" << run.Err;
    }
}

// A flipped bit in the name is shown with U+FFFD, and the tool still prints the whole record.
TEST(SaveTool, PrintsAProfileWhoseNameIsNotUtf8)
{
    TestSupport::TempDir dir;
    auto profile = ProfileSaveData::CreateNew("en_US");
    // E3 opens a three-byte UTF-8 sequence and d cannot continue it. The literal is split because
    // the hex escape would otherwise take the d as another digit.
    profile.PlayerName = "@ab\xE3"
                         "d";
    Write(dir.Path() / "name.save", Serialize(profile));
    ToolRun run = RunTool(dir, "to-json " + (dir.Path() / "name.save").string());
    ASSERT_EQ(run.Status, 0) << run.Err;
    auto json = nlohmann::json::parse(run.Out);
    EXPECT_EQ(json.at("PlayerName"), "@ab\xEF\xBF\xBD"
                                     "d");
}

// Objects a file shares beyond the two sharings the format names come back shared, and each shows once.
TEST(SaveTool, KeepsEverySharedObjectThroughJson)
{
    auto cards = PlayerCardsSaveData::CreateNew(4, 4, 4);
    auto boots = std::make_shared<ArmorCardSaveData>(CardType::Armor, 330, CardBodyType::Boots);
    auto& containers = cards.inventorySaveData->ContainerSaveDatas;
    // The same boots go into two containers and the equipment, and the null must keep its position
    // in the list.
    containers[0]->Cards = {boots, nullptr};
    containers[1]->Cards = {boots};
    cards.EquipmentSaveData->ArmorSaveDatas = {boots};
    auto twoHanded = std::make_shared<WeaponCardSaveData>(DirectionType::Right, CardType::Weapon, 9,
                                                          CardHandType::TwoHanded);
    cards.EquipmentSaveData->RightHandWeapon = twoHanded;
    cards.EquipmentSaveData->LeftHandWeapon = twoHanded;

    auto json = SaveTool::ToJson(cards);
    // The first place lies in another record, container 0, so a member name would not do and the
    // full pointer is expected.
    EXPECT_EQ(json["inventorySaveData"]["ContainerSaveDatas"][1]["Cards"][0],
              (nlohmann::ordered_json{{"$ref", "/inventorySaveData/ContainerSaveDatas/0/Cards/0"}}));
    EXPECT_EQ(json["EquipmentSaveData"]["LeftHandWeapon"], "RightHandWeapon");
    // Going through text into plain nlohmann::json gives up the writer's key order, so this also
    // shows that reading does not depend on it.
    auto back = SaveTool::CardsFromJson(nlohmann::json::parse(json.dump()));
    const auto& backContainers = back.inventorySaveData->ContainerSaveDatas;
    ASSERT_EQ(backContainers[0]->Cards.size(), 2u);
    EXPECT_EQ(backContainers[0]->Cards[1], nullptr);
    // Shared pointers compare by address, so two copies with equal contents would fail here.
    EXPECT_EQ(backContainers[0]->Cards[0], backContainers[1]->Cards[0]);
    EXPECT_EQ(backContainers[0]->Cards[0], back.EquipmentSaveData->ArmorSaveDatas[0]);
    EXPECT_EQ(back.EquipmentSaveData->LeftHandWeapon, back.EquipmentSaveData->RightHandWeapon);
    // Equal bytes also cover the fields that are not compared one by one.
    EXPECT_EQ(Serialize(back), Serialize(cards));

    auto profile = ProfileSaveData::CreateNew("en_US");
    auto profileJson = SaveTool::ToJson(profile);
    EXPECT_EQ(profileJson["PerkSaveData"]["AllPerks"][1], "SecondPerk");
    EXPECT_EQ(Serialize(SaveTool::ProfileFromJson(nlohmann::json::parse(profileJson.dump()))),
              Serialize(profile));
}
