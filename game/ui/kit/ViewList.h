#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/foundation/injection/SceneInjector.h"

#include <functional>
#include <vector>

namespace Engine
{
class Container;
}

namespace Cindervault::UI
{

// The rows of a window's list: built by the template's factory the first time a show needs them, given
// their dependencies, and reused by every later show in list order.
template <typename Row> class ViewList
{
public:
    using Factory = std::function<Row&(Engine::GameObject& content)>;

    ViewList() = default;
    ViewList(Engine::GameObject& content, Factory factory) : _content(&content), _factory(std::move(factory))
    {
    }

    bool IsReady() const { return _content && _factory; }

    void HideAll()
    {
        for (auto& row : _rows)
            if (row)
                row->Object().SetActive(false);
    }

    // The row at index, shown; rows are made as needed. Null when the list has no template.
    Row* Take(size_t index, Engine::Container* container)
    {
        if (!IsReady())
            return nullptr;
        while (_rows.size() <= index)
        {
            Row& created = _factory(*_content);
            if (container)
                Installers::SceneInjector::InjectTree(*container, created.Object());
            _rows.emplace_back(&created);
        }
        Row* row = _rows[index].Get();
        if (row)
            row->Object().SetActive(true);
        return row;
    }

    // The rows in use, in list order.
    std::vector<Row*> Active() const
    {
        std::vector<Row*> rows;
        for (const auto& row : _rows)
            if (row && row->Object().ActiveSelf())
                rows.push_back(row.Get());
        return rows;
    }

private:
    Engine::Ref<Engine::GameObject> _content;
    Factory _factory;
    std::vector<Engine::Ref<Row>> _rows;
};

} // namespace Cindervault::UI
