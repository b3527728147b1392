/*
 * Counts calls and parks dependency checks on one shared completion source. It is never reset, so
 * once answered, later checks finish with the first status.
 */
#include "engine/services/FakeAnalyticsService.h"

#include <stdexcept>

namespace Engine
{

Task<AnalyticsDependencyStatus> FakeAnalyticsService::CheckAndFixDependenciesAsync()
{
    ++CheckCalls;
    auto check = _check;
    co_return co_await check;
}

void FakeAnalyticsService::OpenDefaultInstance()
{
    ++OpenCalls;
    if (!OpenError.empty())
        throw std::runtime_error(OpenError);
}

void FakeAnalyticsService::CompleteCheck(AnalyticsDependencyStatus status)
{
    auto check = _check;
    check.TrySetResult(status);
}

} // namespace Engine
