/*
 * Supplies the run conditions with the saved dungeon position, tutorial completion and a common
 * way to start. The services are looked up at injection and may be null; the readers then return
 * 0, an empty key or not complete.
 */
#include "game/tutorial/conditions/TutorialRunConditionBase.h"

#include "engine/di/Container.h"
#include "engine/storage/Prefs.h"
#include "game/foundation/PrefsNames.h"
#include "game/tutorial/TutorialManager.h"

namespace Cindervault::Tutorial
{

void TutorialRunConditionBase::Inject(Engine::Container& container)
{
    _tutorialManager = container.TryResolve<TutorialManager>();
    _signalBus = container.TryResolve<Engine::SignalBus>();
    _prefs = container.TryResolve<Engine::Prefs>();
}

int TutorialRunConditionBase::Level() const
{
    return _prefs ? _prefs->GetInt(Utils::PrefsNames::CurrentDungeonLevel, 0) : 0;
}

int TutorialRunConditionBase::Room() const
{
    return _prefs ? _prefs->GetInt(Utils::PrefsNames::CurrentRoomId, 0) : 0;
}

std::string TutorialRunConditionBase::BossRootKey() const
{
    return _prefs ? _prefs->GetString(Utils::PrefsNames::BossRootKeySave, "") : std::string();
}

bool TutorialRunConditionBase::IsComplete(TutorialType type) const
{
    return _tutorialManager && _tutorialManager->IsTutorialComplete(type);
}

// Without a manager nothing is started, yet the condition still stops listening and counts as
// started. Handlers that test the flag return early from then on.
void TutorialRunConditionBase::Start(TutorialType type)
{
    if (_tutorialManager)
        _tutorialManager->StartTutorial(type);
    Dispose();
    _isTutorialStarted = true;
}

} // namespace Cindervault::Tutorial
