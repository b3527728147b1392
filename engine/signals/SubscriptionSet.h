#pragma once

#include "engine/signals/ScopedSubscription.h"

#include <utility>
#include <vector>

namespace Engine
{

// The subscriptions of one subscriber, released together when the set is cleared or destroyed. A pooled
// object clears its set in its reset, so a reused object never hears signals meant for its former use.
class SubscriptionSet
{
public:
    void Add(ScopedSubscription subscription) { _subscriptions.push_back(std::move(subscription)); }

    void Clear()
    {
        // Taken out first, so a handler released here may add to the set again.
        auto released = std::move(_subscriptions);
        _subscriptions.clear();
        released.clear();
    }

    bool Empty() const { return _subscriptions.empty(); }

private:
    std::vector<ScopedSubscription> _subscriptions;
};

} // namespace Engine
