#pragma once

#include <string>

namespace Engine
{

class Guid
{
public:
    // A random (version 4) identifier as 36 lower-case characters, "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx".
    // Drawn from its own system-seeded source: identifiers must differ between runs even under `--seed`,
    // and making one must not shift the game's random sequence.
    static std::string NewGuid();
};

} // namespace Engine
