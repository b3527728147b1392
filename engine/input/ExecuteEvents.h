#pragma once

#include "engine/scene/GameObject.h"

#include <vector>

namespace Engine
{

// Delivery of UI events to components by handler interface.
class ExecuteEvents
{
public:
    // Active, enabled components of the object that implement the handler.
    template <typename Handler> static std::vector<Handler*> Handlers(GameObject& object)
    {
        std::vector<Handler*> result;
        if (!object.ActiveInHierarchy())
            return result;
        for (auto& c : object.Components())
            if (c->IsActiveAndEnabled())
                if (auto* h = dynamic_cast<Handler*>(c.get()))
                    result.push_back(h);
        return result;
    }

    // The object itself or the first parent with a handler; null when there is none.
    template <typename Handler> static GameObject* GetEventHandler(GameObject* object)
    {
        for (GameObject* o = object; o; o = o->Parent())
            if (!Handlers<Handler>(*o).empty())
                return o;
        return nullptr;
    }

    // Calls every handler of the object; false when it has none.
    template <typename Handler, typename Call> static bool Execute(GameObject* object, Call call)
    {
        if (!object)
            return false;
        Ref<GameObject> alive(object);
        auto handlers = Handlers<Handler>(*object);
        std::vector<Ref<Component>> refs;
        for (Handler* h : handlers)
            refs.emplace_back(dynamic_cast<Component*>(h));
        for (size_t i = 0; i < handlers.size(); ++i)
            if (refs[i])
                call(*handlers[i]);
        return !handlers.empty();
    }

    // Executes on the first object up from `object` that has a handler, and returns it.
    template <typename Handler, typename Call>
    static GameObject* ExecuteHierarchy(GameObject* object, Call call)
    {
        GameObject* target = GetEventHandler<Handler>(object);
        Execute<Handler>(target, call);
        return target;
    }
};

} // namespace Engine
