#pragma once

#include "engine/audio/IAudioBackend.h"

namespace Engine
{

// The one source that plays music. Muting only silences it: the music keeps running underneath, so
// unmuting resumes at the point it has reached by then.
class MusicSource
{
public:
    explicit MusicSource(IAudioBackend& backend) : _backend(backend) {}

    // Replaces what played; a clip of 0 plays nothing.
    void Play(AudioClipId clip, bool loop);
    void Stop();
    bool IsPlaying() const { return _backend.IsMusicPlaying(); }
    double Position() const { return _backend.MusicPosition(); }

    void SetVolume(float volume);
    float Volume() const { return _volume; }
    void SetMuted(bool muted);
    bool IsMuted() const { return _muted; }
    // Kept for callers that set it; music is never pitched.
    void SetPitch(float pitch) { _pitch = pitch; }
    float Pitch() const { return _pitch; }
    AudioClipId Clip() const { return _clip; }

private:
    float AudibleVolume() const { return _muted ? 0.0f : _volume; }

    IAudioBackend& _backend;
    AudioClipId _clip = 0;
    float _volume = 1;
    float _pitch = 1;
    bool _muted = false;
};

} // namespace Engine
