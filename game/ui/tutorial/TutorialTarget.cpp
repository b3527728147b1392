/*
 * Readies the target through OnCreated, then registers it with the manager if the container has
 * one, so look-ups find it prepared.
 */
#include "game/ui/tutorial/TutorialTarget.h"

#include "engine/di/Container.h"
#include "game/ui/tutorial/TutorialTargetsManager.h"

namespace Cindervault::Tutorial
{

void TutorialTarget::Inject(Engine::Container& container)
{
    OnCreated();
    _targetsManager = container.TryResolve<TutorialTargetsManager>();
    if (_targetsManager)
        _targetsManager->AddTutorialTarget(*this);
}

} // namespace Cindervault::Tutorial
