#pragma once

#include "engine/di/Container.h"
#include "engine/di/IDisposable.h"
#include "game/foundation/installers/SceneInjector.h"
#include "game/foundation/pools/ObjectsPoolHelper.h"

#include <memory>

// The installers are compiled where the scene is assembled, not in this library: they bind the services of
// every subsystem, and those build on this one.

namespace Cindervault::Installers
{

// Binds every manager and service module of the game scene as one shared instance.
class GameInstaller
{
public:
    // The scene components and assets the bindings refer to, set by the scene.
    struct SceneReferences
    {
        // _uiManager, _roomsManager, _dragAndDropManager, _cardsPoolManager, _playerAttributeManager,
        // _playerDebuffManager, _comboManager, _effectsManager, _dropManager, _overlayManager,
        // _purchaseModuleParameters, _adModuleParameters, _audioLibrary, _musicSource, _audioSourcePool:
        // each joins here with the binding that uses it.
    };

    static void InstallBindings(Engine::Container& container, const SceneReferences& references = {})
    {
        // Before every binding, so that each pooled object created from here on has its dependencies filled.
        Utils::ObjectsPoolHelper::SetInstantiateCommand(SceneInjector::MakeInstantiateCommand(container));
        container.BindInstance(std::make_shared<InstantiateCommandRelease>()).WithInterfaces();

        (void)references;
        // Single instances, in this order (initialisation follows binding order). Each subsystem adds its
        // binding at its place:
        //  1 SaveLoadSystem            new
        //  2 SaveLoadManager           new, with interfaces
        //  3 AnimationTargetsManager   new
        //  4 UIManager                 instance _uiManager
        //  5 PlayerProfile             new
        //  6 PlayerCards               new
        //  7 PlayerAttributeManager    instance _playerAttributeManager
        //  8 PlayerStatsManager        new
        //  9 PlayerPerksManager        new
        // 10 PlayerDebuffManager       instance _playerDebuffManager
        // 11 RoomsManager              instance _roomsManager
        // 12 MapManager                new
        // 13 DragAndDropManager        instance _dragAndDropManager
        // 14 CardsPoolManager          instance _cardsPoolManager
        // 15 ComboManager              instance _comboManager
        // 16 PlayerUltimateManager     new, with interfaces
        // 17 EffectsManager            instance _effectsManager
        // 18 DropManager               instance _dropManager, with interfaces
        // 19 CritMissManager           new
        // 20 OverlayManager            instance _overlayManager
        // 21 QuestManager              new
        // 22 InternetConnectionChecker new (its constructor starts the connectivity probe)
        // 23 AudioModule               new (_audioLibrary, _musicSource, _audioSourcePool); the audio
        //                              library is bound nowhere else
        // 24 AnalyticsModule           new, with interfaces
        // 25 PurchaseModule            new, with interfaces (_purchaseModuleParameters)
        // 26 AdsModule                 new, with interfaces (_adModuleParameters)
        // 27 RemoteConfigModule        new, with interfaces
    }

private:
    // The shared command refers to the scene's container; once the scene ends a pool must find no command
    // rather than one that reaches a container that is gone. Bound first, so it is disposed last.
    class InstantiateCommandRelease final : public Engine::IDisposable
    {
    public:
        void Dispose() override { Utils::ObjectsPoolHelper::SetInstantiateCommand({}); }
    };
};

} // namespace Cindervault::Installers
