#pragma once

#include "game/ui/CurvedTextOnACurve.h"

#include <limits>

namespace Cindervault::UI
{

// Characters along an exponential curve, each turned with the curve's slope.
class CurvedTextOnAExp : public CurvedTextOnACurve
{
public:
    explicit CurvedTextOnAExp(float expBase = 1.3f) : _expBase(expBase) {}

    void SetExpBase(float expBase) { _expBase = expBase; }

protected:
    bool ParametersHaveChanged() override;
    Placement ComputeTransformationMatrix(Engine::Vec2 mid, float t, const Engine::TextLayoutResult& layout,
                                          int characterIndex) override;

private:
    float _expBase;
    float _oldExpBase = std::numeric_limits<float>::max();
};

} // namespace Cindervault::UI
