#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiEvent.h"

namespace Cindervault::UI
{

// A button with a locked look. A tutorial can freeze it in one state until it lets go.
class LockedButton : public Engine::Component
{
public:
    Engine::UiEvent<> OnClick;

    // Without a button the one on the same object is used.
    LockedButton(Engine::Button* button, Engine::GameObject* lockedContainer)
        : _button(button), _lockedContainer(lockedContainer)
    {
    }

    bool IsLocked() const { return _isLocked; }
    bool IsInFixedState() const { return _isInFixedState; }
    void ChangeState(bool isLocked);
    void SetFixedState(bool isLocked);
    void RemoveFixedState() { _isInFixedState = false; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::GameObject> _lockedContainer;
    bool _isLocked = false;
    bool _isInFixedState = false;
};

} // namespace Cindervault::UI
