/*
 * Creates the overlay elements that stay around, the toast and optionally the quest panel, under
 * its own object. Injection supplies the container and the asset catalog, and the template keys
 * have to be set before Start, which launches the creation. Messages that come before the toast
 * exists are kept and handed over once it does.
 */
#include "game/ui/OverlayManager.h"

#include "engine/assets/AssetCatalog.h"
#include "engine/async/Scheduler.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "game/foundation/injection/SceneInjector.h"

namespace Cindervault::UI
{

void OverlayManager::Inject(Engine::Container& container)
{
    _container = &container;
    _assetCatalog = &container.Resolve<Engine::AssetCatalog>();
}

void OverlayManager::SetTemplateKeys(std::string floatingMessageKey, std::string questPanelKey)
{
    _floatingMessageReference = std::move(floatingMessageKey);
    _questPanelReference = std::move(questPanelKey);
}

void OverlayManager::Start()
{
    Engine::Forget(CreateResidents());
}

Engine::Task<void> OverlayManager::CreateResidents()
{
    // An empty direct template is passed as null, so that Instantiate looks the key up in the
    // catalog instead.
    if (Engine::GameObject* toast = Instantiate(
            _floatingMessageReference, _floatingMessageTemplate ? &_floatingMessageTemplate : nullptr))
    {
        if (auto* controller = toast->GetComponentInChildren<FloatingMessageController>(true))
        {
            // Done before the controller is stored, so no message can reach it without its resting
            // position.
            controller->Initialize();
            _floatingMessageController = controller;
        }
        else
            Engine::Log::Error("[OverlayManager] The template {} has no floating message view",
                               _floatingMessageReference);
    }
    // An empty key means no quest panel is wanted, so it is skipped without an error.
    if (!_questPanelReference.empty())
        _questPanel = Instantiate(_questPanelReference, nullptr);

    if (auto* controller = _floatingMessageController.Get())
    {
        // The controller shows the first of these and queues the others, which keeps them in the
        // order they were asked for.
        auto early = std::move(_earlyMessages);
        _earlyMessages.clear();
        for (const auto& message : early)
            controller->ShowFloatingMessage(message);
    }
    co_return;
}

Engine::GameObject* OverlayManager::Instantiate(const std::string& key, const Utils::ObjectTemplate* direct)
{
    const Utils::ObjectTemplate* prefab = direct;
    if (!prefab && _assetCatalog)
        prefab = _assetCatalog->GetTemplate<Engine::GameObject&(Engine::GameObject&)>(key);
    // Covers both a key the catalog does not know and a template that holds no function.
    if (!prefab || !*prefab)
    {
        Engine::Log::Error("[OverlayManager] The template {} is missing", key);
        return nullptr;
    }
    Engine::GameObject& created = (*prefab)(Object());
    // The whole new tree is injected before it is returned, so callers get components with their
    // services resolved.
    if (_container)
        Installers::SceneInjector::InjectTree(*_container, created);
    return &created;
}

void OverlayManager::ShowFloatingMessage(const std::string& message)
{
    if (auto* controller = _floatingMessageController.Get())
        controller->ShowFloatingMessage(message);
    else
        _earlyMessages.push_back(message);
}

} // namespace Cindervault::UI
