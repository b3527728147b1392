#pragma once

#include "engine/render/DrawList.h"
#include "engine/scene/Component.h"
#include "engine/scene/Matrix2D.h"
#include "engine/ui/PointerEventData.h"

#include <vector>

namespace Engine
{

class Graphic;
class Scene;

enum class CanvasScaleMode : uint8_t
{
    // The whole reference area is shown, as large as fits, centred; bars fill the rest.
    Letterbox,
    // The reference width fills the window width; the canvas height follows the window's shape.
    MatchWidth,
    // The reference height fills the window height; the canvas width follows the window's shape.
    MatchHeight
};

// The root of a UI tree. A root canvas places its object so that the reference resolution
// (1080 x 1920, portrait) maps onto the window: local units are reference pixels, world units are
// window pixels (y down). A canvas on a nested object with OverrideSorting draws its subtree in
// its own sorting order instead of in hierarchy order (higher orders on top).
class Canvas : public Component
{
public:
    static constexpr Vec2 DefaultReferenceResolution{1080, 1920};

    Vec2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vec2 size);
    CanvasScaleMode ScaleMode() const { return _scaleMode; }
    void SetScaleMode(CanvasScaleMode mode);
    // The window's size in pixels; the frame loop passes it on start and on every resize.
    void SetScreenSize(Vec2 pixels);
    Vec2 ScreenSize() const { return _screenSize; }
    float ScaleFactor() const { return _scaleFactor; }
    // The canvas rectangle in reference pixels (1080 x 1920 when letterboxed).
    Vec2 CanvasSize() const;
    Vec2 ScreenToCanvas(Vec2 screen) const;
    Vec2 CanvasToScreen(Vec2 canvas) const;

    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool value) { _overrideSorting = value; }
    bool IsRootCanvas() const;

    // One graphic in draw order with everything inherited from above it.
    struct Entry
    {
        Graphic* Target = nullptr;
        Matrix2D World;
        RectF Rect;
        float Alpha = 1;
        bool Interactable = true;
        bool BlocksRaycasts = true;
        bool HasClip = false;
        RectF Clip;
    };
    // Every active, enabled graphic of this canvas, back to front.
    std::vector<Entry> CollectEntries() const;

    // Appends this canvas's drawing to the list, back to front.
    void BuildDrawList(DrawList& list) const;
    // Appends the graphics under a screen point, topmost first. Graphics that are not raycast
    // targets, lie under a group that does not block raycasts, or fall outside a mask are passed.
    void Raycast(Vec2 screenPoint, std::vector<RaycastResult>& results) const;
    // Runs layout groups and size fitters of the whole canvas.
    void UpdateLayout();

    // Root canvases of a scene, lowest sorting order first (hierarchy order among equals).
    static std::vector<Canvas*> RootCanvases(const Scene& scene);

protected:
    void Awake() override;

private:
    void PlaceRoot();

    Vec2 _referenceResolution = DefaultReferenceResolution;
    CanvasScaleMode _scaleMode = CanvasScaleMode::Letterbox;
    Vec2 _screenSize = DefaultReferenceResolution;
    float _scaleFactor = 1;
    int _sortingOrder = 0;
    bool _overrideSorting = false;
};

} // namespace Engine
