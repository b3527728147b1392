/*
 * Ends a bus subscription when its holder goes. The bus reference and the token travel as a pair:
 * a move takes both from the source, while the destructor and move assignment go through Reset,
 * which unsubscribes only if the bus can still be locked.
 */
#include "engine/signals/ScopedSubscription.h"

#include "engine/signals/SignalBus.h"

#include <utility>

namespace Engine
{

ScopedSubscription::ScopedSubscription(std::weak_ptr<SignalBus> bus, SubscriptionToken token)
    : _bus(std::move(bus)), _token(token)
{
}

// Moving a token would only copy its number, so it is exchanged for the empty one.
ScopedSubscription::ScopedSubscription(ScopedSubscription&& other) noexcept
    : _bus(std::move(other._bus)), _token(std::exchange(other._token, {}))
{
}

ScopedSubscription& ScopedSubscription::operator=(ScopedSubscription&& other) noexcept
{
    if (this != &other)
    {
        // Without this the old handler would stay on the bus with no token left to remove it.
        Reset();
        _bus = std::move(other._bus);
        _token = std::exchange(other._token, {});
    }
    return *this;
}

ScopedSubscription::~ScopedSubscription()
{
    Reset();
}

void ScopedSubscription::Reset()
{
    // Emptied before unsubscribing: dropping the handler may destroy whatever it captured, and that may
    // reach this object again.
    const SubscriptionToken token = std::exchange(_token, {});
    auto bus = std::exchange(_bus, {}).lock();
    if (bus && token.IsValid())
        bus->TryUnsubscribe(token);
}

bool ScopedSubscription::IsActive() const
{
    return _token.IsValid() && !_bus.expired();
}

} // namespace Engine
