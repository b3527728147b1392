#pragma once

#include "engine/core/TypeName.h"
#include "engine/signals/ScopedSubscription.h"
#include "engine/signals/SubscriptionToken.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine
{

// A signal type may give its log name as `static constexpr const char* Name = "...";`; otherwise its
// demangled type name is used.
template <typename T> std::string SignalName()
{
    if constexpr (requires { T::Name; })
        return std::string(T::Name);
    else
        return TypeName<T>();
}

// Typed one-to-many notifications, delivered synchronously. Main thread only.
//
// Fire calls the subscribers present when it starts, in the order they subscribed. One unsubscribed by an
// earlier handler of the same firing is skipped; one subscribed during the firing is first called by the
// next firing. A handler that throws is logged with the signal's name and the others are still called: one
// broken subscriber must not keep the rest (a save, say) from hearing the signal, so Fire never throws.
//
// Every signal type is declared once before use. A declared type fired with no subscriber logs a warning
// unless declared with an optional subscriber; an undeclared type fired logs an error and is dropped (and
// subscribing to one logs an error, though the subscription is kept for a later declaration).
class SignalBus
{
    struct Slot;

public:
    class Declaration
    {
    public:
        // Firing with nobody listening is expected: drop the signal silently.
        Declaration& OptionalSubscriber()
        {
            _slot->Optional = true;
            return *this;
        }

    private:
        friend class SignalBus;
        explicit Declaration(Slot& slot) : _slot(&slot) {}
        Slot* _slot;
    };

    SignalBus() = default;
    ~SignalBus();
    SignalBus(const SignalBus&) = delete;
    SignalBus& operator=(const SignalBus&) = delete;

    template <typename T> Declaration DeclareSignal()
    {
        Slot& slot = SlotFor<T>();
        if (slot.Declared)
            WarnRedeclared(slot);
        slot.Declared = true;
        return Declaration(slot);
    }

    template <typename T> bool IsDeclared() const
    {
        auto it = _slots.find(std::type_index(typeid(T)));
        return it != _slots.end() && it->second.Declared;
    }

    // `handler` takes `const T&` (or a base of T) or nothing. The subscription lasts until it is destroyed:
    // what components and services hold.
    template <typename T, typename F> ScopedSubscription SubscribeScoped(F&& handler)
    {
        return ScopedSubscription(_lifeline, Subscribe<T>(std::forward<F>(handler)));
    }

    // As SubscribeScoped, for a subscriber that lives exactly as long as the bus: the token only serves
    // TryUnsubscribe.
    template <typename T, typename F> SubscriptionToken Subscribe(F&& handler)
    {
        std::function<void(const void*)> call;
        if constexpr (std::is_invocable_v<std::decay_t<F>&, const T&>)
            call = [f = std::forward<F>(handler)](const void* signal) mutable
            { f(*static_cast<const T*>(signal)); };
        else
        {
            static_assert(std::is_invocable_v<std::decay_t<F>&>, "a handler takes the signal or nothing");
            call = [f = std::forward<F>(handler)](const void*) mutable { f(); };
        }
        return AddSubscriber(std::type_index(typeid(T)), SlotFor<T>(), std::move(call));
    }

    // False when the token names no current subscription (never made, or already removed).
    bool TryUnsubscribe(SubscriptionToken token);

    template <typename T> void Fire(const T& signal)
    {
        auto it = _slots.find(std::type_index(typeid(T)));
        if (it == _slots.end() || !it->second.Declared)
        {
            ReportUndeclared(SignalName<T>());
            return;
        }
        Dispatch(it->second, &signal);
    }

    template <typename T> size_t SubscriberCount() const
    {
        auto it = _slots.find(std::type_index(typeid(T)));
        return it == _slots.end() ? 0 : it->second.Subscribers.size();
    }

private:
    struct Subscriber
    {
        std::uint64_t Id;
        std::function<void(const void*)> Call;
        bool Active = true;
    };

    struct Slot
    {
        std::string Name;
        bool Declared = false;
        bool Optional = false;
        std::vector<std::shared_ptr<Subscriber>> Subscribers;
    };

    template <typename T> Slot& SlotFor()
    {
        auto [it, added] = _slots.try_emplace(std::type_index(typeid(T)));
        if (added)
            it->second.Name = SignalName<T>();
        return it->second;
    }

    SubscriptionToken AddSubscriber(std::type_index type, Slot& slot, std::function<void(const void*)> call);
    void Dispatch(const Slot& slot, const void* signal);
    static void ReportUndeclared(const std::string& name);
    static void WarnRedeclared(const Slot& slot);

    // Slots are never erased, so references to them (held by a Declaration) stay valid.
    std::unordered_map<std::type_index, Slot> _slots;
    std::unordered_map<std::uint64_t, std::type_index> _owners;
    std::uint64_t _nextId = 1;
    // Scoped subscriptions watch this: it expires first when the bus is destroyed.
    std::shared_ptr<SignalBus> _lifeline{this, [](SignalBus*) {}};
};

} // namespace Engine
