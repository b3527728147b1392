#pragma once

#include "engine/services/IUrlOpener.h"

#include <string>
#include <vector>

namespace Engine
{

// Records the addresses it is asked to open and opens none; Fails makes every request fail.
class FakeUrlOpener final : public IUrlOpener
{
public:
    bool OpenUrl(const std::string& url) override;

    std::vector<std::string> Opened;
    bool Fails = false;
};

} // namespace Engine
