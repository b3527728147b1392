/*
 * Keeps the scene tree consistent by moving ownership between sibling lists and pushing the active
 * state down to components. A node is owned either by its parent's child list or by the scene's
 * roots, and SiblingList picks between them from _parent, so the old list has to be fetched before
 * _parent changes. SetActive and SetParent both finish in RefreshActiveInHierarchy, which compares
 * against a cached flag and syncs components when it changes.
 */
#include "engine/scene/GameObject.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/VecMath.h"

#include <algorithm>

namespace Engine
{
using namespace VecMath;

GameObject::GameObject(Scene& scene, std::string name)
    : _scene(&scene), _name(std::move(name)), _transform(*this)
{
}

// Children and components go with the object; by now Scene::Teardown has run their hooks.
GameObject::~GameObject() = default;

void GameObject::SetActive(bool active)
{
    if (_activeSelf == active)
        return;
    _activeSelf = active;
    RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy()
{
    // The parent's cached flag already reflects its own ancestors, so one level is enough. Under
    // an inactive parent, SetActive(true) changes _activeSelf but leaves this false, and the walk
    // stops here.
    bool now = _activeSelf && (_parent == nullptr || _parent->_activeInHierarchy);
    if (now == _activeInHierarchy)
        return;
    _activeInHierarchy = now;
    // Hooks may add components or move children, so walk by index and re-check sizes.
    for (size_t i = 0; i < _components.size(); ++i)
        _components[i]->SyncEnabledState();
    for (size_t i = 0; i < _children.size(); ++i)
        _children[i]->RefreshActiveInHierarchy();
}

void GameObject::AttachComponent(std::unique_ptr<Component> component)
{
    Component* c = component.get();
    c->_gameObject = this;
    _components.push_back(std::move(component));
    // Cleared before Awake, so that a lookup made there finds the new component.
    ComponentsChanged();
    c->Awake();
    // Awake may have led to the component's teardown, which drops _alive; its enabled state is
    // then left alone.
    if (c->_alive)
        c->SyncEnabledState();
}

// An object does not count as its own child, which is why SetParent tests parent == this
// separately.
bool GameObject::IsChildOf(const GameObject& ancestor) const
{
    for (const GameObject* o = _parent; o; o = o->_parent)
        if (o == &ancestor)
            return true;
    return false;
}

std::vector<std::unique_ptr<GameObject>>& GameObject::SiblingList() const
{
    return _parent ? _parent->_children : _scene->_roots;
}

void GameObject::SetParent(GameObject* parent, bool keepWorldPosition)
{
    if (parent == _parent)
        return;
    if (parent && (parent == this || parent->IsChildOf(*this)))
    {
        Log::Error("Cannot parent '{}' under '{}': that would make a cycle", _name, parent->_name);
        return;
    }
    if (parent && parent->_scene != _scene)
    {
        Log::Error("Cannot parent '{}' under '{}': they belong to different scenes", _name, parent->_name);
        return;
    }

    // Read while the old parent is still linked, since these walk up through _parent.
    Vec2 worldPosition = _transform.WorldPosition();
    float worldRotation = _transform.WorldRotation();
    Vec2 worldScale = _transform.WorldScale();

    auto& oldList = SiblingList();
    auto it = std::find_if(oldList.begin(), oldList.end(), [this](auto& p) { return p.get() == this; });
    // Holds the ownership between the two lists; without it the erase would destroy this object.
    std::unique_ptr<GameObject> self = std::move(*it);
    oldList.erase(it);
    _parent = parent;
    SiblingList().push_back(std::move(self));

    if (keepWorldPosition)
    {
        float parentRotation = parent ? parent->_transform.WorldRotation() : 0.0f;
        Vec2 parentScale = parent ? parent->_transform.WorldScale() : Vec2{1, 1};
        // World rotation is a sum and world scale a product up the tree, so subtracting and
        // dividing undo them: world 50 degrees under a parent at 30 gives 20, and world scale 2
        // under 4 gives 0.5. A parent scale of zero cannot be divided out, so the world scale is
        // stored unchanged.
        _transform.SetRotation(worldRotation - parentRotation);
        _transform.SetLocalScale(Vec2{parentScale.X != 0 ? worldScale.X / parentScale.X : worldScale.X,
                                      parentScale.Y != 0 ? worldScale.Y / parentScale.Y : worldScale.Y});
        _transform.SetWorldPosition(worldPosition);
    }
    RefreshActiveInHierarchy();
}

GameObject& GameObject::CreateChild(std::string name)
{
    return _scene->CreateObject(std::move(name), this);
}

// Takes one name off the path per pass: "a/b" looks for "a" here, then "b" below it. The first
// child with a matching name is followed with no backtracking, so a later sibling of the same name
// is not tried. An empty path gives null, not this object.
GameObject* GameObject::Find(std::string_view path) const
{
    const GameObject* current = this;
    while (!path.empty() && current)
    {
        size_t slash = path.find('/');
        std::string_view head = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const GameObject* next = nullptr;
        for (auto& child : current->_children)
            if (child->_name == head)
            {
                next = child.get();
                break;
            }
        current = next;
    }
    return const_cast<GameObject*>(current == this ? nullptr : current);
}

int GameObject::GetSiblingIndex() const
{
    auto& list = SiblingList();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this)
            return static_cast<int>(i);
    return -1;
}

void GameObject::SetSiblingIndex(int index)
{
    auto& list = SiblingList();
    int current = GetSiblingIndex();
    int target = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (current < 0 || current == target)
        return;
    std::unique_ptr<GameObject> self = std::move(list[current]);
    list.erase(list.begin() + current);
    // The target is the index after removal: moving A to 2 in [A, B, C] leaves [B, C], then gives
    // [B, C, A].
    list.insert(list.begin() + target, std::move(self));
}

void GameObject::SetAsLastSibling()
{
    SetSiblingIndex(static_cast<int>(SiblingList().size()) - 1);
}

} // namespace Engine
