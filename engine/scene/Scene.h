#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine
{

// Owns the root objects. Each frame the loop calls Update(dt) and, last of all, ProcessDestroyed().
class Scene
{
public:
    Scene() = default;
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // A new active object, a root when no parent is given.
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    const std::vector<std::unique_ptr<GameObject>>& Roots() const { return _roots; }
    // The first object with that name, searching depth-first (inactive ones too).
    GameObject* FindObject(std::string_view name) const;

    // Start (once) for components that have not started, then Update, in hierarchy order.
    // Objects created during the pass take part from the next frame.
    void Update(float dt);

    // Deferred: the object (or component) keeps working until ProcessDestroyed, when it gets
    // OnDisable/OnDestroy, its Refs read null and its lifetime tokens expire.
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    void ProcessDestroyed();
    // Destroys every object now (used when a scene ends).
    void Clear();

private:
    friend class GameObject;

    void Teardown(GameObject& object);
    void CollectComponents(GameObject& object, std::vector<Component*>& out);

    std::vector<std::unique_ptr<GameObject>> _roots;
    // Bumped whenever objects or components are freed: an update pass holds plain pointers, valid only
    // while nothing is freed (freeing waits for ProcessDestroyed, which runs after the pass).
    std::uint64_t _frees = 0;
    size_t _lastUpdateCount = 0;
    std::vector<Ref<GameObject>> _pendingObjects;
    std::vector<Ref<Component>> _pendingComponents;
};

} // namespace Engine
