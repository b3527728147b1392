#pragma once

namespace Cindervault::GameLogic::Effects
{

// What a caller hands an effect besides its place; each kind reads the record it knows and ignores others.
class IEffectParameters
{
public:
    virtual ~IEffectParameters() = default;
};

} // namespace Cindervault::GameLogic::Effects
