#pragma once

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/foundation/pools/ObjectsPoolBase.h"

#include <ranges>
#include <type_traits>
#include <vector>

namespace Cindervault::Utils
{

// The reuse rules shared by the pools of scene objects and of components. The search for a free element
// only moves forward, so an element its user deactivates again is reused only after DeactivateAll or
// DeactivateNonActive; that keeps handed-out rows in pool order.
template <typename Element> class TypedObjectsPool : public ObjectsPoolBase
{
    static constexpr bool HoldsObjects = std::is_same_v<Element, Engine::GameObject>;

public:
    // The next free element, activated; null (and logged) when a new one is needed and cannot be made.
    Element* GetNext()
    {
        for (;;)
        {
            const int index = _lastActiveIndex + 1;
            if (!CheckSize(index + 1))
                return nullptr;
            auto& slot = _pool[static_cast<size_t>(index)];
            if (IsNull(slot))
            {
                slot = CreateElement();
                if (IsNull(slot))
                    return nullptr;
                if constexpr (HoldsObjects)
                    slot->SetSiblingIndex(index);
            }
            Engine::GameObject& object = ObjectOf(*slot);
            if (object.ActiveSelf())
            {
                _lastActiveIndex = index;
                continue;
            }
            if constexpr (!HoldsObjects)
                object.SetSiblingIndex(index);
            object.SetActive(true);
            _lastActiveIndex = index;
            return slot.Get();
        }
    }

    void DeactivateAll()
    {
        _lastActiveIndex = -1;
        for (auto& element : _pool)
            if (!IsNull(element))
                ObjectOf(*element).SetActive(false);
    }

    // Compacts the pool without deactivating anything: elements in use first, free ones after, so the next
    // GetNext starts at the first free element. Destroyed elements are dropped.
    void DeactivateNonActive()
    {
        std::vector<Engine::Ref<Element>> active;
        std::vector<Engine::Ref<Element>> inactive;
        for (auto& element : _pool)
        {
            if (IsNull(element))
                continue;
            Engine::GameObject& object = ObjectOf(*element);
            // Scene-object pools keep the used objects at the front of their parent, list rows at the back.
            if (object.ActiveInHierarchy())
            {
                active.push_back(element);
                if constexpr (HoldsObjects)
                    object.SetAsFirstSibling();
                else
                    object.SetAsLastSibling();
            }
            else
            {
                inactive.push_back(element);
                if constexpr (HoldsObjects)
                    object.SetAsLastSibling();
                else
                    object.SetAsFirstSibling();
            }
        }
        _lastActiveIndex = static_cast<int>(active.size()) - 1;
        _pool = std::move(active);
        _pool.insert(_pool.end(), inactive.begin(), inactive.end());
    }

    // The elements from the start of the pool while they are active; it ends at the first one that is not.
    auto ActiveElements() const
    {
        return _pool |
               std::views::take_while([](const Engine::Ref<Element>& element)
                                      { return !IsNull(element) && ObjectOf(*element).ActiveSelf(); }) |
               std::views::transform([](const Engine::Ref<Element>& element) { return element.Get(); });
    }

    // Every element whose object is active, wherever it stands.
    int EnabledElementsCount() const
    {
        int count = 0;
        for (const auto& element : _pool)
            if (!IsNull(element) && ObjectOf(*element).ActiveSelf())
                ++count;
        return count;
    }

    int Length() const { return static_cast<int>(_pool.size()); }

private:
    static Engine::GameObject& ObjectOf(Element& element)
    {
        if constexpr (HoldsObjects)
            return element;
        else
            return element.Object();
    }

    // Grows by a third beyond the need, so a list that keeps growing does not instantiate on every call.
    bool CheckSize(int size)
    {
        if (Length() >= size)
            return true;
        const int target = size + size / 3;
        while (Length() < target)
        {
            auto element = CreateElement();
            if (IsNull(element))
                return false;
            _pool.push_back(element);
        }
        return true;
    }

    Engine::Ref<Element> CreateElement()
    {
        Engine::GameObject* object = InstantiatePrefab();
        if (!object)
            return {};
        object->SetActive(false);
        if constexpr (HoldsObjects)
            return Engine::Ref<Element>(object);
        else
        {
            Element* component = object->GetComponent<Element>();
            if (!component)
                Engine::Log::Error("Objects pool: the template under \"{}\" has no {}",
                                   object->Parent() ? object->Parent()->Name() : std::string(),
                                   Engine::TypeName<Element>());
            return Engine::Ref<Element>(component);
        }
    }

    std::vector<Engine::Ref<Element>> _pool;
    int _lastActiveIndex = -1;
};

} // namespace Cindervault::Utils
