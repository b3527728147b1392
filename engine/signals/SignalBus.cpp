/*
 * Keeps the subscriber lists of the bus and delivers signals to them. Slots hold the subscribers
 * by signal type, and _owners maps each subscription id to its type, so a bare token is enough to
 * find the slot. AddSubscriber fills both and TryUnsubscribe clears both.
 */
#include "engine/signals/SignalBus.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <exception>

namespace Engine
{

SignalBus::~SignalBus()
{
    // Before the slots go: a handler destroyed with them may hold a scoped subscription to this bus.
    _lifeline.reset();
}

SubscriptionToken SignalBus::AddSubscriber(std::type_index type, Slot& slot,
                                           std::function<void(const void*)> call)
{
    if (!slot.Declared)
        Log::Error("Subscribed to signal {}, which is not declared", slot.Name);
    // Ids count up from 1, so 0 stays free for the token that names nothing.
    const std::uint64_t id = _nextId++;
    slot.Subscribers.push_back(std::make_shared<Subscriber>(Subscriber{id, std::move(call)}));
    _owners.emplace(id, type);
    return SubscriptionToken{id};
}

bool SignalBus::TryUnsubscribe(SubscriptionToken token)
{
    auto owner = _owners.find(token.Id);
    if (owner == _owners.end())
        return false;
    auto& subscribers = _slots.at(owner->second).Subscribers;
    // A second call with the same token now ends at the lookup above and returns false.
    _owners.erase(owner);
    auto it = std::find_if(subscribers.begin(), subscribers.end(),
                           [&](const auto& s) { return s->Id == token.Id; });
    if (it == subscribers.end())
        return false;
    // A firing in progress holds its own copy of the list; the flag tells it to skip this one.
    (*it)->Active = false;
    subscribers.erase(it);
    return true;
}

void SignalBus::Dispatch(const Slot& slot, const void* signal)
{
    if (slot.Subscribers.empty())
    {
        if (!slot.Optional)
            Log::Warning("Signal {} was fired with no subscriber", slot.Name);
        return;
    }
    // The copied pointers keep a handler alive while it unsubscribes itself, and changes to the
    // slot's list do not disturb the loop. With A, B and C subscribed, if A removes B, the copy
    // still holds B but its flag is false, so C is called next.
    const auto snapshot = slot.Subscribers;
    for (const auto& subscriber : snapshot)
    {
        if (!subscriber->Active)
            continue;
        try
        {
            subscriber->Call(signal);
        }
        catch (const std::exception& e)
        {
            Log::Error("A subscriber of signal {} failed: {}", slot.Name, e.what());
        }
        catch (...)
        {
            Log::Error("A subscriber of signal {} failed: unknown exception", slot.Name);
        }
    }
}

void SignalBus::ReportUndeclared(const std::string& name)
{
    Log::Error("Signal {} was fired but is not declared; dropped", name);
}

void SignalBus::WarnRedeclared(const Slot& slot)
{
    Log::Warning("Signal {} is declared twice", slot.Name);
}

} // namespace Engine
