#pragma once

#include "engine/async/Awaiters.h"
#include "engine/async/Scheduler.h"
#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/foundation/GlobalEnums.h"
#include "game/foundation/injection/ISceneInjectable.h"
#include "game/foundation/pools/PoolInstantiateCommand.h"
#include "game/ui/IUIWindowArgs.h"
#include "game/ui/UIFilter.h"
#include "game/ui/UIPanel.h"
#include "game/ui/UIWindow.h"
#include "game/ui/UiSceneSettings.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine
{
class AssetCatalog;
class Container;
class SignalBus;
} // namespace Engine

namespace Cindervault::Utils::GameUpdate
{
class ILoadingScreenController;
}

namespace Cindervault::UI
{

// The one owner of the game's windows and HUD panels. Each is created from its template on first use
// (or at start-up from the preload lists), kept for the whole run, and only activated and deactivated
// afterwards. Windows and panels are children of this component's object, ordered by priority; the input
// blocker is their sibling.
class UIManager : public Engine::Component, public Installers::ISceneInjectable
{
public:
    struct PrioritizedUiItem
    {
        int SiblingIndex = 0;
        Engine::Ref<Engine::GameObject> ElementTransform;
    };

    struct ConditionalWindowItem
    {
        ConditionalWindowItem(std::function<bool()> condition, GlobalEnums::WindowType windowType,
                              UIWindowArgsPtr windowArgs)
            : Condition(std::move(condition)), WindowType(windowType), WindowArgs(std::move(windowArgs))
        {
        }
        std::function<bool()> Condition;
        GlobalEnums::WindowType WindowType;
        UIWindowArgsPtr WindowArgs;
    };

    struct ReopenPanelsItem
    {
        GlobalEnums::WindowType WindowType;
        std::vector<Engine::Ref<UIPanel>> Panels;
    };

    // Hands back the template behind a key, possibly after a wait; throws when there is none.
    using TemplateLoader = std::function<Engine::Task<Utils::ObjectTemplate>(const std::string& key)>;

    UIManager();

    void Inject(Engine::Container& container) override;
    void Configure(const UiSceneSettings& settings);
    void SetBlocker(Engine::GameObject* blocker);
    Engine::GameObject* Blocker() const { return _blocker.Get(); }
    // By default templates come from the asset catalog at once.
    void SetTemplateLoader(TemplateLoader loader) { _templateLoader = std::move(loader); }

    Engine::Task<void> Initialize();

    // The scene's loading screen, for the code that shows its notices from below the dungeon.
    Utils::GameUpdate::ILoadingScreenController* LoadingScreenController() const
    {
        return _loadingScreenController;
    }
    void SetLoadingScreenController(Utils::GameUpdate::ILoadingScreenController* controller)
    {
        _loadingScreenController = controller;
    }

    Engine::Task<void> ShowWindow(GlobalEnums::WindowType windowType, UIWindowArgsPtr args = nullptr,
                                  bool ignoreActive = false, bool ignoreBlocker = false);
    void ShowWindowWithCondition(std::function<bool()> condition, GlobalEnums::WindowType windowType,
                                 UIWindowArgsPtr args = nullptr);
    Engine::Task<void> ShowWindowWithPanelsHide(GlobalEnums::WindowType windowType,
                                                UIWindowArgsPtr args = nullptr, bool ignoreActive = false,
                                                bool ignoreBlocker = false);
    Engine::Task<void> ShowPanel(GlobalEnums::PanelType panelType, UIWindowArgsPtr args = nullptr,
                                 bool ignoreBlocker = false, bool isSilent = false);
    Engine::Task<void> ShowPanelInStack(GlobalEnums::PanelType panelType,
                                        std::vector<GlobalEnums::PanelType> panelsToHide,
                                        UIWindowArgsPtr args = nullptr, bool ignoreBlocker = false);
    Engine::Task<void> HideWindow(GlobalEnums::WindowType windowType);
    Engine::Task<void> HideActiveWindow();
    Engine::Task<void> HideAllWindows();
    Engine::Task<void> HidePanel(GlobalEnums::PanelType panelType, bool isSilent = false);
    Engine::Task<void> HideAllPanels();

    template <typename T> T* GetWindow() const
    {
        for (const auto& window : _windowsPool)
            if (auto* found = dynamic_cast<T*>(window.Get()))
                return found;
        return nullptr;
    }
    template <typename T> T* GetPanel() const
    {
        for (const auto& panel : _panelsPool)
            if (auto* found = dynamic_cast<T*>(panel.Get()))
                return found;
        return nullptr;
    }

    // The panel shown at once when it exists; otherwise its creation starts and the answer is null until
    // the template has loaded (use one of the two forms below to wait for it).
    template <typename T> T* GetOrCreatePanel(GlobalEnums::PanelType panelType)
    {
        if (T* panel = GetPanel<T>())
        {
            ShowExistingPanel(*panel);
            return panel;
        }
        Engine::Forget(ShowPanel(panelType, nullptr, false, false));
        return GetPanel<T>();
    }
    // Completes once the panel exists; null only when it could not be created.
    template <typename T> Engine::Task<T*> GetOrCreatePanelAsync(GlobalEnums::PanelType panelType)
    {
        if (T* panel = GetOrCreatePanel<T>(panelType))
            co_return panel;
        std::function<bool()> stillLoading = [this, panelType]
        { return !GetPanel<T>() && IsPanelLoading(panelType); };
        co_await Engine::WaitWhile(stillLoading);
        co_return GetPanel<T>();
    }
    // For callers that cannot wait: the request is kept and runs once the panel exists (at once when it
    // does).
    template <typename T>
    void GetOrCreatePanel(GlobalEnums::PanelType panelType, std::function<void(T&)> onReady)
    {
        if (T* panel = GetOrCreatePanel<T>(panelType))
        {
            if (onReady)
                onReady(*panel);
            return;
        }
        Engine::Forget(RunWhenPanelExists<T>(panelType, std::move(onReady)));
    }

    // An active window is set. A window that closed itself without the manager no longer counts.
    bool IsUiWindowShowed() { return ActiveWindow() != nullptr; }
    bool IsAnyWindowActive() const;
    bool IsPanelActive(GlobalEnums::PanelType panelType) const;
    void ChangeBlockerState(bool isShow);

    UIWindow* ActiveWindow();
    void SetActiveWindow(UIWindow* window) { _activeWindow = window; }
    UIPanel* ActivePanel() const { return _activePanel.Get(); }
    void SetActivePanel(UIPanel* panel) { _activePanel = panel; }
    UIFilter& GetUIFilter() { return *_uiFilter; }
    void SetUIFilter(std::shared_ptr<UIFilter> filter);

    // Test and tool access to the bookkeeping.
    const std::vector<Engine::Ref<UIWindow>>& WindowsPool() const { return _windowsPool; }
    const std::vector<Engine::Ref<UIPanel>>& PanelsPool() const { return _panelsPool; }
    size_t ShowsInProgress() const { return _uiShowQueue.size(); }
    size_t PanelsStackDepth() const { return _panelsStack.size(); }
    size_t SavedPanelsCount() const { return _savedPanels.size(); }
    size_t PendingConditionalWindows() const { return _conditionalWindows.size(); }
    bool IsPanelLoading(GlobalEnums::PanelType panelType) const;

private:
    Engine::Task<UIWindow*> GetOrCreateWindow(GlobalEnums::WindowType windowType);
    Engine::Task<UIPanel*> GetOrCreatePanelObject(GlobalEnums::PanelType panelType);
    Engine::Task<Engine::GameObject*> LoadAndInstantiate(const std::string& key);
    Engine::Task<Utils::ObjectTemplate> LoadFromCatalog(const std::string& key);
    UIWindow* FindWindow(GlobalEnums::WindowType windowType) const;
    UIPanel* FindPanel(GlobalEnums::PanelType panelType) const;
    void ShowExistingPanel(UIPanel& panel);
    void SortByPriority(Engine::GameObject& uiObject, GlobalEnums::UIOrderPriority priority);
    void RemoveFromShowQueue(Engine::GameObject& uiObject);
    bool IsInShowQueue(const Engine::GameObject& uiObject) const;
    UIWindow* FirstShownWindow() const;
    void CheckPanelsToOpen(GlobalEnums::WindowType windowType);
    Engine::Task<void> ProcessConditionalWindowShow();
    template <typename E> void FireSignal(const E& signal);
    static void LogPanelNeverCreated(GlobalEnums::PanelType panelType);

    template <typename T>
    Engine::Task<void> RunWhenPanelExists(GlobalEnums::PanelType panelType, std::function<void(T&)> onReady)
    {
        T* panel = co_await GetOrCreatePanelAsync<T>(panelType);
        if (!panel)
            LogPanelNeverCreated(panelType);
        else if (onReady)
            onReady(*panel);
    }

    Utils::GameUpdate::ILoadingScreenController* _loadingScreenController = nullptr;
    std::vector<GlobalEnums::WindowType> _windowsToPreaload;
    std::vector<GlobalEnums::PanelType> _panelsToPreaload;
    std::map<GlobalEnums::WindowType, std::string> _uiWindows;
    std::map<GlobalEnums::PanelType, std::string> _uiPanels;
    Engine::Ref<Engine::GameObject> _blocker;

    std::vector<Engine::Ref<UIWindow>> _windowsPool;
    std::vector<Engine::Ref<UIPanel>> _panelsPool;
    std::vector<PrioritizedUiItem> _prioritizedUi;
    std::deque<Engine::Ref<Engine::GameObject>> _uiShowQueue;
    std::vector<std::pair<GlobalEnums::PanelType, std::vector<Engine::Ref<UIPanel>>>> _panelsStack;
    std::vector<ConditionalWindowItem> _conditionalWindows;
    std::vector<ReopenPanelsItem> _savedPanels;
    std::vector<GlobalEnums::PanelType> _loadingPanels;
    std::vector<GlobalEnums::WindowType> _loadingWindows;
    Engine::Ref<UIWindow> _activeWindow;
    Engine::Ref<UIPanel> _activePanel;
    std::shared_ptr<UIFilter> _uiFilter;
    bool _isWindowConditionsProcessing = false;

    Engine::Container* _container = nullptr;
    Engine::SignalBus* _signalBus = nullptr;
    Engine::AssetCatalog* _assetCatalog = nullptr;
    TemplateLoader _templateLoader;
    // Templates are built under this inactive holder so nothing in them wakes up before its first show.
    Engine::Ref<Engine::GameObject> _staging;
};

} // namespace Cindervault::UI
