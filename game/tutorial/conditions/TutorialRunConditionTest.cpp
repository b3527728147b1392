/*
 * Runs a detached coroutine that waits until Test is complete or the condition is destroyed, and
 * only in the first case logs and subscribes. A flag shared with the coroutine outlives the object
 * and tells the two apart.
 */
#include "game/tutorial/conditions/TutorialRunConditionTest.h"

#include "engine/async/Awaiters.h"
#include "engine/core/Log.h"
#include "game/foundation/signals/TutorialSignals.h"
#include "game/tutorial/TutorialManager.h"

namespace Cindervault::Tutorial
{

TutorialRunConditionTest::~TutorialRunConditionTest()
{
    *_isGone = true;
}

bool TutorialRunConditionTest::IsValid()
{
    return !IsComplete(TutorialType::Test);
}

void TutorialRunConditionTest::Setup()
{
    Engine::Forget(WaitForTestComplete(this, _isGone));
}

Engine::Task<void> TutorialRunConditionTest::WaitForTestComplete(TutorialRunConditionTest* self,
                                                                 std::shared_ptr<bool> isGone)
{
    // The flag is tested first: once it is true, self dangles and must not be read.
    std::function<bool()> ready = [self, isGone] { return *isGone || self->IsComplete(TutorialType::Test); };
    co_await Engine::WaitUntil(ready);
    if (*isGone)
        co_return;
    self->OnConditionMet();
    self->Listen<GameEvents::TutorialStartConditionSignal>([self] { self->OnConditionMet(); });
}

void TutorialRunConditionTest::OnConditionMet()
{
    Engine::Log::Error("TutorialRunConditionTest");
}

} // namespace Cindervault::Tutorial
