#include "engine/core/Log.h"
#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfWriter.h"
#include "game/player/save/SaveRecordCodec.h"

#include <cstdlib>

// Feeds arbitrary bytes through the generic reader and both record mappings. Whatever the reader accepts must
// also write back and read again: a graph it hands out is one the writer can lay out.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool quiet = []
    {
        Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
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
    if (auto profile = Cindervault::SaveLoadLogic::DeserializeProfile(bytes))
        if (!Cindervault::SaveLoadLogic::DeserializeProfile(Cindervault::SaveLoadLogic::Serialize(*profile)))
            std::abort();
    if (auto cards = Cindervault::SaveLoadLogic::DeserializePlayerCards(bytes))
        if (!Cindervault::SaveLoadLogic::DeserializePlayerCards(
                Cindervault::SaveLoadLogic::Serialize(*cards)))
            std::abort();
    return 0;
}
