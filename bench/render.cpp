/*
 * Times three engine paths apart from the game: drawing a list of quads offscreen, looking up
 * glyphs that were already asked for, and stepping particles with a copy out and back. Each
 * benchmark builds its fixtures before its timed loop, so only the repeated work is measured.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SdlRenderer.h"
#include "engine/text/FontSystem.h"

#include <benchmark/benchmark.h>

using namespace Engine;

namespace
{

void BM_OffscreenFrameOfQuads(benchmark::State& state)
{
    TextureRegistry textures;
    auto renderer = SdlRenderer::CreateOffscreen({540, 960}, textures);
    TextureId tex = textures.Register(64, 64, std::vector<uint8_t>(64 * 64 * 4, 180));
    DrawList list;
    for (int i = 0; i < state.range(0); ++i)
    {
        // The wraps keep each 60-unit quad inside the 540 by 960 target: x ends at 479 + 60 = 539
        // at most, y at 899 + 60 = 959.
        float x = static_cast<float>((i * 37) % 480), y = static_cast<float>((i * 53) % 900);
        const Vec2 corners[4] = {{x, y}, {x + 60, y}, {x + 60, y + 60}, {x, y + 60}};
        list.AddQuad(i % 2 ? tex : 0, corners, {0, 0}, {1, 1}, {1, 1, 1, 0.8f});
    }
    for (auto _ : state)
    {
        renderer->Render(list, Color::Black());
        renderer->Present();
    }
}
BENCHMARK(BM_OffscreenFrameOfQuads)->Arg(100)->Arg(500);

void BM_GlyphLookupCached(benchmark::State& state)
{
    TextureRegistry textures;
    FontSystem fonts({}, textures);
    const std::u32string_view text = U"Съешь же ещё этих мягких булок, Cindervault!";
    // One untimed pass asks for each glyph first, so the loop below measures repeat lookups.
    for (char32_t c : text)
        fonts.GetGlyph(c, 28, FontStyle::Regular);
    for (auto _ : state)
        for (char32_t c : text)
            benchmark::DoNotOptimize(fonts.GetGlyph(c, 28, FontStyle::Regular));
}
BENCHMARK(BM_GlyphLookupCached);

void BM_ParticleUpdateAndRewrite(benchmark::State& state)
{
    ParticleSettings settings;
    settings.EmissionRate = 0;
    settings.Looping = true;
    settings.StartLifetime = {1000, 1000};
    // With no steady emission, this burst supplies the particles, as many as the cap allows.
    settings.Bursts = {{0, static_cast<int>(state.range(0))}};
    settings.MaxParticles = static_cast<int>(state.range(0));
    settings.Seed = 1;
    ParticleSystem system(settings);
    system.Play();
    std::vector<Particle> buffer(settings.MaxParticles);
    for (auto _ : state)
    {
        system.Update(1.0f / 60);
        int count = system.GetParticles(buffer);
        for (int i = 0; i < count; ++i)
            buffer[i].Position.X += 1;
        system.SetParticles(buffer, count);
    }
}
BENCHMARK(BM_ParticleUpdateAndRewrite)->Arg(200)->Arg(1000);

} // namespace
