#pragma once

#include "engine/input/Touch.h"
#include "engine/scene/Component.h"
#include "game/cheats/CheatData.h"
#include "game/cheats/CheatFactoryResourceLoad.h"
#include "game/cheats/CheatManagerData.h"
#include "game/cheats/CheatsCatalogue.h"
#include "game/cheats/ICheat.h"

#include <functional>
#include <memory>
#include <span>
#include <unordered_set>
#include <vector>

namespace Engine
{
class AssetCatalog;
class Container;
class EventSystem;
class GameObject;
} // namespace Engine

namespace Cindervault::Cheats
{

class CheatPopupBase;
class CheatWindow;

// The root of the developer's cheat menu. Until its window exists no input does anything; from then on
// exactly four fingers touching down in one frame show it, and F12 (the desktop, where the mouse is one
// finger) shows it and hides it again.
class CheatManager : public Engine::Component
{
public:
    // Whether these touches are the opening gesture: exactly four of them just began (held fingers and a
    // fifth one do not count).
    static bool IsOpeningGesture(std::span<const Engine::Touch> touches);

    // The creation flow: the window (hidden, whatever state its template was saved in) and the popups
    // under this object, then every listed command in list order, each through the container. A command
    // that cannot be made or cannot add its view ends the flow with an error naming it; the ones before it
    // stay. Returns how many commands were added.
    int Initialize(const Engine::AssetCatalog& catalog, Engine::Container& container,
                   const CheatManagerData& cheatManagerData, const CheatData& cheatData);
    // The same over another table of command classes (tests).
    int Initialize(const Engine::AssetCatalog& catalog, Engine::Container& container,
                   const CheatManagerData& cheatManagerData, const CheatData& cheatData,
                   std::span<const CheatsCatalogue::Row> commands);

    // One view of class T in the window, handed to the action once it knows its manager.
    template <typename T> T& AddCheat(const std::function<void(T&)>& action)
    {
        T& view = _factory.GetItem<T>(Content());
        view.Configurate(*this);
        action(view);
        _cheatItems.insert(&view);
        return view;
    }

    // The window is created hidden, whatever state its template was saved in.
    void AttachWindow(Engine::GameObject& window);
    CheatWindow* Window() const { return _cheatWindowView; }
    const std::vector<CheatPopupBase*>& Popups() const { return _popups; }
    std::size_t ItemCount() const { return _cheatItems.size(); }
    bool HasWindow() const { return _cheatWindow != nullptr; }
    bool IsShown() const;

    void Show();
    void Close();

    // Whether the opening gesture happened in the frame the event system processed last.
    bool DeviceInput() const;

    // Null: the current event system of the scene.
    void SetEventSystem(Engine::EventSystem* eventSystem) { _eventSystem = eventSystem; }

    void Update(float dt) override;

private:
    Engine::EventSystem* Events() const;
    Engine::GameObject& Content() const;

    std::unordered_set<CheatItemBase*> _cheatItems;
    std::vector<std::unique_ptr<ICheat>> _commands;
    CheatFactoryResourceLoad _factory;
    CheatManagerData _cheatManagerData;
    CheatData _cheatData;
    std::vector<CheatPopupBase*> _popups;
    CheatWindow* _cheatWindowView = nullptr;
    Engine::GameObject* _cheatWindow = nullptr;
    Engine::EventSystem* _eventSystem = nullptr;
};

} // namespace Cindervault::Cheats
