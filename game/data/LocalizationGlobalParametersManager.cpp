#include "game/data/LocalizationGlobalParametersManager.h"

namespace Cindervault::Storages
{
namespace
{

// The label markup has no escape. A "<" directly followed by another "<" is never a tag opening, and an
// empty italic pair changes no style and shows nothing, so "<" + "<i></i>" shows a lone "<" and leaves the
// following text unparsed as a tag.
constexpr std::string_view EscapedTagOpening = "<<i></i>";

} // namespace

LocalizationGlobalParametersManager::LocalizationGlobalParametersManager(PlayerNameSource playerName)
    : _playerName(std::move(playerName))
{
}

std::string LocalizationGlobalParametersManager::EscapeRichText(std::string_view text)
{
    std::string result;
    result.reserve(text.size());
    for (char c : text)
    {
        if (c == '<')
            result += EscapedTagOpening;
        else
            result.push_back(c);
    }
    return result;
}

std::string LocalizationGlobalParametersManager::TryFormat(std::string_view text) const
{
    size_t found = text.find(PlayerNameParam);
    if (found == std::string_view::npos)
        return std::string(text);
    const std::string name = EscapeRichText(_playerName ? _playerName() : std::string());
    std::string result;
    size_t from = 0;
    while (found != std::string_view::npos)
    {
        result.append(text.substr(from, found - from));
        result += name;
        from = found + PlayerNameParam.size();
        found = text.find(PlayerNameParam, from);
    }
    result.append(text.substr(from));
    return result;
}

} // namespace Cindervault::Storages
