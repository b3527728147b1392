#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/signals/ScopedSubscription.h"
#include "game/foundation/injection/ISceneInjectable.h"
#include "game/player/save/TutorialType.h"
#include "game/ui/tutorial/TutorialFlowPoint.h"

#include <vector>

namespace Engine
{
class Button;
class CanvasGroup;
class GameObject;
class Image;
class SignalBus;
} // namespace Engine

namespace Cindervault::SaveLoadLogic
{
class IProfileSaveDataHolder;
}

namespace Cindervault::Tutorial
{

// Keeps a piece of interface locked until its tutorial is recorded complete or a running tutorial reaches
// its flow point. It decides once, when the player's record is there; once released it stays released for
// the run of the game. Flow points are not stored, so a lock waiting on one locks again at the next start
// unless its tutorial was completed meanwhile.
class TutorialLockedUI final : public Engine::Component, public Installers::ISceneInjectable
{
public:
    struct Settings
    {
        Engine::GameObject* LockPanel = nullptr;
        TutorialFlowPoint TargetFlowPoint = TutorialFlowPoint::None;
        // Left at the raw default this names Test, which never completes.
        TutorialType TargetTutorial = TutorialType::Test;
        std::vector<Engine::Button*> Buttons;
        std::vector<Engine::CanvasGroup*> CanvasGroups;
        std::vector<Engine::Image*> Images;
        std::vector<Engine::GameObject*> ObjectsToDisable;
    };

    void Configure(const Settings& settings);
    void Inject(Engine::Container& container) override;
    void OnEnable() override;

    void ChangeLock(bool isLocked);
    bool IsLocked() const { return _isLocked; }
    bool IsInitialized() const { return _isInitialized; }
    TutorialType TargetTutorial() const { return _targetTutorial; }
    TutorialFlowPoint TargetFlowPoint() const { return _targetFlowPoint; }

private:
    bool IsProfileReady() const;
    bool IsTargetTutorialComplete() const;
    void Initialize();
    void OnFlowPointReached(TutorialFlowPoint flowPoint);
    void OnTutorialCompleted(TutorialType type);

    Engine::Ref<Engine::GameObject> _lockPanel;
    TutorialFlowPoint _targetFlowPoint = TutorialFlowPoint::None;
    TutorialType _targetTutorial = TutorialType::Test;
    std::vector<Engine::Ref<Engine::Button>> _buttons;
    std::vector<Engine::Ref<Engine::CanvasGroup>> _canvasGroups;
    std::vector<Engine::Ref<Engine::Image>> _images;
    std::vector<Engine::Ref<Engine::GameObject>> _objectsToDisable;
    bool _isInitialized = false;
    bool _isLocked = false;

    Engine::SignalBus* _signalBus = nullptr;
    const SaveLoadLogic::IProfileSaveDataHolder* _profile = nullptr;
    Engine::ScopedSubscription _levelLoaded;
    Engine::ScopedSubscription _release;
    Engine::ScopedSubscription _completed;
};

} // namespace Cindervault::Tutorial
