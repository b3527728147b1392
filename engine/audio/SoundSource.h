#pragma once

#include "engine/audio/IAudioBackend.h"

namespace Engine
{

// One sound effect at a time; busy from Play until its clip ends or it is stopped.
class SoundSource
{
public:
    explicit SoundSource(IAudioBackend& backend) : _backend(backend) {}

    // Replaces what this source played. A clip of 0 plays nothing.
    void Play(AudioClipId clip, float volume = 1, float pitch = 1);
    void Stop();
    bool IsPlaying() const { return _voice != 0 && _backend.IsSoundPlaying(_voice); }

    AudioClipId Clip() const { return _clip; }
    float Volume() const { return _volume; }
    float Pitch() const { return _pitch; }

private:
    IAudioBackend& _backend;
    VoiceId _voice = 0;
    AudioClipId _clip = 0;
    float _volume = 1;
    float _pitch = 1;
};

} // namespace Engine
