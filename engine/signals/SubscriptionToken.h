#pragma once

#include <cstdint>

namespace Engine
{

// Names one subscription on a SignalBus; the default token names none.
struct SubscriptionToken
{
    std::uint64_t Id = 0;
    bool IsValid() const { return Id != 0; }
    friend bool operator==(const SubscriptionToken&, const SubscriptionToken&) = default;
};

} // namespace Engine
