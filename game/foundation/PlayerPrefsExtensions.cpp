/*
 * Saves a list of ids as one preference string and reads it back. Saving joins the numbers with
 * commas; loading fetches the string and splits it again, and the key is passed along to the
 * parser just for its error message.
 */
#include "game/foundation/PlayerPrefsExtensions.h"

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/storage/Prefs.h"

namespace Cindervault::Utils
{

namespace
{

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace

std::string PlayerPrefsExtensions::ToListText(std::span<const int> data)
{
    std::string text;
    for (size_t i = 0; i < data.size(); ++i)
    {
        if (i > 0)
            text.push_back(',');
        text += Engine::NumberText::Format(data[i]);
    }
    return text;
}

std::vector<int> PlayerPrefsExtensions::ParseListText(std::string_view text, std::string_view key)
{
    std::vector<int> result;
    // Empty text stands for the empty list; without this exit the loop would treat it as one empty
    // piece, since it handles a piece before it checks for the end.
    if (text.empty())
        return result;
    size_t start = 0;
    for (;;)
    {
        const size_t comma = text.find(',', start);
        // For "3,-1,12" the pieces start at 0, 2 and 5. The last one has no comma after it, and
        // npos as a length makes substr take the rest.
        const std::string_view piece =
            text.substr(start, comma == std::string_view::npos ? comma : comma - start);
        if (auto value = Engine::NumberText::ParseInt(Trim(piece)))
            result.push_back(*value);
        else
            Engine::Log::Error("Preference \"{}\" holds \"{}\", which is no id; the piece is skipped", key,
                               piece);
        if (comma == std::string_view::npos)
            break;
        start = comma + 1;
    }
    return result;
}

void PlayerPrefsExtensions::SaveToPlayerPrefs(Engine::Prefs& prefs, std::span<const int> data,
                                              std::string_view key)
{
    prefs.SetString(key, ToListText(data));
}

std::vector<int> PlayerPrefsExtensions::LoadIntListPlayerPrefs(const Engine::Prefs& prefs,
                                                               std::string_view key)
{
    return ParseListText(prefs.GetString(key), key);
}

} // namespace Cindervault::Utils
