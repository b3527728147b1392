#pragma once

#include <functional>

namespace Cindervault::Utils::Modules
{

class AdsModule;

// Shows a rewarded advertisement through ads, or, in a build without advertisements (ads is null), answers
// false at once as an unwatched advertisement would. onComplete may be empty.
void ShowRewardedAdOrFail(AdsModule* ads, std::function<void(bool isSuccess)> onComplete);

} // namespace Cindervault::Utils::Modules
