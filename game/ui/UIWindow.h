#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "game/foundation/GlobalEnums.h"
#include "game/foundation/injection/ISceneInjectable.h"
#include "game/ui/IUIWindowArgs.h"
#include "game/ui/UIAnimation.h"

namespace Cindervault::UI
{

// Base of every window and popup. A window is shown by activating its object and playing its
// in-animation; input stays off until the animation has finished.
class UIWindow : public Engine::Component, public Installers::ISceneInjectable
{
public:
    GlobalEnums::UIOrderPriority OrderPriority = GlobalEnums::UIOrderPriority::Default;
    GlobalEnums::WindowType WindowType = GlobalEnums::WindowType::DiaryWindow;
    UIWindowArgsPtr Args;

    void Inject(Engine::Container&) override {}

    // A subclass reads its own record, fills its view and then awaits this base show. One that returns
    // without calling it leaves the window hidden.
    virtual Engine::Task<void> Show(UIWindowArgsPtr args);
    virtual Engine::Task<void> Hide();

    void SetAnimation(UIAnimation* animation) { _uiAnimation = animation; }
    UIAnimation* Animation() const { return _uiAnimation.Get(); }
    // The template's canvas group; one is added on first use when the template has none.
    Engine::CanvasGroup& CanvasGroup();
    void SetCanvasGroup(Engine::CanvasGroup* group) { _canvasGroup = group; }
    bool IsShown() const;

private:
    Engine::Ref<UIAnimation> _uiAnimation;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
};

} // namespace Cindervault::UI
