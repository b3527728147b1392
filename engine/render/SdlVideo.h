#pragma once

namespace Engine
{

// SDL's video subsystem, started once per process. Without a display (no X11 or Wayland session, as on CI)
// it falls back to SDL's dummy driver so that windows and renderers still work, invisibly.
class SdlVideo
{
public:
    // headless forces the dummy driver even where a display exists. False (and an error log) when SDL
    // cannot start at all.
    static bool Init(bool headless);
    static bool IsHeadless();
    static bool HasDisplay();
};

} // namespace Engine
