#pragma once

#include "engine/audio/IAudioBackend.h"

#include <map>
#include <string>
#include <unordered_map>

namespace Engine
{

// Silent backend for headless runs and tests: opens no device, but keeps the state a device would
// (what plays, at which volume and pitch, how far it got) and moves it on with Advance.
class NullAudioBackend : public IAudioBackend
{
public:
    // Length a clip is taken to have when none was set: nothing is decoded here.
    static constexpr double DefaultClipLength = 1.0;

    AudioClipId LoadMusic(const std::filesystem::path& file) override { return Load(file); }
    AudioClipId LoadSound(const std::filesystem::path& file) override { return Load(file); }

    void PlayMusic(AudioClipId clip, bool loop, float volume) override;
    void SetMusicVolume(float volume) override { _musicVolume = volume; }
    void StopMusic() override;
    bool IsMusicPlaying() const override { return _musicClip != 0; }
    double MusicPosition() const override { return _musicPosition; }

    VoiceId PlaySound(AudioClipId clip, float volume, float pitch) override;
    bool IsSoundPlaying(VoiceId voice) const override { return _voices.count(voice) != 0; }
    void StopSound(VoiceId voice) override { _voices.erase(voice); }

    bool IsNull() const override { return true; }

    // Moves every playing clip on by seconds (sounds at their pitch).
    void Advance(double seconds);
    void SetClipLength(AudioClipId clip, double seconds) { _lengths[clip] = seconds; }

    float MusicVolume() const { return _musicVolume; }
    bool IsMusicLooping() const { return _musicLoop; }
    AudioClipId MusicClip() const { return _musicClip; }
    float SoundVolume(VoiceId voice) const;
    float SoundPitch(VoiceId voice) const;
    size_t PlayingSoundCount() const { return _voices.size(); }

private:
    struct Voice
    {
        AudioClipId Clip = 0;
        float Volume = 1;
        float Pitch = 1;
        double Position = 0;
    };

    AudioClipId Load(const std::filesystem::path& file);
    double LengthOf(AudioClipId clip) const;

    std::map<std::string, AudioClipId> _clipsByPath;
    std::unordered_map<AudioClipId, double> _lengths;
    AudioClipId _nextClip = 1;
    AudioClipId _musicClip = 0;
    bool _musicLoop = false;
    float _musicVolume = 1;
    double _musicPosition = 0;
    std::unordered_map<VoiceId, Voice> _voices;
    VoiceId _nextVoice = 1;
};

} // namespace Engine
