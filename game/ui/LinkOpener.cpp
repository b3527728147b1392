/*
 * Screens an address before the device sees it: an empty one counts as not set and only warns, a
 * refused one is logged as an error, and otherwise the opener's own answer is returned.
 */
#include "game/ui/LinkOpener.h"

#include "engine/core/Log.h"
#include "engine/services/IUrlOpener.h"
#include "game/ui/LinkRules.h"

namespace Cindervault::UI
{

bool LinkOpener::Open(const std::string& url) const
{
    if (url.empty())
    {
        Engine::Log::Warning("[LinkOpener] No address is set for this link; nothing is opened");
        return false;
    }
    if (!LinkRules::IsOpenableAddress(url))
    {
        Engine::Log::Error("[LinkOpener] \"{}\" is not a web or mail address and is not opened", url);
        return false;
    }
    return _opener->OpenUrl(url);
}

} // namespace Cindervault::UI
