/*
 * Constructs, injects, starts and tears down the bound services. Materialize is the path by which
 * a bound service is constructed and injected; resolution and InitializeAll both go through it,
 * and flags on each Binding keep the steps from repeating. InitializeAll works in phases: it
 * injects objects that already exist, then constructs the services bound with their interfaces,
 * and only then starts calling Initialize.
 */
#include "engine/di/Container.h"

#include "engine/core/Log.h"

#include <exception>

namespace Engine
{

Container::~Container()
{
    DisposeAll();
    // Reverse binding order: a service may still use the ones bound before it while it is destroyed.
    for (auto it = _bindings.rbegin(); it != _bindings.rend(); ++it)
        (*it)->Owner.reset();
}

void* Container::Materialize(size_t index)
{
    // A factory may add bindings and grow the vector; this reference stays valid because each
    // Binding has its own heap allocation.
    Binding& binding = *_bindings[index];
    if (binding.Object == nullptr)
    {
        if (binding.Constructing)
            throw BindingError("Circular construction of " + binding.TypeName +
                               ": a factory needs the object it is making; move that dependency to Inject");
        binding.Constructing = true;
        std::shared_ptr<void> made;
        try
        {
            made = binding.Factory(*this);
        }
        catch (...)
        {
            binding.Constructing = false;
            throw;
        }
        binding.Constructing = false;
        binding.Owner = std::move(made);
        // Object is set before injection, so two services that resolve each other in Inject find
        // this pointer instead of constructing again.
        binding.Object = binding.Owner.get();
    }
    if (!binding.Injected)
    {
        // Marked first: Inject may resolve a service whose own Inject resolves this one again.
        binding.Injected = true;
        InjectOnce(binding.Object, binding.InjectObject);
    }
    return binding.Object;
}

// The set is keyed by address, so an object that is both bound and queued, or queued twice, is
// injected once.
void Container::InjectOnce(void* object, void (*inject)(Container&, void*))
{
    if (_injected.insert(object).second)
        inject(*this, object);
}

void Container::InitializeAll()
{
    for (size_t i = 0; i < _bindings.size(); ++i)
        if (_bindings[i]->Object != nullptr)
            Materialize(i);
    // Injecting a queued object may queue more; they are injected in the same pass.
    for (size_t i = 0; i < _queue.size(); ++i)
        InjectOnce(_queue[i].Object, _queue[i].InjectObject);
    _queue.clear();

    for (size_t i = 0; i < _bindings.size(); ++i)
        if (_bindings[i]->WithInterfaces)
            Materialize(i);

    for (size_t i = 0; i < _bindings.size(); ++i)
    {
        Binding& binding = *_bindings[i];
        if (!binding.WithInterfaces || binding.Initialized || binding.AsInitializable == nullptr)
            continue;
        // Set before the call, so neither a nested InitializeAll nor a later one after a failure
        // runs it again. The name is recorded even when Initialize throws.
        binding.Initialized = true;
        _initializedServices.push_back(binding.TypeName);
        try
        {
            binding.AsInitializable(binding.Object)->Initialize();
        }
        catch (const std::exception& e)
        {
            Log::Error("Initialize of {} failed: {}", binding.TypeName, e.what());
        }
    }
}

void Container::DisposeAll()
{
    for (auto it = _bindings.rbegin(); it != _bindings.rend(); ++it)
    {
        Binding& binding = **it;
        if (!binding.WithInterfaces || binding.Disposed || binding.Object == nullptr ||
            binding.AsDisposable == nullptr)
            continue;
        binding.Disposed = true;
        try
        {
            binding.AsDisposable(binding.Object)->Dispose();
        }
        catch (const std::exception& e)
        {
            Log::Error("Dispose of {} failed: {}", binding.TypeName, e.what());
        }
    }
}

} // namespace Engine
