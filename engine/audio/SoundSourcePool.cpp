/*
 * Hands out the first silent source and adds one only when all are busy; sources are never
 * removed, so the pool keeps its peak size.
 */
#include "engine/audio/SoundSourcePool.h"

namespace Engine
{

SoundSource& SoundSourcePool::GetNext()
{
    for (auto& source : _sources)
        if (!source->IsPlaying())
            return *source;
    // Growing the vector moves only the pointers, so references handed out earlier still hold.
    _sources.push_back(std::make_unique<SoundSource>(_backend));
    return *_sources.back();
}

SoundSource* SoundSourcePool::Play(AudioClipId clip, float volume, float pitch)
{
    if (clip == 0)
        return nullptr;
    SoundSource& source = GetNext();
    source.Play(clip, volume, pitch);
    return &source;
}

void SoundSourcePool::StopAll()
{
    for (auto& source : _sources)
        source->Stop();
}

size_t SoundSourcePool::PlayingCount() const
{
    size_t count = 0;
    for (const auto& source : _sources)
        count += source->IsPlaying() ? 1 : 0;
    return count;
}

} // namespace Engine
