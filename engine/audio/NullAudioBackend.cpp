/*
 * Simulates playback without a device: loading only checks that the file exists and hands out an
 * id, playing records state, and Advance moves positions on and ends clips. Music and sounds share
 * one path table and one id sequence, so a file loaded both ways gets the same id. Without calls
 * to Advance, nothing started here ends by itself.
 */
#include "engine/audio/NullAudioBackend.h"

#include "engine/core/Log.h"

#include <cmath>

namespace Engine
{

AudioClipId NullAudioBackend::Load(const std::filesystem::path& file)
{
    auto it = _clipsByPath.find(file.string());
    if (it != _clipsByPath.end())
        return it->second;
    // With an error_code, a failed lookup counts as not found instead of throwing. Failures are
    // not stored, so a later call looks again.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
    {
        Log::Error("Audio clip {} not found", file.string());
        return 0;
    }
    AudioClipId id = _nextClip++;
    _clipsByPath.emplace(file.string(), id);
    return id;
}

double NullAudioBackend::LengthOf(AudioClipId clip) const
{
    auto it = _lengths.find(clip);
    return it == _lengths.end() ? DefaultClipLength : it->second;
}

void NullAudioBackend::PlayMusic(AudioClipId clip, bool loop, float volume)
{
    _musicClip = clip;
    _musicLoop = loop;
    _musicVolume = volume;
    _musicPosition = 0;
}

void NullAudioBackend::StopMusic()
{
    _musicClip = 0;
    _musicPosition = 0;
}

VoiceId NullAudioBackend::PlaySound(AudioClipId clip, float volume, float pitch)
{
    if (clip == 0)
        return 0;
    VoiceId id = _nextVoice++;
    _voices.emplace(id, Voice{clip, volume, pitch, 0});
    return id;
}

void NullAudioBackend::Advance(double seconds)
{
    if (_musicClip != 0)
    {
        double length = LengthOf(_musicClip);
        _musicPosition += seconds;
        if (_musicPosition >= length)
        {
            // Keeps the overshoot, so loops do not drift: position 2.3 in a clip of length 1.0
            // goes on from 0.3. With length 0 fmod would give NaN, so such a clip stops even when
            // looping.
            if (_musicLoop && length > 0)
                _musicPosition = std::fmod(_musicPosition, length);
            else
                StopMusic();
        }
    }
    for (auto it = _voices.begin(); it != _voices.end();)
    {
        it->second.Position += seconds * it->second.Pitch;
        // erase already returns the next voice, so the iterator is stepped only when this one
        // stays.
        if (it->second.Position >= LengthOf(it->second.Clip))
            it = _voices.erase(it);
        else
            ++it;
    }
}

float NullAudioBackend::SoundVolume(VoiceId voice) const
{
    auto it = _voices.find(voice);
    return it == _voices.end() ? 0 : it->second.Volume;
}

float NullAudioBackend::SoundPitch(VoiceId voice) const
{
    auto it = _voices.find(voice);
    return it == _voices.end() ? 0 : it->second.Pitch;
}

} // namespace Engine
