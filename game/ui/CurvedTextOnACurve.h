#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/ITextMeshModifier.h"
#include "engine/ui/Text.h"

namespace Cindervault::UI
{

// Places each character of a label on a curve of its kind, about the label's centre. The label is
// rebuilt only when it was just enabled, its text changed, or the kind's parameters changed.
class CurvedTextOnACurve : public Engine::Component, public Engine::ITextMeshModifier
{
public:
    void ModifyTextMesh(Engine::TextLayoutResult& layout) override;

protected:
    // Reports, and forgets, a change of the kind's parameters.
    virtual bool ParametersHaveChanged() = 0;
    // The placement of a character whose mid-baseline point is at `mid` (y up, about the label's centre),
    // at `t` across the text's width: the offset (y up) and the turn in degrees counter-clockwise.
    struct Placement
    {
        Engine::Vec2 Position;
        float Degrees = 0;
    };
    virtual Placement ComputeTransformationMatrix(Engine::Vec2 mid, float t,
                                                  const Engine::TextLayoutResult& layout,
                                                  int characterIndex) = 0;

    void Awake() override;
    void OnEnable() override { _forceUpdate = true; }
    void Update(float dt) override;

    static float FirstLineTop(const Engine::TextLayoutResult& layout);

private:
    Engine::Ref<Engine::Text> _textComponent;
    bool _forceUpdate = false;
};

} // namespace Cindervault::UI
