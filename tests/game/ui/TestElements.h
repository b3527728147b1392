/*
 * Supplies windows and panels with adjustable behaviour, and registers templates for them in an
 * asset catalog under the keys for their type. RegisterWindow and RegisterPanel store a builder;
 * when it is called with a parent, it creates the object, adds the test component, copies the look
 * into it and attaches a fade if one is asked for. The components count their calls, which lets a
 * test see whether and how often they were used.
 */
#pragma once

#include "engine/assets/AssetCatalog.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/FadeAnimation.h"
#include "game/ui/UIPanel.h"
#include "game/ui/UIWindow.h"

#include <stdexcept>
#include <string>

namespace UiTests
{

namespace UI = Cindervault::UI;
using Cindervault::GlobalEnums::PanelType;
using Cindervault::GlobalEnums::UIOrderPriority;
using Cindervault::GlobalEnums::WindowType;

struct TestArgs : UI::IUIWindowArgs
{
    explicit TestArgs(std::string name) : Name(std::move(name)) {}
    std::string Name;
};

enum class ShowBehaviour
{
    Normal,
    Refuses, // returns without showing, as a window given the wrong record does
    Throws
};

class TestWindow : public UI::UIWindow
{
public:
    explicit TestWindow(ShowBehaviour behaviour) : _behaviour(behaviour) {}

    Engine::Task<void> Show(UI::UIWindowArgsPtr args) override
    {
        // Counted before the behaviour is looked at, so refused and failing attempts are included.
        ++Shows;
        if (_behaviour == ShowBehaviour::Refuses)
            co_return;
        if (_behaviour == ShowBehaviour::Throws)
            throw std::runtime_error("broken view");
        co_await UI::UIWindow::Show(std::move(args));
    }

    int Shows = 0;

private:
    ShowBehaviour _behaviour;
};

class TestPanel : public UI::UIPanel
{
public:
    Engine::Task<void> Initialize() override
    {
        ++Initializations;
        co_return;
    }
    int Initializations = 0;
};

// Adds nothing but a type of its own, for tests that need two panel classes told apart.
class OtherTestPanel : public TestPanel
{
};

struct ElementLook
{
    UIOrderPriority Priority = UIOrderPriority::Default;
    // Seconds of fade in and out; 0 for none.
    float Fade = 0;
    ShowBehaviour Behaviour = ShowBehaviour::Normal;
};

// Pass the window or the panel and null for the other. A fade of zero or less adds no component,
// which leaves the element without an animation; otherwise the one value is used for both
// directions.
inline void AddFade(Engine::GameObject& root, UI::UIWindow* window, UI::UIPanel* panel, float fade)
{
    if (fade <= 0)
        return;
    auto& group = root.AddComponent<Engine::CanvasGroup>();
    auto& animation = root.AddComponent<UI::FadeAnimation>(&group, fade, fade);
    if (window)
        window->SetAnimation(&animation);
    if (panel)
        panel->SetAnimation(&animation);
}

// Registration and lookup must agree on this text, so build keys through these helpers instead of
// writing them out.
inline std::string WindowKey(WindowType type)
{
    return "template_window_" + Cindervault::GlobalEnums::ToString(type);
}

inline std::string PanelKey(PanelType type)
{
    return "template_panel_" + Cindervault::GlobalEnums::ToString(type);
}

inline void RegisterWindow(Engine::AssetCatalog& catalog, WindowType type, ElementLook look = {})
{
    catalog.RegisterTemplate<Engine::GameObject&(Engine::GameObject&)>(
        WindowKey(type),
        [type, look](Engine::GameObject& parent) -> Engine::GameObject&
        {
            Engine::GameObject& root = parent.CreateChild(Cindervault::GlobalEnums::ToString(type));
            auto& window = root.AddComponent<TestWindow>(look.Behaviour);
            window.WindowType = type;
            window.OrderPriority = look.Priority;
            AddFade(root, &window, nullptr, look.Fade);
            return root;
        });
}

// PanelClass must derive from UIPanel, as the panel is handed to AddFade by that pointer; the
// default suits tests that need just one class.
template <typename PanelClass = TestPanel>
void RegisterPanel(Engine::AssetCatalog& catalog, PanelType type, ElementLook look = {})
{
    catalog.RegisterTemplate<Engine::GameObject&(Engine::GameObject&)>(
        PanelKey(type),
        [type, look](Engine::GameObject& parent) -> Engine::GameObject&
        {
            Engine::GameObject& root = parent.CreateChild(Cindervault::GlobalEnums::ToString(type));
            auto& panel = root.AddComponent<PanelClass>();
            panel.PanelType = type;
            panel.OrderPriority = look.Priority;
            AddFade(root, nullptr, &panel, look.Fade);
            return root;
        });
}

} // namespace UiTests
