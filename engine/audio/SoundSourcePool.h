#pragma once

#include "engine/audio/SoundSource.h"

#include <memory>
#include <vector>

namespace Engine
{

// Sound sources that are reused once silent. Every sound gets a source of its own, so sounds overlap
// freely and the pool grows with the busiest moment.
class SoundSourcePool
{
public:
    explicit SoundSourcePool(IAudioBackend& backend) : _backend(backend) {}

    // A source that is not playing, made when none is free. The reference stays valid for the pool's life;
    // play on it before asking again, or the same source comes back.
    SoundSource& GetNext();
    // Plays on the next free source; null (and no source taken) for a clip of 0.
    SoundSource* Play(AudioClipId clip, float volume = 1, float pitch = 1);
    void StopAll();

    size_t Size() const { return _sources.size(); }
    size_t PlayingCount() const;

private:
    IAudioBackend& _backend;
    std::vector<std::unique_ptr<SoundSource>> _sources;
};

} // namespace Engine
