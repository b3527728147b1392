#pragma once

#include "engine/services/IUrlOpener.h"

namespace Engine
{

// The desktop's browser or mail program, through SDL.
class SdlUrlOpener final : public IUrlOpener
{
public:
    bool OpenUrl(const std::string& url) override;
};

} // namespace Engine
