/*
 * Plays music and sounds through SDL_mixer behind integer ids for clips and voices. CreateOrNull
 * opens the device before it constructs the backend and returns the null backend when that fails.
 * Loading caches clips by path, and playing looks them up by id. Each sound gets a new voice id
 * tied to a mixer channel by two tables that must change together, because channels are reused and
 * ids are not.
 */
#include "engine/audio/MixerAudioBackend.h"

#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

namespace Engine
{
namespace
{
int ToMixerVolume(float volume)
{
    // Adding 0.5 before the cast rounds to the nearest step: with a maximum of 128, 0.7 gives 89.6
    // + 0.5 = 90.1, so 90.
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}
constexpr int InitialChannels = 16;
} // namespace

std::unique_ptr<IAudioBackend> MixerAudioBackend::CreateOrNull(bool headless)
{
    if (headless)
    {
        Log::Info("Headless run: sound is off");
        return std::make_unique<NullAudioBackend>();
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
    {
        Log::Warning("No sound device ({}); sound is off", SDL_GetError());
        return std::make_unique<NullAudioBackend>();
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0)
    {
        Log::Warning("No sound device ({}); sound is off", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return std::make_unique<NullAudioBackend>();
    }
    return std::make_unique<MixerAudioBackend>(Token{});
}

MixerAudioBackend::MixerAudioBackend(Token)
{
    // Indexed by channel number; 0 marks a channel that has not carried a voice yet.
    _channelVoices.assign(Mix_AllocateChannels(InitialChannels), 0);
}

MixerAudioBackend::~MixerAudioBackend()
{
    // Playback stops first, then the clips are freed while the mixer is still open; freeing them
    // after Mix_CloseAudio would be too late.
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    _music.clear();
    _sounds.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudioBackend::MusicDeleter::operator()(Mix_Music* music) const
{
    Mix_FreeMusic(music);
}
void MixerAudioBackend::ChunkDeleter::operator()(Mix_Chunk* chunk) const
{
    Mix_FreeChunk(chunk);
}

AudioClipId MixerAudioBackend::LoadMusic(const std::filesystem::path& file)
{
    auto it = _musicByPath.find(file.string());
    if (it != _musicByPath.end())
        return it->second;
    Mix_Music* music = Mix_LoadMUS(file.string().c_str());
    if (!music)
    {
        // A failure is not cached, so the next call for this path tries the file again.
        Log::Error("Audio clip {} cannot be loaded: {}", file.string(), Mix_GetError());
        return 0;
    }
    AudioClipId id = _nextClip++;
    _music[id].reset(music);
    _musicByPath.emplace(file.string(), id);
    return id;
}

AudioClipId MixerAudioBackend::LoadSound(const std::filesystem::path& file)
{
    auto it = _soundsByPath.find(file.string());
    if (it != _soundsByPath.end())
        return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
    if (!chunk)
    {
        Log::Error("Audio clip {} cannot be loaded: {}", file.string(), Mix_GetError());
        return 0;
    }
    // Music and sounds draw from the same counter, so a sound's id is not found among the music,
    // and the reverse.
    AudioClipId id = _nextClip++;
    _sounds[id].reset(chunk);
    _soundsByPath.emplace(file.string(), id);
    return id;
}

void MixerAudioBackend::PlayMusic(AudioClipId clip, bool loop, float volume)
{
    auto it = _music.find(clip);
    // An unknown id leaves the current music and its volume as they are.
    if (it == _music.end())
        return;
    Mix_VolumeMusic(ToMixerVolume(volume));
    // SDL_mixer reads a loop count of 1 as "play once".
    if (Mix_PlayMusic(it->second.get(), loop ? -1 : 1) != 0)
    {
        Log::Error("Music cannot play: {}", Mix_GetError());
        return;
    }
    _currentMusic = clip;
}

void MixerAudioBackend::SetMusicVolume(float volume)
{
    Mix_VolumeMusic(ToMixerVolume(volume));
}

void MixerAudioBackend::StopMusic()
{
    Mix_HaltMusic();
    _currentMusic = 0;
}

bool MixerAudioBackend::IsMusicPlaying() const
{
    return Mix_PlayingMusic() != 0;
}

double MixerAudioBackend::MusicPosition() const
{
    auto it = _music.find(_currentMusic);
    if (it == _music.end())
        return 0;
    double position = Mix_GetMusicPosition(it->second.get());
    // SDL_mixer answers with a negative number when the format cannot tell its position.
    return position < 0 ? 0 : position;
}

VoiceId MixerAudioBackend::PlaySound(AudioClipId clip, float volume, float /*pitch*/)
{
    auto it = _sounds.find(clip);
    if (it == _sounds.end())
        return 0;
    // Channel -1 asks for any free one. Unlike for music, the last argument counts repeats, so 0
    // plays the sound once.
    int channel = Mix_PlayChannel(-1, it->second.get(), 0);
    if (channel < 0)
    {
        // Every channel busy: sounds overlap freely, so make room instead of dropping this one.
        _channelVoices.resize(Mix_AllocateChannels(static_cast<int>(_channelVoices.size()) * 2), 0);
        channel = Mix_PlayChannel(-1, it->second.get(), 0);
    }
    if (channel < 0)
    {
        Log::Error("Sound cannot play: {}", Mix_GetError());
        return 0;
    }
    // The volume belongs to the channel, not the clip, so it is set for every play, or the sound
    // would keep the level of the channel's previous one.
    Mix_Volume(channel, ToMixerVolume(volume));
    if (static_cast<size_t>(channel) >= _channelVoices.size())
        _channelVoices.resize(channel + 1, 0);
    // Forgets the voice that used this channel before. If voice 3 ended on channel 0 and voice 9
    // now takes it, a leftover entry would make 3 look alive and let StopSound(3) cut off 9.
    _voiceChannels.erase(_channelVoices[channel]);
    VoiceId voice = _nextVoice++;
    _channelVoices[channel] = voice;
    _voiceChannels[voice] = channel;
    return voice;
}

int MixerAudioBackend::ChannelOf(VoiceId voice) const
{
    auto it = _voiceChannels.find(voice);
    return it == _voiceChannels.end() ? -1 : it->second;
}

bool MixerAudioBackend::IsSoundPlaying(VoiceId voice) const
{
    int channel = ChannelOf(voice);
    // A finished voice keeps its entry until its channel is reused, so the mixer has to be asked
    // as well.
    return channel >= 0 && Mix_Playing(channel) != 0;
}

void MixerAudioBackend::StopSound(VoiceId voice)
{
    // The check below matters because Mix_HaltChannel(-1) would silence every channel.
    int channel = ChannelOf(voice);
    if (channel >= 0)
        Mix_HaltChannel(channel);
}

} // namespace Engine
