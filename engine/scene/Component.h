#pragma once

#include <memory>

namespace Engine
{

class Container;
class GameObject;
class RectTransform;
class Scene;

// Behaviour attached to a GameObject. Hooks run in this order: Awake when the component is added;
// OnEnable/OnDisable whenever it becomes (in)active in the hierarchy or its own enabled flag flips;
// Start once, before its first Update after it first became active; Update each frame while
// active; OnDestroy when the object or the component is destroyed at the end of the frame.
// Awake runs inside AddComponent: set references through the constructor's arguments, or add
// components under an inactive parent and do the set-up in OnEnable/Start.
class Component
{
public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& Object() const { return *_gameObject; }
    RectTransform& Transform() const;
    Scene& GetScene() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool IsDestroyed() const { return _alive == nullptr; }

    std::weak_ptr<const void> LifetimeToken() const { return _alive; }

    template <typename T> T* GetComponent() const;

    // Fills the component's dependency fields from the container. Virtual so that a freshly built
    // object tree can be injected through its components' common base; after Awake, before OnEnable.
    virtual void Inject(Container& /*container*/) {}

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update(float /*dt*/) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Scene;

    // Brings the hooks in line with the current active-and-enabled state.
    void SyncEnabledState();

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _enabledState = false; // OnEnable ran and OnDisable has not yet
    bool _started = false;
    bool _tearingDown = false;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

} // namespace Engine

// GetComponent<T> needs the whole GameObject; its definition sits at the end of GameObject.h.
#include "engine/scene/GameObject.h"
