/*
 * Drives text bent along a curve whose shape a derived class supplies. Update asks for a new mesh
 * when forced or when the parameters changed, and ModifyTextMesh hands each visible character's
 * place to ComputeTransformationMatrix and applies the placement it returns.
 */
#include "game/ui/CurvedTextOnACurve.h"

#include "game/ui/TextBending.h"

namespace Cindervault::UI
{

void CurvedTextOnACurve::Awake()
{
    _textComponent = GetComponent<Engine::Text>();
}

void CurvedTextOnACurve::Update(float)
{
    // A changed text is bent by its own layout; only what the layout cannot see needs a rebuild here.
    const bool changed = ParametersHaveChanged();
    // The parameters are checked even when an update is forced, so the new values are recorded and
    // do not cause a second rebuild in the next frame.
    if (!_forceUpdate && !changed)
        return;
    _forceUpdate = false;
    if (auto* text = _textComponent.Get())
        text->ForceMeshUpdate();
}

float CurvedTextOnACurve::FirstLineTop(const Engine::TextLayoutResult& layout)
{
    return layout.Lines.empty() ? 0 : layout.Lines.front().Ascent;
}

void CurvedTextOnACurve::ModifyTextMesh(Engine::TextLayoutResult& layout)
{
    if (layout.Characters.empty())
        return;
    const float minX = layout.Bounds.X;
    const float width = layout.Bounds.W;
    const Engine::Vec2 size = Transform().Size();
    const Engine::Vec2 centre{size.X / 2, size.Y / 2};
    for (size_t i = 0; i < layout.Characters.size(); ++i)
    {
        auto& character = layout.Characters[i];
        if (!character.IsVisible)
            continue;
        const Engine::Vec2 mid{(character.Vertices[0].X + character.Vertices[2].X) / 2, character.Baseline};
        // Text without width puts its characters at the middle of the curve instead of dividing by
        // zero.
        const float t = width > 0 ? (mid.X - minX) / width : 0.5f;
        // Y is flipped from the layout's downward axis to an upward one: centre 50 and baseline 30
        // give 20 above the centre.
        const Engine::Vec2 fromCentre{mid.X - centre.X, centre.Y - mid.Y};
        const Placement placement = ComputeTransformationMatrix(fromCentre, t, layout, static_cast<int>(i));
        TextBending::PlaceCharacter(character, mid, placement.Position, placement.Degrees, centre);
    }
}

} // namespace Cindervault::UI
