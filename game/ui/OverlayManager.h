#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/foundation/injection/ISceneInjectable.h"
#include "game/foundation/modules/IFloatingMessageService.h"
#include "game/foundation/pools/PoolInstantiateCommand.h"
#include "game/ui/FloatingMessageController.h"

#include <string>
#include <vector>

namespace Engine
{
class AssetCatalog;
class Container;
} // namespace Engine

namespace Cindervault::UI
{

// The layer over the game screen and its windows: it creates and holds the toast view and the quest banner.
// The service modules reach its toasts through IFloatingMessageService.
class OverlayManager : public Engine::Component,
                       public Installers::ISceneInjectable,
                       public Utils::Modules::IFloatingMessageService
{
public:
    void Inject(Engine::Container& container) override;

    // Template keys in the asset catalog; an empty quest key means the scene has no quest banner.
    void SetTemplateKeys(std::string floatingMessageKey, std::string questPanelKey);
    // A template given directly wins over the catalog's (scenes without a catalog, tests).
    void SetFloatingMessageTemplate(Utils::ObjectTemplate prefab)
    {
        _floatingMessageTemplate = std::move(prefab);
    }

    // Shows the text as it is: callers localise it first. Messages asked for before the toast view exists
    // are kept and shown once it does.
    void ShowFloatingMessage(const std::string& message) override;

    FloatingMessageController* GetFloatingMessageController() const
    {
        return _floatingMessageController.Get();
    }
    Engine::GameObject* GetQuestPanel() const { return _questPanel.Get(); }
    bool IsReady() const { return _floatingMessageController.IsAlive(); }

protected:
    void Start() override;

private:
    Engine::Task<void> CreateResidents();
    Engine::GameObject* Instantiate(const std::string& key, const Utils::ObjectTemplate* direct);

    std::string _floatingMessageReference = "template_floating_message";
    std::string _questPanelReference;
    Utils::ObjectTemplate _floatingMessageTemplate;
    Engine::Ref<FloatingMessageController> _floatingMessageController;
    Engine::Ref<Engine::GameObject> _questPanel;
    std::vector<std::string> _earlyMessages;
    Engine::Container* _container = nullptr;
    Engine::AssetCatalog* _assetCatalog = nullptr;
};

} // namespace Cindervault::UI
