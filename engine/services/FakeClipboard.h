#pragma once

#include "engine/services/IClipboard.h"

#include <string>

namespace Engine
{

// Holds the last text written to it, as the device's clipboard would; Fails makes every write fail.
class FakeClipboard final : public IClipboard
{
public:
    bool SetText(const std::string& text) override;

    std::string Text;
    int Writes = 0;
    bool Fails = false;
};

} // namespace Engine
