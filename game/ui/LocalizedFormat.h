#pragma once

#include <fmt/args.h>
#include <fmt/format.h>

#include <string>
#include <string_view>

namespace Cindervault::UI
{

// Fills "{0}"-style placeholders of a localised text. The texts are outside input: a translation with
// broken braces shows as it stands (and is logged) instead of ending the flow that shows it.
class LocalizedFormat
{
public:
    template <typename... Args> static std::string Format(std::string_view text, const Args&... args)
    {
        fmt::dynamic_format_arg_store<fmt::format_context> store;
        (store.push_back(args), ...);
        return FormatStored(text, store);
    }

private:
    static std::string FormatStored(std::string_view text,
                                    const fmt::dynamic_format_arg_store<fmt::format_context>& store);
};

} // namespace Cindervault::UI
