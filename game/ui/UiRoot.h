#pragma once

#include <string>

namespace Engine
{
class Canvas;
class Container;
class GameObject;
class Scene;
} // namespace Engine

namespace Cindervault::Storages
{
class LocalizationConfigStorage;
}

namespace Cindervault::UI
{

class OverlayManager;
class UIManager;

// The game's interface as the scene holds it, back to front: the table, the windows and panels with their
// input blocker, the overlay with the floating messages, and the tutorial's pointers, masks and blocker
// (the loading screen and the cheat menu go above them all).
struct UiRoot
{
    Engine::GameObject* Root = nullptr;
    Engine::Canvas* Canvas = nullptr;
    Engine::GameObject* TableLayer = nullptr;
    Engine::GameObject* WindowLayer = nullptr;
    Engine::GameObject* Blocker = nullptr;
    Engine::GameObject* OverlayLayer = nullptr;
    Engine::GameObject* TutorialLayer = nullptr;
    UIManager* Manager = nullptr;
    OverlayManager* Overlay = nullptr;
    Storages::LocalizationConfigStorage* Localization = nullptr;

    // Localises the key when the texts are loaded (the key itself shows otherwise) and shows it as a toast.
    void ShowFloatingMessage(const std::string& key) const;
};

// Builds the interface root from the scene data in assets/scene/ui.json and fills its dependencies from
// the container (signal bus, asset catalog, texts; each optional). It binds nothing: the composition root
// binds the manager and the overlay it returns.
UiRoot BuildUiRoot(Engine::Scene& scene, Engine::Container& container);

} // namespace Cindervault::UI
