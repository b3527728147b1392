/*
 * Formats at run time, so a bad placeholder, such as "{1}" with a single argument, surfaces as an
 * exception; it is caught here and the raw text is returned.
 */
#include "game/ui/LocalizedFormat.h"

#include "engine/core/Log.h"

namespace Cindervault::UI
{

std::string LocalizedFormat::FormatStored(std::string_view text,
                                          const fmt::dynamic_format_arg_store<fmt::format_context>& store)
{
    try
    {
        return fmt::vformat(text, store);
    }
    catch (const fmt::format_error& e)
    {
        Engine::Log::Error(
            "[LocalizedFormat] The text \"{}\" cannot be filled in ({}); it is shown as it stands", text,
            e.what());
        return std::string(text);
    }
}

} // namespace Cindervault::UI
