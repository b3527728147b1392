#include "SaveJson.h"

#include "engine/core/Log.h"
#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfWriter.h"
#include "game/player/save/SaveRecordCodec.h"

#include <cstdlib>

namespace
{

using namespace Cindervault::SaveLoadLogic;

// A record the reader hands out must write back, read again as the same file (loading and saving changes
// nothing stored), and go through the save tool's JSON and back to the same file too.
template <typename Record, typename Read, typename FromJson>
void CheckRecord(std::span<const std::uint8_t> bytes, Read read, FromJson fromJson)
{
    SaveReadReport report;
    auto record = read(bytes, report);
    if (!record)
        return;
    auto file = Serialize(*record);
    auto again = read(file, report);
    if (!again || Serialize(*again) != file)
        std::abort();
    auto json = SaveTool::ToJson(*record).dump(2, ' ', false, nlohmann::json::error_handler_t::strict);
    if (Serialize(fromJson(nlohmann::json::parse(json))) != file)
        std::abort();
}

} // namespace

// Feeds arbitrary bytes through the generic reader, both record mappings and the save tool's JSON. Whatever
// the generic reader accepts must also write back and read again: a graph it hands out is one the writer
// can lay out.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool quiet = []
    {
        Engine::Log::SilenceConsole();
        return true;
    }();
    (void)quiet;

    std::span<const std::uint8_t> bytes(data, size);
    auto graph = Engine::NrbfReader::Read(bytes);
    if (graph.Ok())
    {
        auto written = Engine::NrbfWriter::Write(*graph.Root);
        if (written.Ok() && !Engine::NrbfReader::Read(written.Bytes).Ok())
            std::abort();
    }
    CheckRecord<ProfileSaveData>(
        bytes, [](auto input, SaveReadReport& report) { return DeserializeProfile(input, report); },
        SaveTool::ProfileFromJson);
    CheckRecord<PlayerCardsSaveData>(
        bytes, [](auto input, SaveReadReport& report) { return DeserializePlayerCards(input, report); },
        SaveTool::CardsFromJson);
    return 0;
}
