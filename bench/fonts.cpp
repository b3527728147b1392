#include "engine/assets/AssetCatalog.h"
#include "engine/text/FontSystem.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

using namespace Engine;

namespace
{

FontFaceFiles GameFonts()
{
    AssetCatalog catalog;
    catalog.LoadFolder(std::filesystem::path(CV_SOURCE_DIR) / "assets");
    return FontFaceFiles::FromCatalog(catalog.FontPaths());
}

// Anchor and "before": a face file read a byte at a time through a stream iterator, as fonts once were.
// Argument 0 is the Latin face, 1 the CJK one.
void BM_FontFileReadByteByByte(benchmark::State& state)
{
    const FontFaceFiles files = GameFonts();
    const std::string& path = state.range(0) == 0 ? files.Regular : files.CjkRegular;
    for (auto _ : state)
    {
        std::ifstream in(path, std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        benchmark::DoNotOptimize(bytes.data());
        state.counters["mb"] = static_cast<double>(bytes.size()) / (1 << 20);
    }
}
BENCHMARK(BM_FontFileReadByteByByte)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// "After": the font system starting with the Latin face (argument 0), or then opening the CJK face the first
// time such text appears (1): one sized read of the file and the face opened from memory.
void BM_FontSystemFirstFace(benchmark::State& state)
{
    const FontFaceFiles files = GameFonts();
    for (auto _ : state)
    {
        TextureRegistry textures;
        FontSystem fonts(files, textures);
        if (state.range(0) == 1)
        {
            state.PauseTiming();
            fonts.GetGlyph(U'a', 16, FontStyle::Regular);
            state.ResumeTiming();
            fonts.GetGlyph(U'宝', 16, FontStyle::Regular);
        }
        benchmark::DoNotOptimize(fonts.IsFallbackLoaded());
    }
}
BENCHMARK(BM_FontSystemFirstFace)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
