#pragma once

#include "engine/audio/IAudioBackend.h"

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

typedef struct _Mix_Music Mix_Music;
struct Mix_Chunk;

namespace Engine
{

// Sound through SDL2_mixer. SDL_mixer has no pitch control, so pitch is accepted and not applied.
class MixerAudioBackend : public IAudioBackend
{
public:
    struct Token
    {
    };

    // The mixer when a sound device opens; otherwise the silent backend, with one log line saying why.
    // headless skips the device altogether.
    static std::unique_ptr<IAudioBackend> CreateOrNull(bool headless);

    explicit MixerAudioBackend(Token);
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    AudioClipId LoadMusic(const std::filesystem::path& file) override;
    AudioClipId LoadSound(const std::filesystem::path& file) override;

    void PlayMusic(AudioClipId clip, bool loop, float volume) override;
    void SetMusicVolume(float volume) override;
    void StopMusic() override;
    bool IsMusicPlaying() const override;
    double MusicPosition() const override;

    VoiceId PlaySound(AudioClipId clip, float volume, float pitch) override;
    bool IsSoundPlaying(VoiceId voice) const override;
    void StopSound(VoiceId voice) override;

    bool IsNull() const override { return false; }

private:
    struct MusicDeleter
    {
        void operator()(Mix_Music* music) const;
    };
    struct ChunkDeleter
    {
        void operator()(Mix_Chunk* chunk) const;
    };

    int ChannelOf(VoiceId voice) const;

    std::map<std::string, AudioClipId> _musicByPath;
    std::map<std::string, AudioClipId> _soundsByPath;
    std::unordered_map<AudioClipId, std::unique_ptr<Mix_Music, MusicDeleter>> _music;
    std::unordered_map<AudioClipId, std::unique_ptr<Mix_Chunk, ChunkDeleter>> _sounds;
    AudioClipId _nextClip = 1;
    AudioClipId _currentMusic = 0;
    std::vector<VoiceId> _channelVoices; // the voice each mixer channel last started
    std::unordered_map<VoiceId, int> _voiceChannels;
    VoiceId _nextVoice = 1;
};

} // namespace Engine
