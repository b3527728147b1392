/*
 * Builds tutorials by class name. A lookup walks a fixed table and returns the matching row;
 * calling that row's Make with a container gives a fresh tutorial, already injected. The lookup
 * itself creates no tutorial, so asking whether a name is known is cheap.
 */
#include "game/tutorial/scripts/TutorialScriptsCatalogue.h"

#include "engine/di/Container.h"
#include "game/tutorial/scripts/BossLongTutorial.h"
#include "game/tutorial/scripts/BossMeetTutorial.h"
#include "game/tutorial/scripts/BossShortTutorial.h"
#include "game/tutorial/scripts/FirstBattleTutorial.h"
#include "game/tutorial/scripts/FirstDeathTutorial.h"
#include "game/tutorial/scripts/OnboardingTutorial.h"
#include "game/tutorial/scripts/PrologueStartTutorial.h"
#include "game/tutorial/scripts/SecondBattleTutorial.h"
#include "game/tutorial/scripts/ShopTutorial.h"
#include "game/tutorial/scripts/TestTutorial.h"

namespace Cindervault::Tutorial
{

namespace
{

template <typename T> std::shared_ptr<ITutorial> Make(Engine::Container& container)
{
    auto tutorial = std::make_shared<T>();
    // Called on the concrete type, before the return turns the pointer into an ITutorial.
    tutorial->Inject(container);
    return tutorial;
}

} // namespace

std::span<const TutorialScriptsCatalogue::Row> TutorialScriptsCatalogue::Rows()
{
    // Static because the span and the pointer from Find refer to these rows and must stay valid
    // after the call.
    static const Row rows[] = {
        {TestTutorial::Name, &Make<TestTutorial>},
        {PrologueStartTutorial::Name, &Make<PrologueStartTutorial>},
        {FirstBattleTutorial::Name, &Make<FirstBattleTutorial>},
        {SecondBattleTutorial::Name, &Make<SecondBattleTutorial>},
        {BossMeetTutorial::Name, &Make<BossMeetTutorial>},
        {BossShortTutorial::Name, &Make<BossShortTutorial>},
        {ShopTutorial::Name, &Make<ShopTutorial>},
        {FirstDeathTutorial::Name, &Make<FirstDeathTutorial>},
        {BossLongTutorial::Name, &Make<BossLongTutorial>},
        {OnboardingTutorial::Name, &Make<OnboardingTutorial>},
    };
    return rows;
}

const TutorialScriptsCatalogue::Row* TutorialScriptsCatalogue::Find(std::string_view className)
{
    // Names must match exactly, case included; an unknown one gives null, which the caller has to
    // check.
    for (const Row& row : Rows())
        if (row.ClassName == className)
            return &row;
    return nullptr;
}

} // namespace Cindervault::Tutorial
