#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Engine
{

class Scene;

// A node of the scene tree. The parent owns its children, the object owns its components;
// sibling order is draw order (later siblings are drawn on top).
class GameObject
{
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    Scene& GetScene() const { return *_scene; }
    RectTransform& Transform() { return _transform; }
    const RectTransform& Transform() const { return _transform; }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);
    // True from Destroy until the end of the frame, when the object goes away.
    bool IsDestroying() const { return _pendingDestroy; }

    GameObject* Parent() const { return _parent; }
    // Null parent makes the object a root of its scene. Keeping the world position keeps where
    // the pivot is on screen, and the on-screen rotation and scale.
    void SetParent(GameObject* parent, bool keepWorldPosition = true);
    bool IsChildOf(const GameObject& ancestor) const;

    size_t ChildCount() const { return _children.size(); }
    GameObject* Child(size_t index) const
    {
        return index < _children.size() ? _children[index].get() : nullptr;
    }
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return _children; }
    GameObject& CreateChild(std::string name);
    // A direct child by name, or a path of names separated by '/'.
    GameObject* Find(std::string_view path) const;

    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    template <typename T, typename... Args> T& AddComponent(Args&&... args)
    {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        AttachComponent(std::move(component));
        return ref;
    }
    template <typename T> T* GetComponent() const
    {
        const auto& all = ComponentsOf<T>();
        return all.empty() ? nullptr : all.front();
    }
    template <typename T> std::vector<T*> GetComponents() const { return ComponentsOf<T>(); }
    // The components of type T (or implementing T), in the order they were added. The list is
    // cached until the object's components change; copy it before running code that may add or
    // destroy components.
    template <typename T> const std::vector<T*>& ComponentsOf() const
    {
        const std::type_info* key = &typeid(T);
        for (auto& entry : _typeCache)
            if (entry.first == key)
                return *static_cast<const std::vector<T*>*>(entry.second.get());
        auto found = std::make_shared<std::vector<T*>>();
        for (auto& c : _components)
            if (!c->_tearingDown)
                if (auto* t = dynamic_cast<T*>(c.get()))
                    found->push_back(t);
        _typeCache.emplace_back(key, found);
        return *found;
    }
    // As ComponentsOf, each with the component it is part of, for interfaces that are not components
    // themselves: asking whether one is enabled then needs no cast on every pass.
    template <typename T> struct Part
    {
        Component* Owner;
        T* Interface;
    };
    template <typename T> const std::vector<Part<T>>& ComponentPartsOf() const
    {
        const std::type_info* key = &typeid(Part<T>);
        for (auto& entry : _typeCache)
            if (entry.first == key)
                return *static_cast<const std::vector<Part<T>>*>(entry.second.get());
        auto found = std::make_shared<std::vector<Part<T>>>();
        for (auto& c : _components)
            if (!c->_tearingDown)
                if (auto* t = dynamic_cast<T*>(c.get()))
                    found->push_back({c.get(), t});
        _typeCache.emplace_back(key, found);
        return *found;
    }
    // This object first, then its descendants depth-first in sibling order.
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const
    {
        if (!includeInactive && !_activeInHierarchy)
            return nullptr;
        if (T* t = GetComponent<T>())
            return t;
        for (auto& child : _children)
            if (T* t = child->GetComponentInChildren<T>(includeInactive))
                return t;
        return nullptr;
    }
    template <typename T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const
    {
        std::vector<T*> result;
        CollectInChildren(result, includeInactive);
        return result;
    }
    // This object first, then its ancestors.
    template <typename T> T* GetComponentInParent() const
    {
        for (const GameObject* o = this; o; o = o->_parent)
            if (T* t = o->GetComponent<T>())
                return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    std::weak_ptr<const void> LifetimeToken() const { return _alive; }

private:
    friend class Scene;
    friend class Component;

    template <typename T> void CollectInChildren(std::vector<T*>& out, bool includeInactive) const
    {
        if (!includeInactive && !_activeInHierarchy)
            return;
        for (T* t : ComponentsOf<T>())
            out.push_back(t);
        for (auto& child : _children)
            child->CollectInChildren(out, includeInactive);
    }

    void AttachComponent(std::unique_ptr<Component> component);
    void ComponentsChanged() { _typeCache.clear(); }
    void RefreshActiveInHierarchy();
    std::vector<std::unique_ptr<GameObject>>& SiblingList() const;

    Scene* _scene;
    std::string _name;
    RectTransform _transform;
    GameObject* _parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    mutable std::vector<std::pair<const std::type_info*, std::shared_ptr<void>>> _typeCache;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _pendingDestroy = false;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

template <typename T> T* Component::GetComponent() const
{
    return _gameObject->GetComponent<T>();
}

} // namespace Engine
