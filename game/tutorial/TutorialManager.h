#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Ref.h"
#include "game/battle/IOnboardingProgress.h"
#include "game/foundation/pools/PoolInstantiateCommand.h"
#include "game/player/save/TutorialType.h"
#include "game/tutorial/TutorialContextDataContainer.h"
#include "game/tutorial/TutorialDataContainer.h"
#include "game/tutorial/TutorialManagerBase.h"
#include "game/tutorial/objects/TutorialObjectBase.h"

#include <memory>
#include <optional>
#include <vector>

namespace Engine
{
class Container;
class GameObject;
class SignalBus;
} // namespace Engine

namespace Cindervault::SaveLoadLogic
{
class IProfileSaveDataHolder;
class SaveLoadManager;
} // namespace Cindervault::SaveLoadLogic

namespace Cindervault::UI
{
class UIManager;
}

namespace Cindervault::Tutorial
{

class TutorialFactory;
class TutorialRunConditionController;

// The tutorial engine's one service: it makes tutorials by type, queues and runs them, answers whether a
// tutorial is complete or any is running, and keeps the overlays the tutorials borrow.
class TutorialManager final : public TutorialManagerBase, public GameLogic::Player::IOnboardingProgress
{
public:
    // The flag is the data's and is neither kept nor used.
    TutorialManager(TutorialDataContainer tutorialDataContainer,
                    TutorialContextDataContainer tutorialContextDataContainer, bool isTutorialActive = true);
    ~TutorialManager() override;

    void Inject(Engine::Container& container);

    // Once per start of the game, before the first room loads: conditions, then the overlays.
    Engine::Task<void> Initialize(Engine::GameObject& tutorialCanvas);

    // Starts or queues a tutorial unless it is complete. Called from signal handlers: a type the data
    // cannot make is logged and nothing is queued.
    void StartTutorial(TutorialType type);
    bool IsTutorialComplete(TutorialType type) const;
    bool IsOnboardingTutorialComplete() const override
    {
        return IsTutorialComplete(TutorialType::OnboardingTutorial);
    }

    // The first pooled overlay of the class, active or not.
    template <typename T> T* GetTutorialObject() const
    {
        for (const auto& object : _tutorialObjects)
            if (auto* found = dynamic_cast<T*>(object.Get()))
                return found;
        return nullptr;
    }
    // `amount` distinct overlays of the class, pooled ones first, made anew when the pool holds fewer.
    template <typename T> Engine::Task<std::vector<T*>> GetTutorialObjects(int amount)
    {
        std::vector<T*> result;
        for (const auto& object : _tutorialObjects)
        {
            if (static_cast<int>(result.size()) >= amount)
                break;
            if (auto* found = dynamic_cast<T*>(object.Get()))
                result.push_back(found);
        }
        const int missing = amount - static_cast<int>(result.size());
        for (int i = 0; i < missing; ++i)
        {
            Utils::ObjectTemplate prefab = co_await _tutorialContextDataContainer.GetTutorialObject(T::Name);
            TutorialObjectBase* made = InstantiateTutorialObject(prefab);
            if (auto* typed = dynamic_cast<T*>(made))
                result.push_back(typed);
        }
        co_return result;
    }
    TutorialObjectBase* InstantiateTutorialObject(const Utils::ObjectTemplate& prefab);
    void ReleaseAllTutorialObjects();
    size_t TutorialObjectsCount() const;

    const TutorialDataContainer& DataContainer() const { return _tutorialDataContainer; }
    const TutorialContextDataContainer& ContextDataContainer() const { return _tutorialContextDataContainer; }

protected:
    Engine::Task<void> PrepareTutorial() override;
    void OnTutorialFailed() override;

private:
    TutorialDataContainer _tutorialDataContainer;
    TutorialContextDataContainer _tutorialContextDataContainer;
    std::unique_ptr<TutorialFactory> _tutorialFactory;
    Engine::Ref<Engine::GameObject> _tutorialCanvas;
    std::vector<Engine::Ref<TutorialObjectBase>> _tutorialObjects;

    Engine::Container* _diContainer = nullptr;
    Engine::SignalBus* _signalBus = nullptr;
    const SaveLoadLogic::IProfileSaveDataHolder* _playerProfile = nullptr;
    TutorialRunConditionController* _runConditionController = nullptr;
    UI::UIManager* _uiManager = nullptr;
    SaveLoadLogic::SaveLoadManager* _saveLoadManager = nullptr;
};

} // namespace Cindervault::Tutorial
