#pragma once

#include <cstdint>
#include <filesystem>

namespace Engine
{

// Handle of a loaded clip; 0 is "no clip" (a missing or unreadable file) and plays nothing.
using AudioClipId = uint32_t;
// One playing sound; never reused, so asking about a finished sound is always safe.
using VoiceId = uint32_t;

// What the sources need from a sound device. Volumes are 0..1.
class IAudioBackend
{
public:
    virtual ~IAudioBackend() = default;

    // Music streams from its file; sounds are decoded whole. Both are cached by path.
    virtual AudioClipId LoadMusic(const std::filesystem::path& file) = 0;
    virtual AudioClipId LoadSound(const std::filesystem::path& file) = 0;

    // Replaces whatever music played.
    virtual void PlayMusic(AudioClipId clip, bool loop, float volume) = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual void StopMusic() = 0;
    virtual bool IsMusicPlaying() const = 0;
    // Seconds into the current music clip; 0 where the format cannot tell.
    virtual double MusicPosition() const = 0;

    // 0 when nothing could play. Pitch is honoured where the device can change it.
    virtual VoiceId PlaySound(AudioClipId clip, float volume, float pitch) = 0;
    virtual bool IsSoundPlaying(VoiceId voice) const = 0;
    virtual void StopSound(VoiceId voice) = 0;

    // True for the silent backend.
    virtual bool IsNull() const = 0;
};

} // namespace Engine
