/*
 * Logs accepted addresses in order; a failed request is not recorded.
 */
#include "engine/services/FakeUrlOpener.h"

namespace Engine
{

bool FakeUrlOpener::OpenUrl(const std::string& url)
{
    if (Fails)
        return false;
    Opened.push_back(url);
    return true;
}

} // namespace Engine
