#pragma once

namespace Cindervault::Utils::Modules
{

// The player's saved music and sound switches, as the audio module reads them (the player profile
// provides them).
class IAudioSettings
{
public:
    virtual ~IAudioSettings() = default;
    virtual bool IsMusicOn() const = 0;
    virtual bool IsSoundOn() const = 0;
};

} // namespace Cindervault::Utils::Modules
