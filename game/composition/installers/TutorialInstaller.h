#pragma once

#include "engine/di/Container.h"
#include "engine/signals/SignalBus.h"
#include "game/composition/installers/SignalDeclaration.h"
#include "game/foundation/signals/TutorialSignals.h"

#include <array>
#include <span>

namespace Cindervault::Installers
{

// Binds the tutorial engine and declares its signals.
class TutorialInstaller
{
public:
    struct SceneReferences
    {
        // _tutorialContextDataContainer and _tutorialDataContainer join here with the tutorial manager.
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
    static void InstallBindings(Engine::Container& container, const SceneReferences& references = {})
    {
        (void)references;
        // 1 TutorialManager: constructed here from the two data containers, bound as that instance and
        //   queued for injection, so its dependencies are filled before any initialisation runs.
        // 2 TutorialRunConditionController and TutorialTargetsManager: new.
        auto& bus = container.Resolve<Engine::SignalBus>();
        for (const auto& declaration : Declarations())
            declaration.Declare(bus);
    }
};

} // namespace Cindervault::Installers
