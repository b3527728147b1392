/*
 * Keeps the chosen volume and the mute flag apart and sends the backend the result of both, so
 * unmuting brings back even a volume set while muted.
 */
#include "engine/audio/MusicSource.h"

namespace Engine
{

void MusicSource::Play(AudioClipId clip, bool loop)
{
    if (clip == 0)
        return;
    _clip = clip;
    _backend.PlayMusic(clip, loop, AudibleVolume());
}

void MusicSource::Stop()
{
    _backend.StopMusic();
    _clip = 0;
}

void MusicSource::SetVolume(float volume)
{
    _volume = volume;
    _backend.SetMusicVolume(AudibleVolume());
}

void MusicSource::SetMuted(bool muted)
{
    _muted = muted;
    _backend.SetMusicVolume(AudibleVolume());
}

} // namespace Engine
