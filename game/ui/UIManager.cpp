/*
 * Loads, shows, orders and hides the windows and panels of a scene, keeping the created ones in
 * pools for reuse. A show request passes the filter, raises the blocker, finds or creates its
 * object, enters the show queue, is sorted among its siblings and awaits its own animation; then
 * it leaves the queue, lowers the blocker and fires a signal. Hiding goes by type and can bring
 * back panels that an earlier request put away. Objects are held through references that can
 * expire, because any await may outlast them.
 */
#include "game/ui/UIManager.h"

#include "engine/assets/AssetCatalog.h"
#include "engine/async/WhenAll.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/signals/SignalBus.h"
#include "game/foundation/injection/SceneInjector.h"
#include "game/foundation/signals/UISignals.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace Cindervault::UI
{

using GlobalEnums::PanelType;
using GlobalEnums::WindowType;

namespace
{

// The error must not be null, as rethrowing a null pointer is undefined; callers test it first.
// Rethrowing is the only standard way to get at the text inside an exception_ptr.
std::string Describe(std::exception_ptr error)
{
    try
    {
        std::rethrow_exception(error);
    }
    catch (const std::exception& e)
    {
        return e.what();
    }
    catch (...)
    {
        return "unknown error";
    }
}

// Awaits the show and gives back its failure instead of throwing it (null when it finished): the request must
// tidy up before it reports, and a catch block cannot await.
Engine::Task<std::exception_ptr> Caught(Engine::Task<void> show)
{
    std::exception_ptr error;
    try
    {
        co_await show;
    }
    catch (...)
    {
        // Keeps the exception alive after the catch block ends.
        error = std::current_exception();
    }
    co_return error;
}

// Awaits the window or panel a show request needs. A failure is logged and gives null, and the blocker the
// request raised comes down again: left up it would swallow every touch for the rest of the run.
template <typename T, typename E>
Engine::Task<T*> CreateForShow(UIManager& manager, Engine::Task<T*> creation, E type, const char* kind,
                               bool ignoreBlocker)
{
    T* created = nullptr;
    std::exception_ptr error;
    try
    {
        created = co_await creation;
    }
    catch (...)
    {
        error = std::current_exception();
    }
    if (error)
    {
        // A request that ignores the blocker did not raise it, so it must not lower one that
        // another request put up.
        if (!ignoreBlocker)
            manager.ChangeBlockerState(false);
        Engine::Log::Error("[UIManager] The {} {} could not be created: {}", kind,
                           GlobalEnums::ToString(type), Describe(error));
    }
    co_return created;
}

// Keeps a type in a "being loaded" list for as long as the scope lasts, whatever way it ends.
template <typename E> class LoadingMark
{
public:
    // One entry is added here and one is removed in the destructor, so the marks on a type stay
    // balanced even when the load throws.
    LoadingMark(std::vector<E>& list, E type) : _list(list), _type(type) { _list.push_back(type); }
    ~LoadingMark()
    {
        if (auto it = std::find(_list.begin(), _list.end(), _type); it != _list.end())
            _list.erase(it);
    }
    // A copy would remove the entry a second time.
    LoadingMark(const LoadingMark&) = delete;
    LoadingMark& operator=(const LoadingMark&) = delete;

private:
    std::vector<E>& _list;
    E _type;
};

// Where a window or a panel is looked up, loaded and kept; the two kinds differ in nothing else.
template <typename T, typename E> struct UiKind
{
    // Used in error texts only.
    const char* Name;
    // These references point into the manager, which must outlive any load that uses them. The
    // pool and the loading list are changed through them.
    const std::map<E, std::string>& Templates;
    std::vector<E>& Loading;
    std::vector<Engine::Ref<T>>& Pool;
    // Points to the member that holds the type, so the same code can read and write
    // UIWindow::WindowType and UIPanel::PanelType.
    E T::*Type;
};

// Entries whose object was destroyed stay in the pool and are skipped here, so a later request for
// that type loads it anew.
template <typename T, typename E> T* FindIn(const UiKind<T, E>& kind, E type)
{
    for (const auto& item : kind.Pool)
        if (item && item.Get()->*kind.Type == type)
            return item.Get();
    return nullptr;
}

template <typename E> bool IsLoading(const std::vector<E>& loading, E type)
{
    return std::find(loading.begin(), loading.end(), type) != loading.end();
}

// Gives the pooled object or loads one, and throws instead of returning null. The kind and the
// callback are taken by value because the coroutine goes on using them after the caller's
// temporaries are gone.
template <typename T, typename E>
Engine::Task<T*>
FindOrCreate(UiKind<T, E> kind, E type, Engine::Component& owner,
             std::function<Engine::Task<Engine::GameObject*>(const std::string&)> instantiate)
{
    // The pool comes before the templates, so an object that exists is found even if its type no
    // longer has a template.
    if (T* existing = FindIn(kind, type))
        co_return existing;
    auto it = kind.Templates.find(type);
    if (it == kind.Templates.end())
        throw std::runtime_error(std::string("no template is set for the ") + kind.Name + " " +
                                 GlobalEnums::ToString(type));
    // A second request made while the first load runs waits for that load instead of making a twin.
    if (IsLoading(kind.Loading, type))
    {
        std::function<bool()> loading = [&list = kind.Loading, type] { return IsLoading(list, type); };
        co_await Engine::WaitWhile(loading);
        if (T* existing = FindIn(kind, type))
            co_return existing;
        // The load this request waited for has failed. It reports its own cause to its own caller,
        // and this one gets the short version.
        throw std::runtime_error(std::string("the ") + kind.Name + " " + GlobalEnums::ToString(type) +
                                 " could not be loaded");
    }
    Engine::GameObject* created = nullptr;
    {
        // The inner scope ends the mark as soon as the load does. Nothing awaits between that
        // point and the pool entry below, so a waiting request finds the new object.
        LoadingMark mark(kind.Loading, type);
        created = co_await instantiate(it->second);
    }
    T* item = created->GetComponent<T>();
    if (!item)
    {
        // Without the component the object could not be pooled or found again, so it is not left
        // in the scene.
        owner.GetScene().Destroy(*created);
        throw std::runtime_error("the template " + it->second + " has no " + kind.Name + " component");
    }
    // Overwrites whatever type the template carried; lookups and filter checks go by this value.
    item->*kind.Type = type;
    kind.Pool.emplace_back(item);
    co_return item;
}

} // namespace

// Starts with an empty filter and the default settings, so _uiFilter can be used without a null
// check from the start.
UIManager::UIManager() : _uiFilter(std::make_shared<UIFilter>())
{
    Configure(UiSceneSettings::Defaults());
}

// Until this has run, signals are dropped, new objects get no injection, and loading from the
// catalog throws.
void UIManager::Inject(Engine::Container& container)
{
    _container = &container;
    _signalBus = &container.Resolve<Engine::SignalBus>();
    _assetCatalog = &container.Resolve<Engine::AssetCatalog>();
}

// Replaces the preload lists and the template maps. Windows and panels already in the pools are
// kept.
void UIManager::Configure(const UiSceneSettings& settings)
{
    _windowsToPreaload = settings.WindowsToPreload;
    _panelsToPreaload = settings.PanelsToPreload;
    _uiWindows = settings.Windows;
    _uiPanels = settings.Panels;
}

void UIManager::SetBlocker(Engine::GameObject* blocker)
{
    // With null, ChangeBlockerState does nothing.
    _blocker = blocker;
}

void UIManager::SetUIFilter(std::shared_ptr<UIFilter> filter)
{
    // Null means an empty filter, which keeps the pointer valid. Initialize installs a new filter,
    // so one set before it does not last.
    _uiFilter = filter ? std::move(filter) : std::make_shared<UIFilter>();
}

// Preloads the windows first and then the panels. Only panels get their own Initialize awaited
// here, and they are left inactive afterwards.
Engine::Task<void> UIManager::Initialize()
{
    _uiFilter = std::make_shared<UIFilter>();
    // One at a time and each on its own: a broken template costs only its own window or panel.
    for (WindowType type : _windowsToPreaload)
    {
        // Types without a template are passed over silently, where asking for them would throw.
        if (!_uiWindows.contains(type) || FindWindow(type))
            continue;
        try
        {
            co_await GetOrCreateWindow(type);
        }
        catch (const std::exception& e)
        {
            Engine::Log::Error("[UIManager] The window {} could not be preloaded: {}",
                               GlobalEnums::ToString(type), e.what());
        }
    }
    for (PanelType type : _panelsToPreaload)
    {
        if (!_uiPanels.contains(type) || FindPanel(type))
            continue;
        // Carried out of the catch block so that loading and initialising share one log line.
        std::exception_ptr error;
        try
        {
            UIPanel* panel = co_await GetOrCreatePanelObject(type);
            // The panel may be destroyed while it initialises, so it is checked again before it is
            // switched off.
            Engine::Ref<UIPanel> ref(panel);
            co_await panel->Initialize();
            if (ref)
                ref->Object().SetActive(false);
        }
        catch (...)
        {
            error = std::current_exception();
        }
        if (error)
            Engine::Log::Error("[UIManager] The panel {} could not be preloaded: {}",
                               GlobalEnums::ToString(type), Describe(error));
    }
}

// Returns quietly when the request is refused: by the filter, or by another active window unless
// ignoreActive is set. Failures are logged, not thrown, so callers may forget the task. The show
// signal is fired only for a window that really ended up shown.
Engine::Task<void> UIManager::ShowWindow(WindowType windowType, UIWindowArgsPtr args, bool ignoreActive,
                                         bool ignoreBlocker)
{
    if ((!ignoreActive && ActiveWindow()) || _uiFilter->Contains(windowType))
        co_return;
    if (!ignoreBlocker)
        ChangeBlockerState(true);

    UIWindow* window =
        co_await CreateForShow(*this, GetOrCreateWindow(windowType), windowType, "window", ignoreBlocker);
    if (!window)
        co_return;

    // Both references are tested after the show, since the window or its object may be gone by
    // then.
    Engine::Ref<UIWindow> shown(window);
    Engine::Ref<Engine::GameObject> object(&window->Object());
    // A window shown over the active one leaves it active; once the windows over it are hidden, it may
    // become the active one itself (HideWindow).
    if (!ignoreActive)
        _activeWindow = window;
    // The entry marks the window as on its way in. ActiveWindow and IsAnyWindowActive rely on it
    // until IsShown turns true.
    _uiShowQueue.push_back(object);
    // After the queue entry, because sorting uses the place in the queue to order equal
    // priorities.
    SortByPriority(window->Object(), window->OrderPriority);

    // Named first: g++ 12 destroys a temporary inside a co_await expression twice.
    Engine::Task<void> show = window->Show(std::move(args));
    const std::exception_ptr error = co_await Caught(std::move(show));

    // Removed whether the show succeeded or failed, or IsAnyWindowActive would stay true.
    if (object)
        RemoveFromShowQueue(*object);
    if (!ignoreBlocker)
        ChangeBlockerState(false);
    // A show can end without an error and still leave the window hidden, for example when it
    // closed again meanwhile.
    const bool isShown = shown && shown->IsShown();
    if (!error && isShown)
    {
        FireSignal(GameEvents::WindowShowSignal(windowType));
        co_return;
    }
    // A failed or refused show must not keep blocking every later request.
    if (_activeWindow.Get() == shown.Get())
        _activeWindow = FirstShownWindow();
    if (error)
        Engine::Log::Error("[UIManager] The window {} failed to show: {}", GlobalEnums::ToString(windowType),
                           Describe(error));
}

// Stores the request and starts the processing loop. If a loop is already running, the new one
// returns at once and the running one picks the request up.
void UIManager::ShowWindowWithCondition(std::function<bool()> condition, WindowType windowType,
                                        UIWindowArgsPtr args)
{
    _conditionalWindows.emplace_back(std::move(condition), windowType, std::move(args));
    Engine::Forget(ProcessConditionalWindowShow());
}

Engine::Task<void> UIManager::ProcessConditionalWindowShow()
{
    if (_isWindowConditionsProcessing)
        co_return;
    // Lets one loop at a time work on the list, so that indices found by the condition check are
    // not upset by a second loop.
    _isWindowConditionsProcessing = true;
    while (!_conditionalWindows.empty())
    {
        // Requests added while this pass waits join the next pass.
        const size_t passSize = _conditionalWindows.size();
        size_t winner = 0;
        std::function<bool()> anyHolds = [this, passSize, &winner]
        {
            // The first request in list order whose condition holds wins: with false, true, true
            // the winner is index 1.
            for (size_t i = 0; i < passSize && i < _conditionalWindows.size(); ++i)
            {
                bool holds = false;
                try
                {
                    // An empty condition counts as not holding.
                    holds = _conditionalWindows[i].Condition && _conditionalWindows[i].Condition();
                }
                catch (const std::exception& e)
                {
                    Engine::Log::Error(
                        "[UIManager] The condition of a {} request failed and the request is dropped: {}",
                        GlobalEnums::ToString(_conditionalWindows[i].WindowType), e.what());
                    // A condition that throws is removed, otherwise it would fail again at every
                    // check.
                    _conditionalWindows.erase(_conditionalWindows.begin() + static_cast<std::ptrdiff_t>(i));
                    return true;
                }
                if (holds)
                {
                    winner = i;
                    return true;
                }
            }
            return _conditionalWindows.empty();
        };
        winner = passSize;
        co_await Engine::WaitUntil(anyHolds);
        if (winner >= _conditionalWindows.size())
            continue;
        // Moved out before the await: new requests may make the list reallocate while the window
        // is showing. The request has left the list by then, so it is not tried a second time.
        ConditionalWindowItem item = std::move(_conditionalWindows[winner]);
        _conditionalWindows.erase(_conditionalWindows.begin() + static_cast<std::ptrdiff_t>(winner));
        co_await ShowWindow(item.WindowType, item.WindowArgs, false, false);
    }
    _isWindowConditionsProcessing = false;
}

// Remembers which panels are shown, hides them silently and then shows the window. Hiding the same
// window type later reopens them through CheckPanelsToOpen.
Engine::Task<void> UIManager::ShowWindowWithPanelsHide(WindowType windowType, UIWindowArgsPtr args,
                                                       bool ignoreActive, bool ignoreBlocker)
{
    ReopenPanelsItem item{windowType, {}};
    for (const auto& panel : _panelsPool)
        if (panel && panel->IsShown())
            item.Panels.push_back(panel);
    _savedPanels.push_back(item);
    // The hides are not awaited, so the panels leave while the window comes in. Being silent, they
    // do not touch the panel stack.
    for (const auto& panel : item.Panels)
        Engine::Forget(HidePanel(panel->PanelType, true));
    co_await ShowWindow(windowType, std::move(args), ignoreActive, ignoreBlocker);
}

// Has no check for an active panel, so several can be shown at once; the latest becomes the active
// one. The signal is fired for silent shows too.
Engine::Task<void> UIManager::ShowPanel(PanelType panelType, UIWindowArgsPtr args, bool ignoreBlocker,
                                        bool isSilent)
{
    if (_uiFilter->Contains(panelType))
        co_return;
    if (!ignoreBlocker)
        ChangeBlockerState(true);

    UIPanel* panel =
        co_await CreateForShow(*this, GetOrCreatePanelObject(panelType), panelType, "panel", ignoreBlocker);
    if (!panel)
        co_return;

    Engine::Ref<Engine::GameObject> object(&panel->Object());
    _activePanel = panel;
    // Panels share this queue with windows, so a panel on its way in also makes IsAnyWindowActive
    // true.
    _uiShowQueue.push_back(object);
    SortByPriority(panel->Object(), panel->OrderPriority);
    Engine::Task<void> show = isSilent ? panel->ShowSilent(std::move(args)) : panel->Show(std::move(args));
    const std::exception_ptr error = co_await Caught(std::move(show));
    if (object)
        RemoveFromShowQueue(*object);
    if (!ignoreBlocker)
        ChangeBlockerState(false);
    if (error)
    {
        Engine::Log::Error("[UIManager] The panel {} failed to show: {}", GlobalEnums::ToString(panelType),
                           Describe(error));
        co_return;
    }
    FireSignal(GameEvents::PanelShowSignal(panelType));
}

// Hides the listed panels and shows another in their place, noting them on a stack. HidePanel
// brings them back when the new panel is hidden. For panel 1 over panels 2 and 3 the entry is 1
// with the list 2, 3.
Engine::Task<void> UIManager::ShowPanelInStack(PanelType panelType, std::vector<PanelType> panelsToHide,
                                               UIWindowArgsPtr args, bool ignoreBlocker)
{
    if (_uiFilter->Contains(panelType))
        co_return;
    if (!ignoreBlocker)
        ChangeBlockerState(true);
    std::vector<Engine::Ref<UIPanel>> hidden;
    for (const auto& panel : _panelsPool)
        if (panel &&
            std::find(panelsToHide.begin(), panelsToHide.end(), panel->PanelType) != panelsToHide.end())
        {
            // Each listed panel found in the pool is noted, whether or not it is shown at this
            // moment.
            hidden.push_back(panel);
            Engine::Forget(panel->Hide());
        }
    if (!ignoreBlocker)
        ChangeBlockerState(false);
    // With nothing to bring back there is no entry, and the panel behaves as in a plain ShowPanel.
    if (!hidden.empty())
        _panelsStack.emplace_back(panelType, std::move(hidden));
    co_await ShowPanel(panelType, std::move(args), ignoreBlocker, false);
}

Engine::Task<void> UIManager::HideWindow(WindowType windowType)
{
    UIWindow* window = FindWindow(windowType);
    if (_uiFilter->Contains(windowType) || !window)
        co_return;
    // Cleared before the animation, so a new window can be requested while this one is closing.
    _activeWindow = nullptr;
    Engine::Ref<UIWindow> ref(window);
    co_await window->Hide();
    FireSignal(GameEvents::WindowHideSignal(windowType));
    // Takes the first shown window in pool order, which is the order of creation and not of
    // showing.
    _activeWindow = FirstShownWindow();
    // Only after the window is gone, so the panels do not return under it.
    CheckPanelsToOpen(windowType);
}

Engine::Task<void> UIManager::HideActiveWindow()
{
    UIWindow* window = ActiveWindow();
    if (!window || _uiFilter->Contains(window->WindowType))
        co_return;
    // Copied first, because the window may no longer exist once the hide has finished.
    const WindowType type = window->WindowType;
    co_await window->Hide();
    FireSignal(GameEvents::WindowHideSignal(type));
    CheckPanelsToOpen(type);
    _activeWindow = nullptr;
}

// Starts from the windows that are active in the scene and not filtered, and awaits all the hides
// together.
Engine::Task<void> UIManager::HideAllWindows()
{
    std::vector<Engine::Task<void>> hides;
    for (const auto& window : _windowsPool)
        if (window && window->Object().ActiveInHierarchy() && !_uiFilter->Contains(window->WindowType))
            hides.push_back(HideWindow(window->WindowType));
    co_await Engine::WhenAll(std::move(hides));
    _activeWindow = nullptr;
}

Engine::Task<void> UIManager::HidePanel(PanelType panelType, bool isSilent)
{
    UIPanel* panel = FindPanel(panelType);
    if (_uiFilter->Contains(panelType) || !panel)
        co_return;
    // Hands the active role to the first other shown panel in the pool, or to none, before the
    // animation starts.
    if (_activePanel.Get() == panel)
    {
        _activePanel = nullptr;
        for (const auto& other : _panelsPool)
            if (other && other.Get() != panel && other->IsShown())
            {
                _activePanel = other;
                break;
            }
    }
    if (isSilent)
        co_await panel->HideSilent();
    else
        co_await panel->Hide();

    // A silent hide leaves the stack alone, so panels put away for a window do not bring back the
    // ones stacked under them.
    if (!isSilent && !_panelsStack.empty())
    {
        auto& top = _panelsStack.back();
        if (top.first == panelType)
        {
            // The list is moved out first, because top refers to the element that pop_back
            // destroys.
            auto toShow = std::move(top.second);
            _panelsStack.pop_back();
            // The panels return with the arguments they last held.
            for (const auto& stacked : toShow)
                if (stacked)
                    Engine::Forget(stacked->Show(stacked->Args));
        }
        else
        {
            // Another panel than the top one was hidden, so it must not return later. With 1 over
            // 2 and 3, hiding 2 leaves only 3 to come back with 1. Expired references go as well.
            std::erase_if(top.second, [panelType](const Engine::Ref<UIPanel>& p)
                          { return !p || p->PanelType == panelType; });
        }
    }
    FireSignal(GameEvents::PanelHideSignal(panelType));
}

Engine::Task<void> UIManager::HideAllPanels()
{
    std::vector<Engine::Task<void>> hides;
    for (const auto& panel : _panelsPool)
        if (panel && panel->Object().ActiveInHierarchy() && !_uiFilter->Contains(panel->PanelType))
            hides.push_back(HidePanel(panel->PanelType, false));
    co_await Engine::WhenAll(std::move(hides));
    _activePanel = nullptr;
}

bool UIManager::IsAnyWindowActive() const
{
    // Something is still on its way in, be it a window or a panel.
    if (!_uiShowQueue.empty())
        return true;
    return std::any_of(_windowsPool.begin(), _windowsPool.end(),
                       [](const Engine::Ref<UIWindow>& w) { return w && w->IsShown(); });
}

bool UIManager::IsPanelActive(PanelType panelType) const
{
    const UIPanel* panel = FindPanel(panelType);
    // Goes by the object's own active flag and not by IsShown.
    return panel && panel->Object().ActiveSelf();
}

bool UIManager::IsPanelLoading(PanelType panelType) const
{
    return IsLoading(_loadingPanels, panelType);
}

// A plain switch and not a count: one call with false lowers the blocker however often it was
// raised. As last sibling it lies over the rest of the interface, and as first sibling it lies
// beneath.
void UIManager::ChangeBlockerState(bool isShow)
{
    Engine::GameObject* blocker = _blocker.Get();
    if (!blocker)
        return;
    if (isShow)
        blocker->SetAsLastSibling();
    else
        blocker->SetAsFirstSibling();
    blocker->SetActive(isShow);
}

UIWindow* UIManager::ActiveWindow()
{
    // The active window must be showing or shown: one that closed itself behind the manager's back would
    // otherwise block every later window for the rest of the run.
    if (UIWindow* window = _activeWindow.Get();
        window && !window->IsShown() && !IsInShowQueue(window->Object()))
        _activeWindow = nullptr;
    return _activeWindow.Get();
}

// The values in braces must follow the field order of UiKind. The loader is passed as a callback
// so that the shared code need not know the manager.
Engine::Task<UIWindow*> UIManager::GetOrCreateWindow(WindowType windowType)
{
    return FindOrCreate(UiKind<UIWindow, WindowType>{"window", _uiWindows, _loadingWindows, _windowsPool,
                                                     &UIWindow::WindowType},
                        windowType, *this,
                        [this](const std::string& key) { return LoadAndInstantiate(key); });
}

Engine::Task<UIPanel*> UIManager::GetOrCreatePanelObject(PanelType panelType)
{
    return FindOrCreate(
        UiKind<UIPanel, PanelType>{"panel", _uiPanels, _loadingPanels, _panelsPool, &UIPanel::PanelType},
        panelType, *this, [this](const std::string& key) { return LoadAndInstantiate(key); });
}

// Builds an object from its template and returns it inactive, injected and parented to the
// manager. Throws when the template is empty or cannot be loaded.
Engine::Task<Engine::GameObject*> UIManager::LoadAndInstantiate(const std::string& key)
{
    Utils::ObjectTemplate prefab;
    // A loader set on the manager takes the place of the catalog.
    if (_templateLoader)
        prefab = co_await _templateLoader(key);
    else
        prefab = co_await LoadFromCatalog(key);
    if (!prefab)
        throw std::runtime_error("the template " + key + " is empty");
    // Made on first use, and made again if it was destroyed.
    if (!_staging)
    {
        Engine::GameObject& staging = GetScene().CreateObject("UiStaging");
        staging.SetActive(false);
        _staging = &staging;
    }
    // The object is built under an inactive parent and switched off itself before it moves, so it
    // does not become active on its way to the manager.
    Engine::GameObject& created = prefab(*_staging);
    created.SetActive(false);
    created.SetParent(&Object(), false);
    // Injection is done before any caller gets the object, and so before its first Show.
    if (_container)
        Installers::SceneInjector::InjectTree(*_container, created);
    co_return &created;
}

Engine::Task<Utils::ObjectTemplate> UIManager::LoadFromCatalog(const std::string& key)
{
    if (!_assetCatalog)
        throw std::runtime_error("there is no asset catalog to load the template " + key + " from");
    const auto* builder = _assetCatalog->GetTemplate<Engine::GameObject&(Engine::GameObject&)>(key);
    if (!builder)
        throw std::runtime_error("the template " + key + " is not registered");
    co_return *builder;
}

UIWindow* UIManager::FindWindow(WindowType windowType) const
{
    for (const auto& window : _windowsPool)
        if (window && window->WindowType == windowType)
            return window.Get();
    return nullptr;
}

UIPanel* UIManager::FindPanel(PanelType panelType) const
{
    for (const auto& panel : _panelsPool)
        if (panel && panel->PanelType == panelType)
            return panel.Get();
    return nullptr;
}

// Shows a panel that already exists without the filter, blocker, show queue and signal that
// ShowPanel goes through.
void UIManager::ShowExistingPanel(UIPanel& panel)
{
    Engine::Forget(panel.Show(nullptr));
    SortByPriority(panel.Object(), panel.OrderPriority);
    _activePanel = &panel;
}

// Registers the object if it is new and renumbers the siblings by priority, with the most recently
// queued on top among equals. An object keeps the priority it was first registered with.
void UIManager::SortByPriority(Engine::GameObject& uiObject, GlobalEnums::UIOrderPriority priority)
{
    // Drops destroyed objects first, which is why the loops below can use the references without a
    // check.
    std::erase_if(_prioritizedUi, [](const PrioritizedUiItem& item) { return !item.ElementTransform; });
    const bool known = std::any_of(_prioritizedUi.begin(), _prioritizedUi.end(),
                                   [&uiObject](const PrioritizedUiItem& item)
                                   { return item.ElementTransform.Get() == &uiObject; });
    if (!known)
        _prioritizedUi.push_back({static_cast<int>(priority), &uiObject});

    auto queueRank = [this](const Engine::GameObject* object) -> long
    {
        for (size_t i = 0; i < _uiShowQueue.size(); ++i)
            if (_uiShowQueue[i].Get() == object)
                return static_cast<long>(i);
        // Objects not in the queue rank below queued ones of the same priority.
        return -1;
    };
    // Pointers into _prioritizedUi, valid because the list does not change after this point.
    std::vector<const PrioritizedUiItem*> order;
    for (const auto& item : _prioritizedUi)
        order.push_back(&item);
    std::stable_sort(order.begin(), order.end(),
                     [&queueRank](const PrioritizedUiItem* a, const PrioritizedUiItem* b)
                     {
                         // With two objects of priority 1, one idle and one queued, and a third of
                         // priority 0, the order is the third, the idle one, the queued one.
                         if (a->SiblingIndex != b->SiblingIndex)
                             return a->SiblingIndex < b->SiblingIndex;
                         return queueRank(a->ElementTransform.Get()) < queueRank(b->ElementTransform.Get());
                     });
    int counter = 0;
    for (const auto* item : order)
    {
        Engine::GameObject* object = item->ElementTransform.Get();
        // Hidden objects get no index and use up no number, so if the idle one in that example is
        // inactive, the other two get 0 and 1.
        if (object->ActiveSelf() || IsInShowQueue(*object))
            object->SetSiblingIndex(counter++);
    }
}

void UIManager::RemoveFromShowQueue(Engine::GameObject& uiObject)
{
    // This show's own entry: with overlapping shows the oldest entry may belong to one still running.
    auto it =
        std::find_if(_uiShowQueue.begin(), _uiShowQueue.end(),
                     [&uiObject](const Engine::Ref<Engine::GameObject>& o) { return o.Get() == &uiObject; });
    // Erases a single entry, so an object queued twice stays marked until its second show ends.
    if (it != _uiShowQueue.end())
        _uiShowQueue.erase(it);
}

bool UIManager::IsInShowQueue(const Engine::GameObject& uiObject) const
{
    return std::any_of(_uiShowQueue.begin(), _uiShowQueue.end(),
                       [&uiObject](const Engine::Ref<Engine::GameObject>& o)
                       { return o.Get() == &uiObject; });
}

UIWindow* UIManager::FirstShownWindow() const
{
    for (const auto& window : _windowsPool)
        if (window && window->IsShown())
            return window.Get();
    return nullptr;
}

// Uses up one saved entry per call, the oldest for that window type. Two requests that each hid
// panels therefore need two hides to bring all of them back.
void UIManager::CheckPanelsToOpen(WindowType windowType)
{
    auto it =
        std::find_if(_savedPanels.begin(), _savedPanels.end(),
                     [windowType](const ReopenPanelsItem& item) { return item.WindowType == windowType; });
    if (it == _savedPanels.end())
        return;
    // Taken out of the list before the panels are shown, so the same entry cannot be used twice.
    ReopenPanelsItem item = std::move(*it);
    _savedPanels.erase(it);
    for (const auto& panel : item.Panels)
        if (panel)
            Engine::Forget(ShowPanel(panel->PanelType, panel->Args, false, true));
}

void UIManager::LogPanelNeverCreated(PanelType panelType)
{
    Engine::Log::Error("[UIManager] The panel {} was asked for but could not be created",
                       GlobalEnums::ToString(panelType));
}

// Does nothing until a signal bus has been injected.
template <typename E> void UIManager::FireSignal(const E& signal)
{
    if (_signalBus)
        _signalBus->Fire(signal);
}

} // namespace Cindervault::UI
