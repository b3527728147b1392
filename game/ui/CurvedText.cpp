/*
 * Bends a label by lifting and turning each character along a height curve. ForceUpdate derives
 * the curve's scale from the text length and asks the label for a new mesh; ModifyTextMesh then
 * reads that scale while it moves the characters. The scale is not recomputed in ModifyTextMesh,
 * so a change of text length needs ForceUpdate to take effect on the height.
 */
#include "game/ui/CurvedText.h"

#include "game/ui/TextBending.h"

#include <algorithm>
#include <cmath>

namespace Cindervault::UI
{

void CurvedText::Awake()
{
    _textComponent = GetComponent<Engine::Text>();
}

void CurvedText::OnEnable()
{
    ForceUpdate();
}

void CurvedText::ForceUpdate()
{
    if (!_textComponent)
        _textComponent = GetComponent<Engine::Text>();
    if (auto* text = _textComponent.Get())
    {
        CalculateParameters();
        text->ForceMeshUpdate();
    }
}

void CurvedText::CalculateParameters()
{
    Engine::Text* text = _textComponent.Get();
    const float length = static_cast<float>(text->GetText().size());
    const float coef = _settings.SymbolCountCoef != 0 ? _settings.SymbolCountCoef : 1;
    // With a coefficient of 10 and a limit of 1, 5 symbols give 0.5 and 12 give 1. A coefficient
    // of 0 is taken as 1 to avoid dividing by zero.
    _curveScale = std::min(length / coef, _settings.CurveMaxScale);
    // Starts from the holder's position and not the label's own, so repeated updates do not add
    // up.
    if (auto* holder = _positionHolder.Get())
        text->Transform().SetAnchoredPosition({0, holder->Transform().AnchoredPosition().Y + _curveScale});
}

void CurvedText::ModifyTextMesh(Engine::TextLayoutResult& layout)
{
    if (layout.Characters.empty())
        return;
    const float minX = layout.Bounds.X;
    const float maxX = layout.Bounds.X + layout.Bounds.W;
    const float width = maxX - minX;
    // The width is the divisor below; text without width is left unbent.
    if (width <= 0)
        return;
    for (auto& character : layout.Characters)
    {
        if (!character.IsVisible)
            continue;
        const Engine::Vec2 mid{(character.Vertices[0].X + character.Vertices[2].X) / 2, character.Baseline};
        const float x0 = (mid.X - minX) / width;
        // A second point just beside the first gives the slope of the curve at this character.
        const float x1 = x0 + 0.0001f;
        const float y0 = _settings.VertexCurve.Evaluate(x0) * _curveScale;
        const float y1 = _settings.VertexCurve.Evaluate(x1) * _curveScale;
        float tx = minX + width * x1 - mid.X;
        float ty = y1 - y0;
        const float len = std::sqrt(tx * tx + ty * ty);
        float angle = 0;
        if (len > 0.00001f)
        {
            tx /= len;
            ty /= len;
            // acos covers 0 to 180 degrees, so the sign of ty picks the half. At width 200, tx is
            // 0.02; a ty of 0.02 gives 45 degrees and -0.02 gives 315. A flat curve gives 360, the
            // same as no turn.
            const float degrees = std::acos(std::clamp(tx, -1.0f, 1.0f)) * TextBending::DegreesPerRadian;
            angle = ty > 0 ? degrees : 360 - degrees;
        }
        TextBending::PlaceCharacter(character, mid, {0, y0}, angle, mid);
    }
}

} // namespace Cindervault::UI
