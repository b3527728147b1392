#pragma once

#include "game/foundation/ModuleEnums.h"

namespace Engine
{
class Container;
class MusicSource;
class SoundSourcePool;
} // namespace Engine

namespace Cindervault::Utils::Modules
{

class AudioLibrary;
class IAudioSettings;

// Plays the background music on the one music source and every sound effect on a pooled source of its
// own, honouring the player's music and sound switches.
class AudioModule
{
public:
    AudioModule(const AudioLibrary& audioLibrary, Engine::MusicSource& musicSource,
                Engine::SoundSourcePool& audioSourcePool);

    void Inject(Engine::Container& container);

    // Applies the player's saved switches.
    void Initialize();
    // Mutes or unmutes the music; it goes on playing underneath either way.
    void ToggleMusic(bool isEnabled);
    void ToggleSound(bool isEnabled) { _isSoundOn = isEnabled; }

    void Play(AudioTypeMusic type, bool isLoop);
    void Play(AudioTypeSound type, bool isLoop = false);

    bool IsSoundOn() const { return _isSoundOn; }

private:
    IAudioSettings* PlayerSettings();

    const AudioLibrary& _audioLibrary;
    Engine::MusicSource& _musicSource;
    Engine::SoundSourcePool& _audioSourcePool;
    Engine::Container* _container = nullptr;
    IAudioSettings* _playerSettings = nullptr;
    bool _isSoundOn = false;
};

} // namespace Cindervault::Utils::Modules
