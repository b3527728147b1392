#pragma once

#include "engine/core/TypeName.h"
#include "engine/di/BindingErrors.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Engine
{

class Container;

// A class fills its dependency fields in `void Inject(Container&)`, called after construction; that is what
// lets two services depend on each other.
template <typename T>
concept Injectable = requires(T& object, Container& container)
{
    object.Inject(container);
};

// The scene's dependency container: every service exists once and is owned here (or, for instances bound
// from scene objects and assets, by whoever made them). Main thread only.
//
// Order of events: Inject fields right after a lazy single instance is constructed (on its first
// resolution); bound instances and queued objects are injected by InitializeAll (or, for a bound instance,
// at its first resolution if that comes earlier), once each; then InitializeAll constructs every service
// bound with its interfaces and calls Initialize on each in binding order. DisposeAll calls Dispose in
// reverse binding order, like destructors, so a service can still use the services bound before it.
class Container
{
    struct Binding;

public:
    template <typename Impl> class BindingBuilder
    {
    public:
        // Also resolvable as `Key`, a base of the bound class.
        template <typename Key> BindingBuilder& As()
        {
            static_assert(std::is_base_of_v<Key, Impl>, "the bound class must derive from the key");
            _container.AddKey<Key, Impl>(_index);
            return *this;
        }

        // The service takes part in InitializeAll (constructed even if nothing depends on it, then
        // Initialize when it is an IInitializable) and in DisposeAll (when it is an IDisposable).
        BindingBuilder& WithInterfaces()
        {
            auto& binding = *_container._bindings[_index];
            binding.WithInterfaces = true;
            if constexpr (std::is_base_of_v<IInitializable, Impl>)
                binding.AsInitializable = [](void* p) -> IInitializable* { return static_cast<Impl*>(p); };
            if constexpr (std::is_base_of_v<IDisposable, Impl>)
                binding.AsDisposable = [](void* p) -> IDisposable* { return static_cast<Impl*>(p); };
            return *this;
        }

    private:
        friend class Container;
        BindingBuilder(Container& container, size_t index) : _container(container), _index(index) {}
        Container& _container;
        size_t _index;
    };

    Container() = default;
    ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    // A single instance of Impl, resolvable as Key, constructed on first resolution from copies of `args`
    // (pass std::ref for an argument the instance should refer to).
    template <typename Key, typename Impl = Key, typename... Args> BindingBuilder<Impl> Bind(Args&&... args)
    {
        static_assert(std::is_base_of_v<Key, Impl>, "the bound class must derive from the key");
        return BindFactory<Key, Impl>(
            [tuple = std::tuple<std::decay_t<Args>...>(std::forward<Args>(args)...)](Container&)
            { return std::apply([](const auto&... a) { return std::make_shared<Impl>(a...); }, tuple); });
    }

    // As Bind, with the instance made by `factory` (which may resolve other services).
    template <typename Key, typename Impl = Key>
    BindingBuilder<Impl>
    BindFactory(std::type_identity_t<std::function<std::shared_ptr<Impl>(Container&)>> factory)
    {
        ThrowIfBound<Key>();
        auto index = AddBinding<Impl>();
        _bindings[index]->Factory = [factory = std::move(factory)](Container& c) -> std::shared_ptr<void>
        { return factory(c); };
        AddKey<Key, Impl>(index);
        return BindingBuilder<Impl>(*this, index);
    }

    // An existing object, owned elsewhere, that must outlive the container.
    template <typename T> BindingBuilder<T> BindInstance(T& instance)
    {
        ThrowIfBound<T>();
        auto index = AddBinding<T>();
        _bindings[index]->Object = &instance;
        AddKey<T, T>(index);
        return BindingBuilder<T>(*this, index);
    }

    // An existing object the container shares ownership of.
    template <typename T> BindingBuilder<T> BindInstance(std::shared_ptr<T> instance)
    {
        if (!instance)
            throw BindingError("An empty pointer cannot be bound as " + TypeName<T>());
        ThrowIfBound<T>();
        auto index = AddBinding<T>();
        _bindings[index]->Object = instance.get();
        _bindings[index]->Owner = std::move(instance);
        AddKey<T, T>(index);
        return BindingBuilder<T>(*this, index);
    }

    // Throws MissingBindingError naming the type when nothing is bound as T.
    template <typename T> T& Resolve()
    {
        if (T* found = TryResolve<T>())
            return *found;
        throw MissingBindingError(TypeName<T>());
    }

    template <typename T> T* TryResolve()
    {
        auto it = _keys.find(std::type_index(typeid(T)));
        if (it == _keys.end())
            return nullptr;
        return static_cast<T*>(it->second.Cast(Materialize(it->second.BindingIndex)));
    }

    template <typename T> bool HasBinding() const { return _keys.contains(std::type_index(typeid(T))); }

    // Fills the object's dependency fields now; every call injects again.
    template <typename T> void Inject(T& object)
    {
        if constexpr (Injectable<T>)
            object.Inject(*this);
    }

    // Injected by the next InitializeAll, once, however often it was queued.
    template <typename T> void QueueForInjection(T& object)
    {
        _queue.push_back(QueuedObject{&object, [](Container& c, void* p) { c.Inject(*static_cast<T*>(p)); }});
    }

    // A new object, not bound, with its dependencies filled.
    template <typename T, typename... Args> std::unique_ptr<T> Instantiate(Args&&... args)
    {
        auto object = std::make_unique<T>(std::forward<Args>(args)...);
        Inject(*object);
        return object;
    }

    // Injects the bound instances and the queued objects, then constructs and initialises the services bound
    // with their interfaces. May be called again after more bindings: each object is injected and each
    // service initialised only once. An exception from an Initialize is logged with the service's name and
    // the others still run, so one broken service does not keep the rest of the scene from starting.
    void InitializeAll();

    // The class names of the services whose Initialize has run, in the order it ran.
    const std::vector<std::string>& InitializedServices() const { return _initializedServices; }

    // Disposes, once, the constructed services bound with their interfaces. Exceptions are logged, not
    // thrown: tear-down goes on. Also run by the destructor if not called before.
    void DisposeAll();

private:
    struct Binding
    {
        std::string TypeName;
        std::function<std::shared_ptr<void>(Container&)> Factory;
        std::shared_ptr<void> Owner;
        void* Object = nullptr;
        void (*InjectObject)(Container&, void*) = nullptr;
        IInitializable* (*AsInitializable)(void*) = nullptr;
        IDisposable* (*AsDisposable)(void*) = nullptr;
        bool WithInterfaces = false;
        bool Constructing = false;
        bool Injected = false;
        bool Initialized = false;
        bool Disposed = false;
    };

    struct Key
    {
        size_t BindingIndex;
        void* (*Cast)(void*);
    };

    struct QueuedObject
    {
        void* Object;
        void (*InjectObject)(Container&, void*);
    };

    template <typename Impl> size_t AddBinding()
    {
        auto binding = std::make_unique<Binding>();
        binding->TypeName = TypeName<Impl>();
        binding->InjectObject = [](Container& c, void* p) { c.Inject(*static_cast<Impl*>(p)); };
        _bindings.push_back(std::move(binding));
        return _bindings.size() - 1;
    }

    template <typename K> void ThrowIfBound() const
    {
        if (HasBinding<K>())
            throw BindingError(TypeName<K>() + " is bound twice");
    }

    template <typename K, typename Impl> void AddKey(size_t index)
    {
        ThrowIfBound<K>();
        _keys.emplace(std::type_index(typeid(K)),
                      Key{index, [](void* p) -> void* { return static_cast<K*>(static_cast<Impl*>(p)); }});
    }

    // The binding's object, constructed and injected if this is its first use.
    void* Materialize(size_t index);
    void InjectOnce(void* object, void (*inject)(Container&, void*));

    std::vector<std::unique_ptr<Binding>> _bindings;
    std::unordered_map<std::type_index, Key> _keys;
    std::vector<QueuedObject> _queue;
    std::unordered_set<const void*> _injected;
    std::vector<std::string> _initializedServices;
};

} // namespace Engine
