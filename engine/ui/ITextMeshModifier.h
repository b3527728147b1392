#pragma once

#include "engine/text/TextLayout.h"

namespace Engine
{

// Implemented by effect components on a Text's object: called every time the text is laid out,
// before it is drawn, with the characters' quads to move or recolour.
class ITextMeshModifier
{
public:
    virtual ~ITextMeshModifier() = default;
    virtual void ModifyTextMesh(TextLayoutResult& layout) = 0;
};

} // namespace Engine
