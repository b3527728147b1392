#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"

#include <optional>

namespace Engine
{

// A sprite (or a plain colour when there is none) drawn into the rectangle.
class Image : public Graphic, public ILayoutElement
{
public:
    enum class ImageType : uint8_t
    {
        Simple,
        Sliced, // nine-slice by the sprite's border; corners keep their size
        Filled  // only FillAmount of the picture, by FillMethod
    };
    enum class FillMethod : uint8_t
    {
        Horizontal, // from the left (origin 0) or the right (origin 1)
        Vertical,   // from the top (origin 0) or the bottom (origin 1)
        Radial360   // clockwise (or not) from the top centre
    };

    const std::optional<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(const Sprite& sprite) { _sprite = sprite; }
    void ClearSprite() { _sprite.reset(); }

    ImageType Type() const { return _type; }
    void SetType(ImageType type) { _type = type; }
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = amount < 0 ? 0 : amount > 1 ? 1 : amount; }
    int FillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int origin) { _fillOrigin = origin; }
    bool FillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool value) { _fillClockwise = value; }
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool value) { _preserveAspect = value; }

    // Sizes the rectangle to the sprite's pixels.
    void SetNativeSize();

    float PreferredWidth() const override { return _sprite ? _sprite->Region.W : 0; }
    float PreferredHeight() const override { return _sprite ? _sprite->Region.H : 0; }

    void Draw(const UiDrawContext& context) override;

private:
    RectF DrawRect(const RectF& rect) const;
    void DrawSliced(const UiDrawContext& context, const RectF& rect, Color color) const;
    void DrawRadial(const UiDrawContext& context, const RectF& rect, Color color) const;
    Vec2 UvAt(const RectF& rect, Vec2 local) const;

    std::optional<Sprite> _sprite;
    ImageType _type = ImageType::Simple;
    FillMethod _fillMethod = FillMethod::Horizontal;
    float _fillAmount = 1;
    int _fillOrigin = 0;
    bool _fillClockwise = true;
    bool _preserveAspect = false;
};

} // namespace Engine
