/*
 * Keeps one constant table that pairs a condition's class name with the function that builds it,
 * and serves it as a span or by name lookup. A row's place in the table decides whether the
 * controller gets it.
 */
#include "game/tutorial/conditions/TutorialRunConditionsCatalogue.h"

#include "game/tutorial/conditions/TutorialRunConditionBossLong.h"
#include "game/tutorial/conditions/TutorialRunConditionBossMeet.h"
#include "game/tutorial/conditions/TutorialRunConditionBossShort.h"
#include "game/tutorial/conditions/TutorialRunConditionFirstBattle.h"
#include "game/tutorial/conditions/TutorialRunConditionFirstDeath.h"
#include "game/tutorial/conditions/TutorialRunConditionOnboarding.h"
#include "game/tutorial/conditions/TutorialRunConditionPrologue.h"
#include "game/tutorial/conditions/TutorialRunConditionSecondBattle.h"
#include "game/tutorial/conditions/TutorialRunConditionShop.h"
#include "game/tutorial/conditions/TutorialRunConditionTest.h"

namespace Cindervault::Tutorial
{

namespace
{

// The condition comes back injected but not set up; calling IsValid and Setup is left to the
// caller.
template <typename T> std::unique_ptr<TutorialRunConditionBase> Make(Engine::Container& container)
{
    auto condition = std::make_unique<T>();
    condition->Inject(container);
    return condition;
}

template <typename T> constexpr TutorialRunConditionsCatalogue::Row RowOf()
{
    return {T::Name, &Make<T>};
}

// The test row has to stay behind the controller's rows. A new controller condition goes before
// it, and the count in ControllerRows must grow with it, or the last controller row drops out of
// the span.
constexpr TutorialRunConditionsCatalogue::Row AllRows[] = {
    RowOf<TutorialRunConditionPrologue>(),     RowOf<TutorialRunConditionFirstBattle>(),
    RowOf<TutorialRunConditionSecondBattle>(), RowOf<TutorialRunConditionBossMeet>(),
    RowOf<TutorialRunConditionBossShort>(),    RowOf<TutorialRunConditionBossLong>(),
    RowOf<TutorialRunConditionOnboarding>(),   RowOf<TutorialRunConditionShop>(),
    RowOf<TutorialRunConditionFirstDeath>(),   RowOf<TutorialRunConditionTest>(),
};

} // namespace

std::span<const TutorialRunConditionsCatalogue::Row> TutorialRunConditionsCatalogue::ControllerRows()
{
    return std::span(AllRows).first(9);
}

const TutorialRunConditionsCatalogue::Row* TutorialRunConditionsCatalogue::Find(std::string_view className)
{
    // The search covers the test row too, and the result points into the static table, so the
    // caller must not free it.
    for (const Row& row : AllRows)
        if (row.ClassName == className)
            return &row;
    return nullptr;
}

} // namespace Cindervault::Tutorial
