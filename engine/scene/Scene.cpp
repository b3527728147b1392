/*
 * Runs the life of the scene's objects: creation into the tree, the start and update passes, and
 * destruction in two stages. Destroy queues a weak Ref, and ProcessDestroyed later runs the hooks
 * through Teardown and erases the owning pointer, which frees the whole subtree. Update works on a
 * flat list of raw pointers, so every place here that frees something raises _frees first to let a
 * running pass stop. Clear tears down and frees the whole tree at once, without going through the
 * queues.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

namespace Engine
{

Scene::~Scene()
{
    Clear();
}

GameObject& Scene::CreateObject(std::string name, GameObject* parent)
{
    // A parent from another scene decides where the object lives, so that an object and its parent
    // share one scene.
    if (parent && parent->_scene != this)
        return parent->_scene->CreateObject(std::move(name), parent);
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& ref = *object;
    ref._parent = parent;
    // Set directly, without a refresh, because a new object has no components to notify.
    ref._activeInHierarchy = parent == nullptr || parent->_activeInHierarchy;
    (parent ? parent->_children : _roots).push_back(std::move(object));
    return ref;
}

static GameObject* FindRecursive(const GameObject& object, std::string_view name)
{
    if (object.Name() == name)
        return const_cast<GameObject*>(&object);
    for (auto& child : object.Children())
        if (GameObject* found = FindRecursive(*child, name))
            return found;
    return nullptr;
}

GameObject* Scene::FindObject(std::string_view name) const
{
    for (auto& root : _roots)
        if (GameObject* found = FindRecursive(*root, name))
            return found;
    return nullptr;
}

// An inactive object ends the walk for its whole subtree. An object's own components come before
// those of its children, which gives the pass its order.
void Scene::CollectComponents(GameObject& object, std::vector<Component*>& out)
{
    if (!object._activeInHierarchy)
        return;
    for (auto& c : object._components)
        if (c->_enabled)
            out.push_back(c.get());
    for (auto& child : object._children)
        CollectComponents(*child, out);
}

void Scene::Update(float dt)
{
    // Plain pointers, not weak references: taking one of every component each frame was a large part of the
    // pass. A component destroyed during the pass reads as not active (its lifetime token is gone); its
    // memory stays until ProcessDestroyed. Should anything be freed during the pass all the same, the pass
    // ends.
    std::vector<Component*> components;
    // The last pass's count is a good guess for this one and saves regrowing the list.
    components.reserve(_lastUpdateCount);
    for (auto& root : _roots)
        CollectComponents(*root, components);
    _lastUpdateCount = components.size();
    const std::uint64_t frees = _frees;
    for (Component* c : components)
    {
        // Checked before c is touched, since the pointer may dangle once something has been freed.
        if (_frees != frees)
            return;
        if (!c->_started && c->IsActiveAndEnabled())
        {
            // Set before the call, so that Start is not run again if it leads back into an update.
            c->_started = true;
            c->Start();
        }
    }
    // A separate loop, so that the collected components have had their Start before the first
    // Update. One that was inactive in the first loop and became active since is still not
    // started, and waits for the next pass.
    for (Component* c : components)
    {
        if (_frees != frees)
            return;
        if (c->_started && c->IsActiveAndEnabled())
            c->Update(dt);
    }
}

void Scene::Destroy(GameObject& object)
{
    if (object._pendingDestroy)
        return;
    object._pendingDestroy = true;
    _pendingObjects.emplace_back(&object);
}

void Scene::Destroy(Component& component)
{
    // The same component may be queued twice; the second Ref reads null once the first has been
    // handled.
    _pendingComponents.emplace_back(&component);
}

void Scene::Teardown(GameObject& object)
{
    // Also set on descendants that were never queued, so a Destroy call on them from a hook does
    // nothing.
    object._pendingDestroy = true;
    for (size_t i = 0; i < object._components.size(); ++i)
    {
        Component& c = *object._components[i];
        if (c._tearingDown)
            continue;
        c._tearingDown = true;
        // Lists built from here on leave this component out, because ComponentsOf skips those
        // tearing down.
        object.ComponentsChanged();
        c.SyncEnabledState();
        c.OnDestroy();
        // Dropped after OnDestroy, so Refs to the component still work inside its own hook.
        c._alive.reset();
    }
    for (size_t i = 0; i < object._children.size(); ++i)
        Teardown(*object._children[i]);
    object._alive.reset();
}

void Scene::ProcessDestroyed()
{
    // OnDestroy may destroy more; keep going until nothing is left.
    while (!_pendingObjects.empty() || !_pendingComponents.empty())
    {
        // Hooks may queue more while this batch runs; taking the queue out keeps the loop's
        // iterators valid and leaves the additions for the next round.
        auto components = std::move(_pendingComponents);
        _pendingComponents.clear();
        for (auto& ref : components)
        {
            Component* c = ref.Get();
            if (!c || c->_tearingDown)
                continue;
            c->_tearingDown = true;
            c->_gameObject->ComponentsChanged();
            c->SyncEnabledState();
            c->OnDestroy();
            c->_alive.reset();
            c->_gameObject->ComponentsChanged();
            auto& list = c->_gameObject->_components;
            // Searched for only now, because the hooks may have changed the list.
            auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
            if (it != list.end())
            {
                ++_frees;
                list.erase(it);
            }
        }

        auto objects = std::move(_pendingObjects);
        _pendingObjects.clear();
        for (auto& ref : objects)
        {
            GameObject* o = ref.Get();
            // If an ancestor earlier in the batch was destroyed, this object went with it and its
            // Ref reads null.
            if (!o)
                continue;
            Teardown(*o);
            // Fetched after Teardown, since a hook may have moved the object to another parent.
            auto& list = o->SiblingList();
            auto it = std::find_if(list.begin(), list.end(), [o](auto& p) { return p.get() == o; });
            if (it != list.end())
            {
                ++_frees;
                list.erase(it);
            }
        }
    }
}

void Scene::Clear()
{
    // Every hook runs before any object is freed, so OnDestroy may still look at other objects.
    for (size_t i = 0; i < _roots.size(); ++i)
        Teardown(*_roots[i]);
    // Whatever is queued belongs to the tree that has just been torn down, so there is nothing
    // left to process.
    _pendingObjects.clear();
    _pendingComponents.clear();
    ++_frees;
    _roots.clear();
}

} // namespace Engine
