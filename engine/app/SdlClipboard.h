#pragma once

#include "engine/services/IClipboard.h"

namespace Engine
{

// The desktop's clipboard, through SDL; it needs the video subsystem, so a headless run reports failure.
class SdlClipboard final : public IClipboard
{
public:
    bool SetText(const std::string& text) override;
};

} // namespace Engine
