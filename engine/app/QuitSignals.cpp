#include "engine/app/QuitSignals.h"

#include <array>
#include <atomic>
#include <csignal>
#include <mutex>

namespace Engine
{

namespace
{

constexpr std::array<int, 3> Handled{SIGINT, SIGTERM, SIGHUP};

// Written by the handler, so a lock-free atomic and nothing else.
std::atomic<int> received{0};
static_assert(std::atomic<int>::is_always_lock_free);

std::mutex installMutex;
int installCount = 0;
std::array<struct sigaction, Handled.size()> previous{};

extern "C" void OnQuitSignal(int signal)
{
    // A second one means the player will not wait for the first: the signal does what it does by default.
    if (received.exchange(signal, std::memory_order_relaxed) != 0)
    {
        std::signal(signal, SIG_DFL);
        std::raise(signal);
    }
}

} // namespace

QuitSignals::QuitSignals()
{
    std::lock_guard lock(installMutex);
    received.store(0, std::memory_order_relaxed);
    if (installCount++ > 0)
        return;
    struct sigaction action
    {
    };
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < Handled.size(); ++i)
        sigaction(Handled[i], &action, &previous[i]);
}

QuitSignals::~QuitSignals()
{
    std::lock_guard lock(installMutex);
    if (--installCount > 0)
        return;
    for (size_t i = 0; i < Handled.size(); ++i)
        sigaction(Handled[i], &previous[i], nullptr);
}

int QuitSignals::Received() const
{
    return received.load(std::memory_order_relaxed);
}

} // namespace Engine
