/*
 * Turns a music or sound type into a clip from the library and plays it, with the player's saved
 * switches applied at the start. Inject has to come before Initialize, which fetches the settings
 * through the container. The two switches work differently: music is muted at its source, while
 * the sound switch is tested as each effect starts, so effects already playing are left alone.
 */
#include "game/foundation/modules/AudioModule.h"

#include "engine/audio/MusicSource.h"
#include "engine/audio/SoundSourcePool.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "game/foundation/modules/AudioLibrary.h"
#include "game/foundation/modules/IAudioSettings.h"

namespace Cindervault::Utils::Modules
{

AudioModule::AudioModule(const AudioLibrary& audioLibrary, Engine::MusicSource& musicSource,
                         Engine::SoundSourcePool& audioSourcePool)
    : _audioLibrary(audioLibrary), _musicSource(musicSource), _audioSourcePool(audioSourcePool)
{
}

void AudioModule::Inject(Engine::Container& container)
{
    _container = &container;
}

IAudioSettings* AudioModule::PlayerSettings()
{
    // Resolved on first use: the profile is bound after this module may already have been made.
    if (!_playerSettings && _container)
        _playerSettings = &_container->Resolve<IAudioSettings>();
    return _playerSettings;
}

void AudioModule::Initialize()
{
    IAudioSettings* settings = PlayerSettings();
    // Resolve gives a reference, so this is null only when Inject has not supplied a container.
    if (!settings)
    {
        Engine::Log::Warning("Audio: the player's sound settings are not available; music and sound stay on");
        ToggleMusic(true);
        _isSoundOn = true;
        return;
    }
    ToggleMusic(settings->IsMusicOn());
    _isSoundOn = settings->IsSoundOn();
}

void AudioModule::ToggleMusic(bool isEnabled)
{
    _musicSource.SetMuted(!isEnabled);
}

void AudioModule::Play(AudioTypeMusic type, bool isLoop)
{
    if (type == AudioTypeMusic::None)
        return;
    auto item = _audioLibrary.GetMusic(type);
    if (!item)
        return;
    // The source is shared by all tracks, so both values are set before the new one starts; it
    // must not begin with the last track's.
    _musicSource.SetVolume(item->Volume);
    _musicSource.SetPitch(item->Pitch);
    _musicSource.Play(item->Audio, isLoop);
}

void AudioModule::Play(AudioTypeSound type, bool)
{
    if (type == AudioTypeSound::None || !_isSoundOn)
        return;
    auto item = _audioLibrary.GetSound(type);
    if (!item)
        return;
    _audioSourcePool.Play(item->Audio, item->Volume, item->Pitch);
}

} // namespace Cindervault::Utils::Modules
