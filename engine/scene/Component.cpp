/*
 * Works out whether a component is effectively enabled and runs OnEnable or OnDisable only when
 * that answer changes.
 */
#include "engine/scene/Component.h"

#include "engine/scene/GameObject.h"

namespace Engine
{

RectTransform& Component::Transform() const
{
    return _gameObject->Transform();
}
Scene& Component::GetScene() const
{
    return _gameObject->GetScene();
}

void Component::SetEnabled(bool enabled)
{
    if (_enabled == enabled)
        return;
    _enabled = enabled;
    SyncEnabledState();
}

bool Component::IsActiveAndEnabled() const
{
    return _alive && _enabled && _gameObject->ActiveInHierarchy();
}

void Component::SyncEnabledState()
{
    bool shouldBe = IsActiveAndEnabled() && !_tearingDown;
    if (shouldBe == _enabledState)
        return;
    // Stored before the hook runs, so a SetEnabled call made inside the hook compares against the
    // new state.
    _enabledState = shouldBe;
    if (shouldBe)
        OnEnable();
    else
        OnDisable();
}

} // namespace Engine
