/*
 * Holds at most one voice: Play stops the old one first, and a _voice of 0 means there is none.
 */
#include "engine/audio/SoundSource.h"

namespace Engine
{

void SoundSource::Play(AudioClipId clip, float volume, float pitch)
{
    Stop();
    _clip = clip;
    _volume = volume;
    _pitch = pitch;
    if (clip != 0)
        _voice = _backend.PlaySound(clip, volume, pitch);
}

void SoundSource::Stop()
{
    if (_voice != 0)
        _backend.StopSound(_voice);
    _voice = 0;
}

} // namespace Engine
