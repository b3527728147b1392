/*
 * Exercises music and pooled sound playback against two backends. Most tests use the null backend,
 * where time moves through Advance and clip lengths are set by hand, so positions and ends are
 * exact. The last two open SDL audio, once with a driver that cannot exist and once with the dummy
 * driver and a generated WAV file. In both backends a failed load gives clip id 0, which the
 * players accept and treat as nothing to play.
 */
#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/MusicSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SoundSourcePool.h"
#include "engine/core/Log.h"
#include "support/TestSupport.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>

using namespace Engine;

namespace
{

// The files hold the plain text "clip", which the null backend loads without decoding. Their
// lengths therefore have to be set explicitly before any test relies on a sound ending.
class AudioTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const char* name : {"ambient.ogg", "hit.wav", "coin.wav"})
            std::ofstream(dir.Path() / name) << "clip";
        music = backend.LoadMusic(dir.Path() / "ambient.ogg");
        hit = backend.LoadSound(dir.Path() / "hit.wav");
        coin = backend.LoadSound(dir.Path() / "coin.wav");
        backend.SetClipLength(music, 10);
        backend.SetClipLength(hit, 0.5);
        backend.SetClipLength(coin, 2);
    }

    // Declared before the backend, so the directory is destroyed after it.
    TestSupport::TempDir dir;
    NullAudioBackend backend;
    AudioClipId music = 0, hit = 0, coin = 0;
};

TEST_F(AudioTest, MutedMusicKeepsPlayingAndResumesWhereItGot)
{
    MusicSource source(backend);
    source.SetVolume(0.8f);
    source.Play(music, true);
    backend.Advance(3);

    source.SetMuted(true);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(backend.MusicVolume(), 0);
    // Time runs on while muted: 3 s before plus these 2 s give the position of 5 checked after
    // unmuting.
    backend.Advance(2);
    source.SetVolume(0.5f); // a volume change while muted stays silent
    EXPECT_EQ(backend.MusicVolume(), 0);

    source.SetMuted(false);
    EXPECT_DOUBLE_EQ(source.Position(), 5);
    EXPECT_FLOAT_EQ(backend.MusicVolume(), 0.5f);

    // From 5 s this reaches 12 s, which wraps in the 10 s clip to a position of 2.
    backend.Advance(7); // past the end of a looping clip
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_DOUBLE_EQ(source.Position(), 2);

    // Playing the clip that is already on starts it from zero. Without looping, 11 s then runs
    // past its end.
    source.Play(music, false);
    EXPECT_DOUBLE_EQ(source.Position(), 0);
    backend.Advance(11);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, PoolGivesEachSoundItsOwnSourceAndReusesSilentOnes)
{
    // Size counts the sources the pool has made, PlayingCount those still sounding. The gap
    // between them is what a later Play can reuse.
    SoundSourcePool pool(backend);
    SoundSource* first = pool.Play(hit, 0.8f, 1.2f);
    SoundSource* second = pool.Play(hit);
    SoundSource* third = pool.Play(coin);
    ASSERT_TRUE(first && second && third);
    EXPECT_NE(first, second);
    EXPECT_EQ(pool.Size(), 3u);
    EXPECT_EQ(pool.PlayingCount(), 3u);
    EXPECT_FLOAT_EQ(first->Pitch(), 1.2f);
    EXPECT_FLOAT_EQ(first->Volume(), 0.8f);

    backend.Advance(0.6); // both hits are over, the coin plays on
    EXPECT_EQ(pool.PlayingCount(), 1u);
    // Either silent source may be picked; the rule is that the pool does not grow while one is
    // free.
    SoundSource* reused = pool.Play(coin);
    EXPECT_TRUE(reused == first || reused == second);
    EXPECT_EQ(pool.Size(), 3u);

    // Clip id 0 yields a null pointer, so callers must check the result, and no source is added.
    EXPECT_EQ(pool.Play(0), nullptr);
    EXPECT_EQ(pool.Size(), 3u);

    pool.StopAll();
    EXPECT_EQ(backend.PlayingSoundCount(), 0u);
}

TEST_F(AudioTest, PitchSpeedsASoundUpInTheSilentBackend)
{
    SoundSourcePool pool(backend);
    // At pitch 2 the 2 s coin lasts 1 s, so at 1.5 s it is over while the normal one has half a
    // second left.
    SoundSource* fast = pool.Play(coin, 1, 2);
    SoundSource* normal = pool.Play(coin, 1, 1);
    backend.Advance(1.5);
    EXPECT_FALSE(fast->IsPlaying());
    EXPECT_TRUE(normal->IsPlaying());
}

TEST_F(AudioTest, MissingFileLogsAndPlaysNothing)
{
    LogCapture log;
    AudioClipId missing = backend.LoadSound(dir.Path() / "nope.ogg");
    EXPECT_EQ(missing, 0u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "nope.ogg"));

    MusicSource musicSource(backend);
    // Passes the id of a failed load straight on, as a caller without a check would.
    musicSource.Play(backend.LoadMusic(dir.Path() / "gone.ogg"), true);
    EXPECT_FALSE(musicSource.IsPlaying());
    SoundSource source(backend);
    source.Play(missing);
    EXPECT_FALSE(source.IsPlaying());
}

TEST(MixerAudioBackendTest, FallsBackToSilenceWithOneLineWhenNoDeviceOpens)
{
    // SDL hints apply to the whole process, so this driver name stays in force until another test
    // sets its own.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "no-such-driver");
    LogCapture log;
    auto backend = MixerAudioBackend::CreateOrNull(false);
    ASSERT_NE(backend, nullptr);
    // Failure shows through IsNull and not through a null pointer, so callers can use the backend
    // either way.
    EXPECT_TRUE(backend->IsNull());
    EXPECT_EQ(log.Entries().size(), 1u);
    EXPECT_TRUE(log.Contains("sound is off"));

    auto headless = MixerAudioBackend::CreateOrNull(true);
    EXPECT_TRUE(headless->IsNull());
}

// One second of silence, 8-bit mono, 8 kHz: enough for SDL_mixer to decode.
void WriteSilentWav(const std::filesystem::path& file)
{
    const uint32_t samples = 8000;
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    // The size counts what follows this field: 4 bytes for "WAVE", 24 for the format chunk, 8 for
    // the data header and then the samples. For 8000 one-byte samples that is 8036.
    u32(36 + samples);
    out << "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(8000);
    // Bytes per second equals the sample rate because a mono 8-bit sample takes one byte.
    u32(8000);
    u16(1);
    u16(8);
    out << "data";
    u32(samples);
    // 8-bit WAV samples are unsigned, so silence is the midpoint 128, not 0.
    for (uint32_t i = 0; i < samples; ++i)
        out.put(static_cast<char>(128));
}

TEST(MixerAudioBackendTest, PlaysOnTheDummyDeviceAndGrowsItsChannels)
{
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    auto backend = MixerAudioBackend::CreateOrNull(false);
    ASSERT_NE(backend, nullptr);
    // Without a dummy driver there is nothing to test here, so the test is skipped and not failed.
    if (backend->IsNull())
        GTEST_SKIP() << "SDL has no dummy audio driver here";

    TestSupport::TempDir dir;
    WriteSilentWav(dir.Path() / "blip.wav");
    LogCapture log;
    EXPECT_EQ(backend->LoadSound(dir.Path() / "missing.wav"), 0u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "missing.wav"));

    AudioClipId blip = backend->LoadSound(dir.Path() / "blip.wav");
    ASSERT_NE(blip, 0u);
    // Loading the same path again must return the same id, not register a second clip.
    EXPECT_EQ(backend->LoadSound(dir.Path() / "blip.wav"), blip);
    SoundSourcePool pool(*backend);
    // SDL_mixer starts with 8 channels by default, so 40 overlapping sounds force the backend to
    // allocate more. The clip lasts a second, so the early ones are still playing when the count
    // is taken.
    for (int i = 0; i < 40; ++i)
        ASSERT_NE(pool.Play(blip), nullptr);
    EXPECT_EQ(pool.Size(), 40u);
    EXPECT_EQ(pool.PlayingCount(), 40u);
    pool.StopAll();
    EXPECT_EQ(pool.PlayingCount(), 0u);

    MusicSource music(*backend);
    music.Play(backend->LoadMusic(dir.Path() / "blip.wav"), true);
    // Muting on a real mixer must also leave the music running; Stop is what ends it.
    music.SetMuted(true);
    EXPECT_TRUE(music.IsPlaying());
    music.Stop();
    EXPECT_FALSE(music.IsPlaying());
}

} // namespace
