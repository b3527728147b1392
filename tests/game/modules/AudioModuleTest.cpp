/*
 * Checks how AudioModule plays music and sounds through a backend that makes no noise but tracks
 * volume, position and playing clips. The library maps a type to its clips, the saved switches
 * decide what is audible, one music source carries the track and a pool supplies sources for
 * sounds. Tests advance the backend's clock by hand to move music along or let sounds finish. The
 * last test exercises the library alone.
 */
#include "game/foundation/modules/AudioModule.h"
#include "engine/audio/MusicSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SoundSourcePool.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/di/Container.h"
#include "game/foundation/modules/AudioLibrary.h"
#include "game/foundation/modules/IAudioSettings.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

using namespace Cindervault::Utils::Modules;

namespace
{

// Plain fields stand in for stored settings, so a test can change them before Initialize applies
// them.
class SavedSwitches final : public IAudioSettings
{
public:
    bool IsMusicOn() const override { return Music; }
    bool IsSoundOn() const override { return Sound; }
    bool Music = true;
    bool Sound = true;
};

class AudioModuleTest : public ::testing::Test
{
protected:
    AudioModuleTest()
    {
        // The files contain only a word of text; the null backend needs them to exist, not to hold
        // real audio.
        for (const char* name : {"ambient.ogg", "hit.wav", "hit2.wav", "other.wav"})
            std::ofstream(dir.Path() / name) << "clip";
        music = backend.LoadMusic(dir.Path() / "ambient.ogg");
        // A length of 60 keeps the seven-second advance well inside the track, so looping cannot
        // disturb the position.
        backend.SetClipLength(music, 60);
        hit = backend.LoadSound(dir.Path() / "hit.wav");
        hit2 = backend.LoadSound(dir.Path() / "hit2.wav");
        other = backend.LoadSound(dir.Path() / "other.wav");
        library.SetMusic(AudioTypeMusic::BackgroundAmbient, {music, 0.5f, 1});
        library.AddSound({AudioTypeSound::HitSword, {{hit, 0.8f, 1.1f}, {hit2, 0.8f, 0.9f}}});
        // A second item of the same type, which lookups ignore in favour of the first.
        library.AddSound({AudioTypeSound::HitSword, {{other, 1, 1}}});
        // Registered without variants, whereas ChestOpen is not registered at all; both must be
        // reported as missing.
        library.AddSound({AudioTypeSound::Heal, {}});
        container.BindInstance<IAudioSettings>(switches);
        module = container.Instantiate<AudioModule>(library, musicSource, pool);
    }

    TestSupport::TempDir dir;
    // The music source and the pool are built from this backend, so it has to come before them.
    Engine::NullAudioBackend backend;
    Engine::MusicSource musicSource{backend};
    Engine::SoundSourcePool pool{backend};
    AudioLibrary library;
    SavedSwitches switches;
    Engine::Container container;
    std::unique_ptr<AudioModule> module;
    Engine::AudioClipId music = 0, hit = 0, hit2 = 0, other = 0;
};

TEST_F(AudioModuleTest, SavedSwitchesApplyAndMutedMusicKeepsItsPlace)
{
    switches.Music = false;
    switches.Sound = false;
    module->Initialize();
    module->Play(AudioTypeMusic::BackgroundAmbient, true);
    EXPECT_TRUE(musicSource.IsPlaying()) << "muted music still runs";
    EXPECT_TRUE(backend.IsMusicLooping());
    // Muting sets the volume to zero and leaves the source running, which is how the position can
    // advance while nothing is heard.
    EXPECT_EQ(backend.MusicVolume(), 0);
    module->Play(AudioTypeSound::HitSword);
    EXPECT_EQ(pool.Size(), 0u) << "with sound off no source is taken";

    // Seven seconds pass while muted, so switching music on resumes at 7 with the library's volume
    // of 0.5, not at the start.
    backend.Advance(7);
    module->ToggleMusic(true);
    EXPECT_DOUBLE_EQ(musicSource.Position(), 7);
    EXPECT_FLOAT_EQ(backend.MusicVolume(), 0.5f);
    module->ToggleMusic(false);
    module->ToggleMusic(true);
    EXPECT_DOUBLE_EQ(musicSource.Position(), 7);
}

TEST_F(AudioModuleTest, EachSoundGetsASourceOfItsOwn)
{
    module->Initialize();
    module->Play(AudioTypeSound::HitSword);
    module->Play(AudioTypeSound::HitSword);
    EXPECT_EQ(pool.PlayingCount(), 2u);
    EXPECT_EQ(backend.PlayingSoundCount(), 2u);
    // Long enough for both sounds to end, so the third play takes one of the two existing sources
    // and the pool does not grow.
    backend.Advance(5);
    module->Play(AudioTypeSound::HitSword);
    EXPECT_EQ(pool.Size(), 2u) << "a silent source is reused";

    Engine::LogCapture log;
    // Of these four calls only the two missing sounds warn; the None values are ignored silently.
    // The single playing source is left from the play above.
    module->Play(AudioTypeSound::Heal);
    module->Play(AudioTypeSound::ChestOpen);
    module->Play(AudioTypeSound::None);
    module->Play(AudioTypeMusic::None, true);
    EXPECT_EQ(pool.PlayingCount(), 1u);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Cant get sound of type Heal"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Cant get sound of type ChestOpen"));
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 2u);
}

TEST(AudioLibrary, SoundVariantsComeFromTheFirstItemOfTheirType)
{
    AudioLibrary library;
    library.AddSound({AudioTypeSound::Card, {{1, 0.8f, 1}, {2, 0.8f, 1}, {3, 0.8f, 1}}});
    // Clip 9 sits in a later item of the same type and must never be drawn.
    library.AddSound({AudioTypeSound::Card, {{9, 0.8f, 1}}});
    library.AddSound({AudioTypeSound::Equip, {}});
    library.AddSound({AudioTypeSound::Equip, {{4, 0.8f, 1}}});
    // A fixed seed makes the draws repeatable, and 200 draws from three variants leave practically
    // no chance of missing one.
    Engine::Random::Seed(7);
    std::set<Engine::AudioClipId> seen;
    for (int i = 0; i < 200; ++i)
        seen.insert(library.GetSound(AudioTypeSound::Card)->Audio);
    EXPECT_EQ(seen, (std::set<Engine::AudioClipId>{1, 2, 3}));

    Engine::LogCapture log;
    // The second Equip item does have a clip, but the search stops at the first item and does not
    // fall back.
    EXPECT_FALSE(library.GetSound(AudioTypeSound::Equip)) << "a first item without variants is missing";
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Cant get sound of type Equip"));
    // No music has been set yet, so the result is empty; the same lookup succeeds after SetMusic
    // below.
    EXPECT_FALSE(library.GetMusic(AudioTypeMusic::BackgroundAmbient));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Cant get music of type BackgroundAmbient"));
    library.SetMusic(AudioTypeMusic::BackgroundAmbient, {5, 0.5f, 1});
    EXPECT_EQ(library.GetMusic(AudioTypeMusic::BackgroundAmbient)->Audio, 5u);
}

} // namespace
