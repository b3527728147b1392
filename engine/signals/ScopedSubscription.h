#pragma once

#include "engine/signals/SubscriptionToken.h"

#include <memory>

namespace Engine
{

class SignalBus;

// One subscription on a SignalBus that ends when this object is destroyed, reset or assigned over, so a
// subscriber holds it as a field and never unsubscribes by hand. Move-only.
//
// Lifetime: it may outlive its bus. It holds only a weak reference, and releasing it after the bus is gone
// does nothing. Releasing it during a firing, from any handler (its own too), follows the bus's rule for an
// unsubscription: the handler is not called again, not even later in that firing.
class [[nodiscard]] ScopedSubscription
{
public:
    ScopedSubscription() = default;
    ScopedSubscription(ScopedSubscription&& other) noexcept;
    ScopedSubscription& operator=(ScopedSubscription&& other) noexcept;
    ScopedSubscription(const ScopedSubscription&) = delete;
    ScopedSubscription& operator=(const ScopedSubscription&) = delete;
    ~ScopedSubscription();

    // Unsubscribes now; the object is empty afterwards.
    void Reset();

    // True while it holds a subscription on a bus that still exists.
    bool IsActive() const;

private:
    friend class SignalBus;
    ScopedSubscription(std::weak_ptr<SignalBus> bus, SubscriptionToken token);

    std::weak_ptr<SignalBus> _bus;
    SubscriptionToken _token;
};

} // namespace Engine
