#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/ITextMeshModifier.h"
#include "engine/ui/Text.h"
#include "game/ui/AnimationCurve.h"

namespace Cindervault::UI
{

// Bends a label's characters along a height curve; a longer text gets a taller curve, up to a limit.
// Positive curve values lift characters up on screen.
class CurvedText : public Engine::Component, public Engine::ITextMeshModifier
{
public:
    struct Settings
    {
        AnimationCurve VertexCurve{{{0, 0}, {0.25f, 2}, {0.5f, 0}, {0.75f, 2}, {1, 0}}};
        float CurveMaxScale = 1;
        float SymbolCountCoef = 1;
    };

    // The position holder sets where the label sits; without one the label is not moved.
    CurvedText(Engine::GameObject* positionHolder, Settings settings)
        : _positionHolder(positionHolder), _settings(std::move(settings))
    {
    }

    // Finds the label again when it was missing, then recomputes and re-bends.
    void ForceUpdate();
    float CurveScale() const { return _curveScale; }

    void ModifyTextMesh(Engine::TextLayoutResult& layout) override;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void CalculateParameters();

    Engine::Ref<Engine::GameObject> _positionHolder;
    Settings _settings;
    float _curveScale = 1;
    Engine::Ref<Engine::Text> _textComponent;
};

} // namespace Cindervault::UI
