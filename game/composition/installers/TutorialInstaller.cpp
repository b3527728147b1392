/*
 * Turns the tutorial settings into two data containers and installs the tutorial manager built on
 * them. SceneReferences::Load reads the settings, registers them with the catalog, logs mismatches
 * between records, classes and tutorial types, and returns the containers. InstallBindings moves
 * these into the manager, binds it with its two companions and declares the tutorial signals on
 * the bus.
 */
#include "game/composition/installers/TutorialInstaller.h"

#include "engine/assets/AssetCatalog.h"
#include "engine/core/Log.h"
#include "game/battle/IOnboardingProgress.h"
#include "game/player/migrations/ITutorialRunConditionController.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialSettings.h"
#include "game/tutorial/conditions/TutorialRunConditionController.h"
#include "game/tutorial/objects/TutorialObjectsCatalogue.h"
#include "game/tutorial/scripts/TutorialScriptsCatalogue.h"
#include "game/ui/tutorial/TutorialTargetsManager.h"

#include <algorithm>
#include <memory>
#include <string>

namespace Cindervault::Installers
{

TutorialInstaller::SceneReferences TutorialInstaller::SceneReferences::Load(Engine::AssetCatalog& catalog)
{
    auto settings = std::make_shared<const Tutorial::TutorialSettings>(Tutorial::TutorialSettings::Load());
    Tutorial::TutorialObjectsCatalogue::Register(catalog, settings);
    // An unknown class is logged but does not stop the load: the loop goes on, so one run reports
    // all the wrong names, and the record still goes into the data container below.
    for (const auto& record : settings->Tutorials)
        if (!Tutorial::TutorialScriptsCatalogue::Find(record.ClassName))
            Engine::Log::Error("[Tutorial] {} names the unknown tutorial class {}",
                               GlobalEnums::ToString(record.Type), record.ClassName);
    std::string unscripted;
    for (const auto& entry : GlobalEnums::EnumEntries<Tutorial::TutorialType>())
    {
        // Undefined is let through, so it is never listed as missing. For any other type a single
        // matching record is enough.
        const bool known = entry.Value == Tutorial::TutorialType::Undefined ||
                           std::any_of(settings->Tutorials.begin(), settings->Tutorials.end(),
                                       [&](const auto& record) { return record.Type == entry.Value; });
        // The separator appears only from the second name on: missing types First and Second give
        // "First, Second".
        if (!known)
            unscripted += (unscripted.empty() ? "" : ", ") + std::string(entry.Name);
    }
    // The scripted tutorials join one by one; until then their types have no record and never start.
    if (!unscripted.empty())
        Engine::Log::Info("[Tutorial] no script yet for {}", unscripted);
    // Braces fill the members in declaration order, the context container first. The
    // TutorialManager constructor takes the two the other way round.
    return {Tutorial::TutorialContextDataContainer(settings->Overlays, &catalog),
            Tutorial::TutorialDataContainer(settings->Tutorials)};
}

// Takes the references by value so that the containers can be moved into the manager.
void TutorialInstaller::InstallBindings(Engine::Container& container, SceneReferences references)
{
    // 1 TutorialManager: constructed here from the two data containers, bound as that instance and queued for
    //   injection, so its dependencies are filled before any initialisation runs.
    auto manager = std::make_shared<Tutorial::TutorialManager>(
        std::move(references._tutorialDataContainer), std::move(references._tutorialContextDataContainer),
        true);
    container.BindInstance(manager).As<GameLogic::Player::IOnboardingProgress>();
    container.QueueForInjection(*manager);
    // 2 TutorialRunConditionController and TutorialTargetsManager: new.
    container.Bind<Tutorial::TutorialRunConditionController>()
        .As<Utils::GameUpdate::ITutorialRunConditionController>();
    container.Bind<Tutorial::TutorialTargetsManager>();
    auto& bus = container.Resolve<Engine::SignalBus>();
    for (const auto& declaration : Declarations())
        declaration.Declare(bus);
}

} // namespace Cindervault::Installers
