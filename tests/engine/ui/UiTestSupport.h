#pragma once

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace TestSupport
{

// A scene with one root canvas whose window is exactly the reference size, so canvas units and
// screen pixels agree unless a test resizes the window.
struct UiScene
{
    Engine::Scene Scene;
    Engine::GameObject& Root = Scene.CreateObject("canvas");
    Engine::Canvas& Canvas = Root.AddComponent<Engine::Canvas>();

    // A child placed by its top-left corner and size, in the parent's units.
    static Engine::GameObject& Box(Engine::GameObject& parent, const char* name, Engine::RectF r)
    {
        Engine::GameObject& o = parent.CreateChild(name);
        auto& t = o.Transform();
        t.SetAnchors({0, 0}, {0, 0});
        t.SetPivot({0, 0});
        t.SetAnchoredPosition({r.X, r.Y});
        t.SetSizeDelta({r.W, r.H});
        return o;
    }
    static Engine::Image& ImageBox(Engine::GameObject& parent, const char* name, Engine::RectF r)
    {
        return Box(parent, name, r).AddComponent<Engine::Image>();
    }
};

} // namespace TestSupport
