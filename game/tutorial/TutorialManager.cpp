#include "game/tutorial/TutorialManager.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/signals/SignalBus.h"
#include "game/foundation/injection/SceneInjector.h"
#include "game/player/saveload/IProfileSaveDataHolder.h"
#include "game/player/saveload/SaveLoadManager.h"
#include "game/tutorial/ITutorial.h"
#include "game/tutorial/TutorialFactory.h"
#include "game/tutorial/conditions/TutorialRunConditionController.h"
#include "game/tutorial/objects/TutorialObjectBlocker.h"
#include "game/ui/UIFilter.h"
#include "game/ui/UIManager.h"
#include "game/ui/tutorial/TutorialCompletion.h"

#include <map>

namespace Cindervault::Tutorial
{

TutorialManager::TutorialManager(TutorialDataContainer tutorialDataContainer,
                                 TutorialContextDataContainer tutorialContextDataContainer,
                                 bool /*isTutorialActive*/)
    : _tutorialDataContainer(std::move(tutorialDataContainer)),
      _tutorialContextDataContainer(std::move(tutorialContextDataContainer))
{
}

TutorialManager::~TutorialManager() = default;

void TutorialManager::Inject(Engine::Container& container)
{
    _diContainer = &container;
    _signalBus = container.TryResolve<Engine::SignalBus>();
    _playerProfile = container.TryResolve<SaveLoadLogic::IProfileSaveDataHolder>();
    _runConditionController = container.TryResolve<TutorialRunConditionController>();
    _uiManager = container.TryResolve<UI::UIManager>();
    _saveLoadManager = container.TryResolve<SaveLoadLogic::SaveLoadManager>();
}

Engine::Task<void> TutorialManager::Initialize(Engine::GameObject& tutorialCanvas)
{
    _tutorialCanvas = &tutorialCanvas;
    if (_diContainer)
        _tutorialFactory = std::make_unique<TutorialFactory>(*_diContainer, _tutorialDataContainer);
    // The conditions come first, before any overlay exists; their starts only queue.
    if (_runConditionController)
        _runConditionController->Initialize();
    const std::vector<Utils::ObjectTemplate> templates =
        co_await _tutorialContextDataContainer.GetAllTutorialObjects();
    // Made even when every tutorial is complete.
    for (const auto& prefab : templates)
        InstantiateTutorialObject(prefab);
}

void TutorialManager::StartTutorial(TutorialType type)
{
    if (IsTutorialComplete(type))
        return;
    if (!_tutorialFactory)
    {
        Engine::Log::Error("[Tutorial] {} was started before the tutorial engine was initialised",
                           GlobalEnums::ToString(type));
        return;
    }
    if (!_tutorialDataContainer.GetTutorialType(type))
    {
        // A tutorial not scripted yet (the start-up lists them): its moment passes without it.
        Engine::Log::Info("[Tutorial] {} cannot start: the tutorial data has no record of it",
                          GlobalEnums::ToString(type));
        return;
    }
    TutorialFactory::Made made;
    try
    {
        made = _tutorialFactory->GetTutorial(type);
    }
    catch (const std::exception& error)
    {
        Engine::Log::Error("[Tutorial] {} cannot start: {}", GlobalEnums::ToString(type), error.what());
        return;
    }
    StartTutorialInQueue(std::move(made.Tutorial), std::move(made.ClassName));
}

bool TutorialManager::IsTutorialComplete(TutorialType type) const
{
    return IsTutorialCompleteIn(_playerProfile, type);
}

TutorialObjectBase* TutorialManager::InstantiateTutorialObject(const Utils::ObjectTemplate& prefab)
{
    if (!prefab || !_tutorialCanvas)
        return nullptr;
    Engine::GameObject& created = prefab(*_tutorialCanvas);
    if (_diContainer)
        Installers::SceneInjector::InjectTree(*_diContainer, created);
    created.SetActive(false);
    TutorialObjectBase* object = created.GetComponent<TutorialObjectBase>();
    // The blocker lies beneath the other overlays: it swallows the touches they leave, and a mask that
    // answers a tap (the ultimate lesson's, over an endless blocker) must still be reached.
    if (dynamic_cast<TutorialObjectBlocker*>(object))
        created.SetAsFirstSibling();
    if (object)
        _tutorialObjects.emplace_back(object);
    else
        Engine::Log::Error("[Tutorial] the overlay template {} makes no overlay", created.Name());
    return object;
}

void TutorialManager::ReleaseAllTutorialObjects()
{
    for (const auto& object : _tutorialObjects)
        if (object)
            object->Object().GetScene().Destroy(object->Object());
    _tutorialObjects.clear();
    _tutorialContextDataContainer.ReleaseAllTutorialObjects();
}

size_t TutorialManager::TutorialObjectsCount() const
{
    size_t count = 0;
    for (const auto& object : _tutorialObjects)
        if (object && !object->Object().IsDestroying())
            ++count;
    return count;
}

Engine::Task<void> TutorialManager::PrepareTutorial()
{
    // The overlays go when every tutorial is complete; a tutorial started after that (conditions made
    // again by the cheat menu, or a hand-started one) gets them made anew rather than none at all.
    std::erase_if(_tutorialObjects, [](const Engine::Ref<TutorialObjectBase>& object)
                  { return !object || object->Object().IsDestroying(); });
    std::map<std::string, int, std::less<>> wanted;
    for (const auto& record : _tutorialContextDataContainer.Records())
        ++wanted[record.ClassName];
    for (const auto& [className, count] : wanted)
    {
        int have = 0;
        for (const auto& object : _tutorialObjects)
            if (object->ClassName() == className)
                ++have;
        for (; have < count; ++have)
        {
            Utils::ObjectTemplate prefab =
                co_await _tutorialContextDataContainer.GetTutorialObject(className);
            InstantiateTutorialObject(prefab);
        }
    }
}

void TutorialManager::OnTutorialFailed()
{
    // Only tutorials fill the interface filter and switch saving off; a dropped one leaves neither behind.
    if (_uiManager)
    {
        _uiManager->GetUIFilter().RemoveAllWindowFilters();
        _uiManager->GetUIFilter().RemoveAllPanelFilters();
    }
    if (_saveLoadManager)
        _saveLoadManager->ChangeSaveEnabled(true);
}

} // namespace Cindervault::Tutorial
