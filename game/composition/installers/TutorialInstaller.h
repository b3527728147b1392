#pragma once

#include "engine/di/Container.h"
#include "engine/signals/SignalBus.h"
#include "game/composition/installers/SignalDeclaration.h"
#include "game/foundation/signals/TutorialSignals.h"
#include "game/tutorial/TutorialContextDataContainer.h"
#include "game/tutorial/TutorialDataContainer.h"

#include <array>
#include <span>

namespace Engine
{
class AssetCatalog;
}

namespace Cindervault::Installers
{

// Binds the tutorial engine and declares its signals.
class TutorialInstaller
{
public:
    struct SceneReferences
    {
        Tutorial::TutorialContextDataContainer _tutorialContextDataContainer;
        Tutorial::TutorialDataContainer _tutorialDataContainer;

        // From the tutorial data: the overlay templates join the catalog, and every class the data names
        // is checked at once, so a wrong name shows at start-up rather than when its tutorial is due.
        static SceneReferences Load(Engine::AssetCatalog& catalog);
    };

    static std::span<const SignalDeclaration> Declarations()
    {
        // The start condition of the test tutorial is required: it exists to be heard.
        static constexpr std::array declarations = {
            SignalDeclaration::Required<GameEvents::TutorialStartConditionSignal>(),
            SignalDeclaration::Optional<GameEvents::TutorialCompletedSignal>(),
            SignalDeclaration::Optional<GameEvents::TutorialFlowPointReachedSignal>(),
        };
        return declarations;
    }

    // Needs the signal bus, so it runs after the signal installer.
    static void InstallBindings(Engine::Container& container, SceneReferences references = {});
};

} // namespace Cindervault::Installers
