#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace Engine
{

// Listener list of a widget (a button's click, a slider's value). Listeners run in the order they
// were added, over a snapshot, so a listener may add or remove listeners while it runs.
template <typename... Args> class UiEvent
{
public:
    using Listener = std::function<void(Args...)>;

    int AddListener(Listener listener)
    {
        int id = ++_lastId;
        _listeners.emplace_back(id, std::move(listener));
        return id;
    }
    void RemoveListener(int id)
    {
        std::erase_if(_listeners, [id](auto& entry) { return entry.first == id; });
    }
    void RemoveAllListeners() { _listeners.clear(); }
    size_t ListenerCount() const { return _listeners.size(); }

    void Invoke(Args... args) const
    {
        auto snapshot = _listeners;
        for (auto& [id, listener] : snapshot)
            if (IsListening(id))
                listener(args...);
    }

private:
    bool IsListening(int id) const
    {
        for (auto& entry : _listeners)
            if (entry.first == id)
                return true;
        return false;
    }

    std::vector<std::pair<int, Listener>> _listeners;
    int _lastId = 0;
};

} // namespace Engine
