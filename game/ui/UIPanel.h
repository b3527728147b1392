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

// Base of every HUD panel. The silent pair is what the manager uses to put a panel away around a
// window and bring it back; a panel overrides it only where putting away differs from closing.
class UIPanel : public Engine::Component, public Installers::ISceneInjectable
{
public:
    GlobalEnums::UIOrderPriority OrderPriority = GlobalEnums::UIOrderPriority::Default;
    GlobalEnums::PanelType PanelType = GlobalEnums::PanelType::BottomCardsPanel;
    UIWindowArgsPtr Args;

    void Inject(Engine::Container&) override {}

    virtual Engine::Task<void> Initialize();
    virtual Engine::Task<void> Show(UIWindowArgsPtr args);
    virtual Engine::Task<void> ShowSilent(UIWindowArgsPtr args);
    virtual Engine::Task<void> Hide();
    virtual Engine::Task<void> HideSilent();

    void SetAnimation(UIAnimation* animation) { _uiAnimation = animation; }
    UIAnimation* Animation() const { return _uiAnimation.Get(); }
    Engine::CanvasGroup& CanvasGroup();
    void SetCanvasGroup(Engine::CanvasGroup* group) { _canvasGroup = group; }
    bool IsShown() const;

protected:
    Engine::Task<void> ShowBase(UIWindowArgsPtr args);
    Engine::Task<void> HideBase();

private:
    Engine::Ref<UIAnimation> _uiAnimation;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
};

} // namespace Cindervault::UI
