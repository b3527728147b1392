#pragma once

#include "engine/render/DrawList.h"

#include <string>

namespace Engine
{

// A picture (or a region of one) inside a texture of the TextureRegistry. Border is the
// nine-slice margin in texture pixels (left, top, right, bottom); all zero means no slicing.
struct Sprite
{
    TextureId Texture = 0;
    RectF Region;     // in texture pixels
    Vec2 TextureSize; // the whole texture's size in pixels, for UVs
    float Border[4] = {0, 0, 0, 0};
    std::string Key; // catalog key it was loaded by, for logs and tests

    bool IsValid() const { return Texture != 0 && Region.W > 0 && Region.H > 0; }
    bool IsSliced() const { return Border[0] > 0 || Border[1] > 0 || Border[2] > 0 || Border[3] > 0; }
};

} // namespace Engine
